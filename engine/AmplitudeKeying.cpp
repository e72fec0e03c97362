#include "engine/AmplitudeKeying.h"

#include "engine/TimeAxis.h"
#include "engine/VectorLoops.h"
#include "engine/VectorSines.h"

namespace engine {

QUENDRA_VECTOR_LOOPS
void KeyAmplitude(const ModParams& params, double carrierPeriod, const double* levels,
                  double* x, double* y, unsigned count)
{
    const double* t = TimeAxisToRead(x, count);
    // y holds the phases until their sines replace them.
    const double frequency = params.carrierFrequency;
    for (unsigned i = 0; i < count; ++i) {
        x[i] = t[i];
        y[i] = t[i] * carrierPeriod * frequency;
    }
    ReducedSines(y, 1.0, y, nullptr, count);
    // ASK writes the envelope (m + 1) / 2 in this form, which is what it
    // always computed; OOK's envelope is the level itself.
    const double amplitude = params.carrierAmplitude;
    if (params.scheme == SCHEME_ASK) {
        for (unsigned i = 0; i < count; ++i)
            y[i] = (y[i] * ((levels[i] - (-1.0)) * 0.5)) * amplitude;
    } else {
        for (unsigned i = 0; i < count; ++i)
            y[i] = (y[i] * levels[i]) * amplitude;
    }
}

} // namespace engine
