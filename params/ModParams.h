#pragma once
// The one parameter record of a run. It holds no defaults of its own: number
// fields start unset (PARAM_UNSET), the sequence empty and the scheme 0; the
// parameter dialog shows its own defaults for unset fields.

#include "params/ModScheme.h"

#include <QString>

// Marker of a number field that has never been set. Tested for all 64 bits,
// never as "negative" or "near -1": a user who types -1 makes a field unset.
inline constexpr double PARAM_UNSET = -1.0;

bool IsUnset(double value);

// Degree conversions as the program has always made them: the two constants
// are reciprocals only to double precision (57.29578, not 180/pi), so a value
// may come back one hundredth lower after a round trip (30 -> 29.99).
inline constexpr double DEG_PER_RAD = 57.29578;
inline constexpr double RAD_PER_DEG = 0.01745329237161969;

// radians * DEG_PER_RAD, cut (not rounded) toward zero to two decimals.
double RadiansToDegreesCut(double radians);
double DegreesToRadians(double degrees);

struct ModParams {
    double deviation = PARAM_UNSET;         // Hz, read by FSK and CPFSK
    double phaseShift = PARAM_UNSET;        // radians, read by PSK and DPSK
    QString sequence;                       // '0' and '1' once accepted
    double carrierAmplitude = PARAM_UNSET;  // unit of the signal values
    double simTime = PARAM_UNSET;           // seconds
    double carrierFrequency = PARAM_UNSET;  // Hz
    ModScheme scheme = 0;
};
