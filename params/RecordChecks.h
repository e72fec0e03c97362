#pragma once
// The rules by which an OK of the parameter dialog accepts or refuses what
// was typed. Pure: no widget, no message box; the dialog shows the answer,
// and tests and fuzz targets ask the same function.

#include "params/ModParams.h"

#include <QString>

#include <optional>

// Limits that keep every sample, time value and harmonic of a run finite.
// With at most 3000 samples, t (radians of carrier phase) stays below
// 2999 * 0.2513 < 754, and the checks below give 1 / fp <= T / L, so the
// bit rate r = L / T is at most fp.
//  - Carrier, bit clock and QAM phases are (t * fp) * P, (t * r) * P and
//    (fp * tau) * P with P = 1 / fp and tau <= t: the first product is at
//    most 754 * 1e300, the result about t. ASK, PSK and FSK take t * P
//    first: at most 754 / 1e-300. The time the dialog proposes after a too
//    short one, (1 / fp) * L * 2, is at most 1e300 * 100000 * 2 = 2e305.
//  - FSK: f = (fp - df) - (m * df) * (-2), at most fp + 3 * |df| in size,
//    and tau = t * P, so |f * tau| <= 754 * (1 + 3 * |df| / fp); CPFSK adds
//    w = (f_hi - f_lo) * tau <= 1508 * |df| / fp at most once per sample.
//    With |df| <= 1e6 * fp: |phase| < 754 * 3e6 + 3000 * 1508e6 < 1e13,
//    and |f| <= 3.1e306 at the largest carrier.
//  - PSK adds the shift once, DPSK at most once per sample: |phase| <= 754 +
//    3000 * 1e300 * 0.0175 < 1e302.
//  - Samples are at most A in size (QAM's at most sqrt(2), whatever A is).
//    A harmonic is 2 * |X_k|, X_k a mean of at most 2999 samples, so at most
//    2 * A; inside the transform partial sums stay below N * A, and the
//    prime-size algorithm's convolution below about N * sqrt(N) * A, 1.7e5 *
//    A for N < 3000: with A <= 1e300, below 2e305.
// Every phase is thus far below the largest double (1.8e308), and so is
// every intermediate product.
inline constexpr double MAX_CARRIER_AMPLITUDE = 1e300;
inline constexpr double MIN_CARRIER_FREQUENCY = 1e-300;  // Hz
inline constexpr double MAX_CARRIER_FREQUENCY = 1e300;   // Hz
// The deviation enters the phases only as its ratio to the carrier
// frequency, so its limit is that ratio: |deviation| <= 1e6 * fp.
inline constexpr double MAX_DEVIATION_RATIO = 1e6;
inline constexpr double MAX_PHASE_SHIFT_DEG = 1e300;  // either sign

// What an OK reads from the fields, in the units the user types.
struct TypedParams {
    QString sequence;
    double carrierAmplitude = 0.0;
    double carrierFrequency = 0.0;  // Hz
    double simTime = 0.0;           // s
    double deviation = 0.0;         // Hz
    double phaseShiftDeg = 0.0;     // degrees
    ModScheme scheme = 0;           // the code the OK has written
};

// A refused OK: the message's string id and the field that gets the focus.
// After a time too short for the sequence the field shows `lengthenedSimTime`:
// two carrier periods per bit, twice the least time accepted.
struct Refusal {
    unsigned message;
    int field;
    std::optional<double> lengthenedSimTime;
};

// The first rule that `typed` breaks, nullopt when it is accepted. In order:
// amplitude above 0 and within its limit, frequency above 0 and within its
// limits, the deviation (frequency family) and the phase shift (phase
// family) within theirs, time above 0, a sequence of '0' and '1' of at most
// MAX_SEQUENCE_LENGTH characters, at least one carrier period per bit
// (equality passes), whole 4-QAM and 16-QAM symbols.
std::optional<Refusal> FirstRefusal(const TypedParams& typed);

// The record an accepted OK stores: every value, for every family, the
// phase shift converted to radians.
ModParams StoredRecord(const TypedParams& typed);

// A stored record as the dialog would have it typed (the phase shift back in
// degrees), to hold a record from elsewhere, a file, to the dialog's rules.
TypedParams RecordAsTyped(const ModParams& record);
