#include "engine/PulseTrain.h"

#include "engine/BitClock.h"
#include "engine/TimeAxis.h"
#include "engine/VectorLoops.h"

#include <algorithm>

namespace engine {

unsigned CountSamples(QStringView sequence, double simTime, double carrierPeriod)
{
    const qsizetype length = sequence.size();
    if (length == 0)
        return 0;
    BitClock clock(length, simTime, carrierPeriod, TIME_AXIS.data(), MAX_SAMPLES);
    unsigned lastOpened = 0;
    for (qsizetype bit = 1; bit <= length; ++bit) {
        lastOpened = clock.NextBitStart();
        if (lastOpened == MAX_SAMPLES)
            return MAX_SAMPLES;
    }
    // The sample that opens the period after the last bit is counted too.
    return lastOpened + 1;
}

PulseExtent MeasurePulseTrain(QStringView sequence, double simTime, double carrierPeriod)
{
    PulseExtent extent;
    extent.totalBits = sequence.size();
    extent.samples = CountSamples(sequence, simTime, carrierPeriod);
    if (extent.totalBits == 0)
        return extent;
    // The same clock as CountSamples: bit b opens at the b-th start found;
    // a start at MAX_SAMPLES means no sample of the run opens it.
    BitClock clock(extent.totalBits, simTime, carrierPeriod, TIME_AXIS.data(), MAX_SAMPLES);
    extent.begunBits = 1;  // bit 0 opens at sample 0
    for (qsizetype bit = 1; bit <= extent.totalBits; ++bit) {
        if (clock.NextBitStart() == MAX_SAMPLES) {
            extent.truncated = true;
            extent.wholeBits = bit - 1;
            return extent;
        }
        extent.begunBits = std::min(bit + 1, extent.totalBits);
    }
    extent.wholeBits = extent.totalBits;
    return extent;
}

QUENDRA_VECTOR_LOOPS
void FillPulseLevels(QStringView sequence, double simTime, double carrierPeriod,
                     double* x, double* y, unsigned count)
{
    FillTimeAxis(x, count);
    const qsizetype length = sequence.size();
    BitClock clock(length, simTime, carrierPeriod, x, count);
    double level = 0.0;
    unsigned first = 0;
    for (qsizetype bit = 0; first < count; ++bit) {
        const unsigned next = clock.NextBitStart();
        if (bit < length)
            level = sequence[bit].unicode() - u'0';
        std::fill(y + first, y + next, level);
        first = next;
    }
}

} // namespace engine
