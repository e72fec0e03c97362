#include "engine/FrequencyKeying.h"

#include "engine/LevelRuns.h"
#include "engine/TimeAxis.h"
#include "engine/VectorLoops.h"
#include "engine/VectorSines.h"

namespace engine {

QUENDRA_VECTOR_LOOPS
void KeyFrequency(const ModParams& params, double carrierPeriod, const double* levels,
                  double* x, double* y, unsigned count)
{
    const double amplitude = params.carrierAmplitude;
    const double deviation = params.deviation;
    const double lowFrequency = params.carrierFrequency - deviation;
    const double highFrequency = deviation + params.carrierFrequency;
    const bool continuous = params.scheme == SCHEME_CPFSK;
    const double* t = TimeAxisToRead(x, count);
    // y holds the phases until their sines replace them. FSK keeps the
    // offset at 0, so all its samples make one run.
    double offset = 0.0;
    for (unsigned first = 0; first < count;) {
        const unsigned last = continuous ? LastOfRun(levels, first, count) : count - 1;
        for (unsigned i = first; i < last + 1; ++i) {
            const double f = lowFrequency - (levels[i] * deviation) * (-2.0);
            x[i] = t[i];
            y[i] = f * (t[i] * carrierPeriod) + offset;
        }
        // The last sample of a bit whose successor has the other level
        // carries the phase over: the new frequency would give it the phase
        // the old one gave it.
        if (last + 1 < count) {
            const double w = (highFrequency - lowFrequency) * (t[last] * carrierPeriod);
            offset = levels[last] == 0.0 ? offset - w : w + offset;
        }
        first = last + 1;
    }
    ReducedSines(y, amplitude, y, nullptr, count);
}

} // namespace engine
