#include "engine/BitClock.h"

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

} // namespace engine
