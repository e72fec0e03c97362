/*
 * Fills y with unreduced carrier phases, then has one call turn them into scaled sines in place.
 */
#include "engine/Carrier.h"

#include "engine/TimeAxis.h"
#include "engine/VectorLoops.h"
#include "engine/VectorSines.h"

namespace engine {

QUENDRA_VECTOR_LOOPS
void FillCarrier(const ModParams& params, double carrierPeriod, double* x, double* y, unsigned count)
{
    const double amplitude = params.carrierAmplitude;
    const double frequency = params.carrierFrequency;
    const double* t = TimeAxisToRead(x, count);
    // y holds the phases until their sines replace them.
    for (unsigned i = 0; i < count; ++i) {
        x[i] = t[i];
        // PSK multiplies by carrierPeriod before the frequency; the two orders can differ in the
        // last bit.
        y[i] = t[i] * frequency * carrierPeriod;
    }
    ReducedSines(y, amplitude, y, nullptr, count);
}

} // namespace engine
