#include "engine/AmplitudeKeying.h"

#include "engine/TimeAxis.h"
#include "engine/VectorLoops.h"
#include "engine/VectorSines.h"

namespace engine {

QUENDRA_VECTOR_LOOPS void KeyAmplitude(const ModParams& params, double carrierPeriod, const double* levels,
                  double* x, double* y, unsigned count)
{
    const double amplitude = params.carrierAmplitude;
    const double frequency = params.carrierFrequency;
    const bool ask = params.scheme == SCHEME_ASK;
    FillTimeAxis(x, count);
    // y holds the phases until their sines replace them.
    for (unsigned i = 0; i < count; ++i)
        y[i] = x[i] * carrierPeriod * frequency;
    ReducedSines(y, 1.0, y, nullptr, count);
    for (unsigned i = 0; i < count; ++i) {
        // ASK writes (m + 1) / 2 in this form, which is what it always computed.
        const double envelope = ask ? (levels[i] - (-1.0)) * 0.5 : levels[i];
        y[i] = (y[i] * envelope) * amplitude;
    }
}

} // namespace engine
