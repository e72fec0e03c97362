#include "engine/PhaseKeying.h"

#include "engine/EngineConstants.h"
#include "engine/PhaseReduction.h"
#include "engine/PulseTrain.h"

namespace engine {

QString DifferentialSequence(QStringView sequence)
{
    QString differential(sequence.size(), u'0');
    for (qsizetype j = 0; j < sequence.size(); ++j) {
        if (j == 0)
            differential[j] = sequence[j];
        else if (sequence[j] == u'1')
            differential[j] = differential[j - 1] == u'1' ? u'0' : u'1';
        else
            differential[j] = differential[j - 1];
    }
    return differential;
}

void BuildPsk(const ModParams& params, double carrierPeriod, const double* levels,
              double* x, double* y, unsigned count)
{
    BuildPsk(params, carrierPeriod, CarrierSines(), levels, x, y, count);
}

void BuildPsk(const ModParams& params, double carrierPeriod, const CarrierSines& carrier,
              const double* levels, double* x, double* y, unsigned count)
{
    const double amplitude = params.carrierAmplitude;
    const double frequency = params.carrierFrequency;
    const double shift = params.phaseShift;
    double t = 0.0;
    for (unsigned i = 0; i < count; ++i) {
        const double theta = t * carrierPeriod * frequency + levels[i] * shift;
        x[i] = t;
        y[i] = carrier.SinOf(i, ReducePhase(theta)) * amplitude;
        t = t + SAMPLE_STEP;
    }
}

void BuildDpsk(const ModParams& params, double carrierPeriod,
               double* x, double* y, unsigned count)
{
    BitTimeline bits;
    bits.RunFor(params.sequence.size(), params.simTime, carrierPeriod, count);
    BuildDpsk(params, carrierPeriod, bits, CarrierSines(), x, y, count);
}

void BuildDpsk(const ModParams& params, double carrierPeriod, const BitTimeline& bits,
               const CarrierSines& carrier, double* x, double* y, unsigned count)
{
    const QString differential = DifferentialSequence(params.sequence);
    FillPulseLevels(differential, bits, x, y, count);
    if (count == 0)
        return;

    const double amplitude = params.carrierAmplitude;
    const double frequency = params.carrierFrequency;
    const double shift = params.phaseShift;
    double offset = 0.0;
    double previous = y[0];
    double t = 0.0;
    for (unsigned i = 0; i < count; ++i) {
        // y[i] still holds the level of the differential train here.
        if (previous != y[i])
            offset = shift + offset;
        const double theta = t * carrierPeriod * frequency + offset;
        previous = y[i];
        y[i] = carrier.SinOf(i, ReducePhase(theta)) * amplitude;
        x[i] = t;
        t = t + SAMPLE_STEP;
    }
}

} // namespace engine
