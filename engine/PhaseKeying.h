#pragma once
// Phase keying. PSK sends bit 0 at carrier phase 0 and bit 1 at the phase
// shift. DPSK sends the first bit at offset 0 whatever its value; each later
// bit of value 1 advances the offset by the phase shift and a 0 keeps it, so
// during bit j the offset is phaseShift * (ones among bits 1..j). The offset
// is never reduced between bits.

#include "params/ModParams.h"

#include <QString>
#include <QStringView>

namespace engine {

// The running exclusive-or of `sequence`: d[0] = sequence[0]; d[j] flips
// d[j - 1] where sequence[j] is '1' and copies it otherwise. Same length.
QString DifferentialSequence(QStringView sequence);

// levels: the pulse train's `count` levels (0.0 or 1.0), read only. x and y:
// arrays of `count` doubles owned by the caller, receiving the time axis and
// the samples. Reads carrierAmplitude, carrierFrequency, phaseShift (radians).
void BuildPsk(const ModParams& params, double carrierPeriod, const double* levels,
              double* x, double* y, unsigned count);

// Fills x and y (arrays of `count` doubles owned by the caller) with the time
// axis and the samples, on a bit clock of its own over the differential
// sequence of params.sequence. Reads sequence, simTime, carrierAmplitude,
// carrierFrequency and phaseShift (radians).
void BuildDpsk(const ModParams& params, double carrierPeriod, double* x, double* y, unsigned count);

} // namespace engine
