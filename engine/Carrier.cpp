#include "engine/Carrier.h"

#include "engine/EngineConstants.h"
#include "engine/PhaseReduction.h"

namespace engine {

void FillCarrier(const ModParams& params, double carrierPeriod,
                 double* x, double* y, unsigned count)
{
    const double amplitude = params.carrierAmplitude;
    const double frequency = params.carrierFrequency;
    double t = 0.0;
    for (unsigned i = 0; i < count; ++i) {
        x[i] = t;
        y[i] = ReducedSin(t * frequency * carrierPeriod) * amplitude;
        t = t + SAMPLE_STEP;
    }
}

} // namespace engine
