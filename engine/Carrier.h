#pragma once
// The unmodulated carrier.

#include "params/ModParams.h"

namespace engine {

// Writes the time axis into x and A * sin of the reduced carrier phase
// t * fp * carrierPeriod into y, both arrays of `count` doubles owned by the
// caller. Reads carrierAmplitude and carrierFrequency (Hz); carrierPeriod is
// 1 / carrierFrequency in seconds.
void FillCarrier(const ModParams& params, double carrierPeriod, double* x, double* y, unsigned count);

} // namespace engine
