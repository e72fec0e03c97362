#pragma once
// The texts of the harmonics table: one row per harmonic entry, with its
// number, its amplitude and its phase in degrees.

#include <QString>

// Degrees per radian as the table has always shown them: 180 / 3.14159265,
// not 180 / pi to full precision (57.29577951308232).
inline constexpr double TABLE_DEG_PER_RAD = 57.29577957855229;

// Degrees of a phase in radians, with 0.00005 degrees added, in this order:
// radians * TABLE_DEG_PER_RAD + 0.00005.
double TablePhaseDegrees(double radians);

struct HarmonicRowTexts {
    QString number;     // k in decimal
    QString amplitude;  // 8 decimals
    QString phase;      // degrees, 2 decimals
};

// Row k of the table for a harmonic of `amplitude` and `phase` (radians).
// Harmonics below 1 % of `peak` (strictly below; an amplitude that does not
// compare, such as NaN, counts as below) show 0 in both amplitude and phase.
HarmonicRowTexts HarmonicRow(unsigned k, double amplitude, double phase, double peak);
