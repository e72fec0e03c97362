#include "engine/PulseTrain.h"

#include "engine/EngineConstants.h"

namespace engine {

unsigned CountSamples(QStringView sequence, double simTime, double carrierPeriod)
{
    BitTimeline bits;
    bits.Run(sequence.size(), simTime, carrierPeriod);
    return bits.Count();
}

void FillPulseLevels(QStringView sequence, double simTime, double carrierPeriod,
                     double* x, double* y, unsigned count)
{
    BitTimeline bits;
    bits.RunFor(sequence.size(), simTime, carrierPeriod, count);
    FillPulseLevels(sequence, bits, x, y, count);
}

void FillPulseLevels(QStringView sequence, const BitTimeline& bits,
                     double* x, double* y, unsigned count)
{
    const qsizetype length = sequence.size();
    double t = 0.0;
    for (unsigned j = 0; j < count; ++j) {
        const qsizetype bit = bits.BitOf(j);
        x[j] = t;
        if (bit < length)
            y[j] = sequence[bit].unicode() - u'0';
        else
            y[j] = j > 0 ? y[j - 1] : 0.0;
        t = t + SAMPLE_STEP;
    }
}

} // namespace engine
