#pragma once
// Amplitude keying: the carrier with its envelope switched by the pulse train.
// ASK (SCHEME_ASK) keys between A and A * 0.5, any other code (OOK) between
// A and 0. The carrier phase runs on unbroken across bit boundaries.

#include "params/ModParams.h"

namespace engine {

// levels: the pulse train's `count` levels (0.0 or 1.0), read only. x and y:
// arrays of `count` doubles owned by the caller, receiving the time axis and
// the modulated samples. Reads scheme, carrierAmplitude, carrierFrequency.
void KeyAmplitude(const ModParams& params, double carrierPeriod, const double* levels,
                  double* x, double* y, unsigned count);

} // namespace engine
