#include "engine/Carrier.h"

#include "engine/EngineConstants.h"

namespace engine {

void FillCarrier(const ModParams& params, double carrierPeriod,
                 double* x, double* y, unsigned count)
{
    CarrierSines sines;
    sines.Fill(params.carrierFrequency, carrierPeriod, count);
    FillCarrier(params, sines, x, y, count);
}

void FillCarrier(const ModParams& params, const CarrierSines& sines,
                 double* x, double* y, unsigned count)
{
    const double amplitude = params.carrierAmplitude;
    double t = 0.0;
    for (unsigned i = 0; i < count; ++i) {
        x[i] = t;
        y[i] = sines.SineAt(i) * amplitude;
        t = t + SAMPLE_STEP;
    }
}

} // namespace engine
