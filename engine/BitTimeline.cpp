/*
 * Steps a bit clock through time accumulated from 0 in SAMPLE_STEP increments and stores the bit
 * of each sample; either pass replaces the timeline of an earlier one.
 */
#include "engine/BitTimeline.h"

#include "engine/BitClock.h"
#include "engine/EngineConstants.h"

namespace engine {

void BitTimeline::Run(qsizetype length, double simTime, double carrierPeriod)
{
    m_bits.clear();
    if (length == 0)
        return;
    BitClock clock(BitRate(simTime, length), carrierPeriod);
    double t = 0.0;
    while (m_bits.size() < MAX_SAMPLES) {
        m_bits.push_back(clock.Advance(t).bit);
        // Tested after the push, so the sample opening bit `length` is kept: three bits end on one
        // entry of 3.
        if (m_bits.back() == length)
            break;
        t = t + SAMPLE_STEP;
    }
}

void BitTimeline::RunFor(qsizetype length, double simTime, double carrierPeriod, unsigned count)
{
    m_bits.resize(count);
    BitClock clock(BitRate(simTime, length), carrierPeriod);
    double t = 0.0;
    for (unsigned j = 0; j < count; ++j) {
        m_bits[j] = clock.Advance(t).bit;
        t = t + SAMPLE_STEP;
    }
}

} // namespace engine
