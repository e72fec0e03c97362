#include "engine/BitClock.h"

#include "engine/PhaseReduction.h"

namespace engine {

double BitRate(double simTime, qsizetype length)
{
    return 1.0 / (simTime / double(length));
}

BitClock::BitClock(double bitRate, double carrierPeriod)
    : m_bitRate(bitRate)
    , m_carrierPeriod(carrierPeriod)
{
}

BitClock::Tick BitClock::Advance(double t)
{
    const double s = ReducedSin(t * m_bitRate * m_carrierPeriod);
    bool opened = false;
    if (s > 0.0) {
        if (!m_lastNotNegative) {
            ++m_bit;
            opened = true;
        }
        m_lastNotNegative = true;
    } else if (s < 0.0) {
        m_lastNotNegative = false;
    }
    return {m_bit, opened};
}

} // namespace engine
