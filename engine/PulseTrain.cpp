#include "engine/PulseTrain.h"

#include "engine/BitClock.h"
#include "engine/EngineConstants.h"

namespace engine {

unsigned CountSamples(QStringView sequence, double simTime, double carrierPeriod)
{
    const qsizetype length = sequence.size();
    if (length == 0)
        return 0;
    BitClock clock(BitRate(simTime, length), carrierPeriod);
    unsigned count = 0;
    double t = 0.0;
    while (count < MAX_SAMPLES) {
        ++count;
        if (clock.Advance(t).bit == length)
            break;
        t = t + SAMPLE_STEP;
    }
    return count;
}

void FillPulseLevels(QStringView sequence, double simTime, double carrierPeriod,
                     double* x, double* y, unsigned count)
{
    const qsizetype length = sequence.size();
    BitClock clock(BitRate(simTime, length), carrierPeriod);
    double t = 0.0;
    for (unsigned j = 0; j < count; ++j) {
        const qsizetype bit = clock.Advance(t).bit;
        x[j] = t;
        if (bit < length)
            y[j] = sequence[bit].unicode() - u'0';
        else
            y[j] = j > 0 ? y[j - 1] : 0.0;
        t = t + SAMPLE_STEP;
    }
}

} // namespace engine
