#include "engine/FrequencyKeying.h"

#include "engine/EngineConstants.h"
#include "engine/PhaseReduction.h"

namespace engine {

void KeyFrequency(const ModParams& params, double carrierPeriod, const double* levels,
                  double* x, double* y, unsigned count)
{
    const double amplitude = params.carrierAmplitude;
    const double deviation = params.deviation;
    const double lowFrequency = params.carrierFrequency - deviation;
    const double highFrequency = deviation + params.carrierFrequency;
    const bool continuous = params.scheme == SCHEME_CPFSK;
    double offset = 0.0;
    double t = 0.0;
    for (unsigned i = 0; i < count; ++i) {
        const double tau = t * carrierPeriod;
        const double f = lowFrequency - (levels[i] * deviation) * (-2.0);
        x[i] = t;
        y[i] = ReducedSin(f * tau + offset) * amplitude;
        if (!continuous) {
            offset = 0.0;
        } else if (i + 1 != count && levels[i] != levels[i + 1]) {
            const double w = (highFrequency - lowFrequency) * tau;
            offset = levels[i] == 0.0 ? offset - w : w + offset;
        }
        t = t + SAMPLE_STEP;
    }
}

} // namespace engine
