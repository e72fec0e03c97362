#pragma once
// The unmodulated carrier.

#include "engine/CarrierSines.h"
#include "params/ModParams.h"

namespace engine {

// Writes the time axis into x and A * sin of the reduced carrier phase into y,
// both arrays of `count` doubles owned by the caller. Reads carrierAmplitude
// and carrierFrequency (Hz); carrierPeriod is 1 / carrierFrequency in seconds.
void FillCarrier(const ModParams& params, double carrierPeriod,
                 double* x, double* y, unsigned count);

// The same carrier from the run's table of its sines, filled for this
// frequency and period; count <= sines.Count().
void FillCarrier(const ModParams& params, const CarrierSines& sines,
                 double* x, double* y, unsigned count);

} // namespace engine
