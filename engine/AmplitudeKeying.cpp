#include "engine/AmplitudeKeying.h"

#include "engine/EngineConstants.h"
#include "engine/PhaseReduction.h"

namespace engine {

void KeyAmplitude(const ModParams& params, double carrierPeriod, const double* levels,
                  double* x, double* y, unsigned count)
{
    KeyAmplitude(params, carrierPeriod, CarrierSines(), levels, x, y, count);
}

void KeyAmplitude(const ModParams& params, double carrierPeriod, const CarrierSines& carrier,
                  const double* levels, double* x, double* y, unsigned count)
{
    const double amplitude = params.carrierAmplitude;
    const double frequency = params.carrierFrequency;
    const bool ask = params.scheme == SCHEME_ASK;
    double t = 0.0;
    for (unsigned i = 0; i < count; ++i) {
        const double s = carrier.SinOf(i, ReducePhase(t * carrierPeriod * frequency));
        // ASK writes (m + 1) / 2 in this form, which is what it always computed.
        const double envelope = ask ? (levels[i] - (-1.0)) * 0.5 : levels[i];
        x[i] = t;
        y[i] = (s * envelope) * amplitude;
        t = t + SAMPLE_STEP;
    }
}

} // namespace engine
