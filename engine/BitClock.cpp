#include "engine/BitClock.h"

#include "engine/EngineConstants.h"
#include "engine/PhaseReduction.h"
#include "engine/VectorLoops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double PI = std::numbers::pi;

// A sine of a reduced phase farther than this from 0, pi and 2*pi is at least
// about 1e-3 in size, a sign no rounding of std::sin can turn.
constexpr double NEAR_ZERO = 1.0 / 1024.0;

// +1 or -1 where the half period alone gives the sign of sin(phi), 0 next to
// a zero of the sine (and for phases outside [0, 2*pi] or NaN).
int PlainSign(double phi)
{
    if (phi > NEAR_ZERO && phi < PI - NEAR_ZERO)
        return 1;
    if (phi > PI + NEAR_ZERO && phi < 2.0 * PI - NEAR_ZERO)
        return -1;
    return 0;
}

int SignOfSine(double phi)
{
    if (const int plain = PlainSign(phi))
        return plain;
    const double s = std::sin(phi);
    return s > 0.0 ? 1 : s < 0.0 ? -1 : 0;
}

} // namespace

double BitRate(double simTime, qsizetype length)
{
    return 1.0 / (simTime / double(length));
}

BitClock::BitClock(qsizetype length, double simTime, double carrierPeriod, const double* t, unsigned count)
    : m_t(t)
    , m_count(count)
    , m_bitRate(BitRate(simTime, length))
    , m_carrierPeriod(carrierPeriod)
    , m_samplesPerPhase(1.0 / (SAMPLE_STEP * m_bitRate * carrierPeriod))
{
}

QUENDRA_INLINE_INTO_CLONES
BitClock::Phase BitClock::PhaseAt(unsigned j) const
{
    const double theta = m_t[j] * m_bitRate * m_carrierPeriod;
    return {std::trunc(theta * INV_PHASE_PERIOD), ReducePhase(theta)};
}

QUENDRA_VECTOR_LOOPS
unsigned BitClock::NextBitStart()
{
    while (m_next < m_count) {
        const unsigned j = m_next;
        const Phase phase = PhaseAt(j);
        const int sign = SignOfSine(phase.reduced);
        const bool opens = sign > 0 && !m_lastNotNegative;
        if (sign != 0)
            m_lastNotNegative = sign > 0;
        // The samples after an opening one are passed over as after any
        // other: the next call then starts where they end.
        m_next = PastNoOpening(j, phase);
        if (opens)
            return j;
    }
    return m_count;
}

QUENDRA_INLINE_INTO_CLONES
unsigned BitClock::PastNoOpening(unsigned j, const Phase& phase)
{
    const int half = PlainSign(phase.reduced);
    if (half == 0)
        return j + 1;
    // From a positive sample the phase must cross pi before anything can
    // change but the flag: a stretch of one turn from a plainly positive to
    // a plainly negative sample runs from positive sines to negative ones and
    // opens nothing, and leaves the flag clear.
    if (half > 0) {
        if (const unsigned last = LastBefore(j, phase, 2.0 * PI - NEAR_ZERO, -1); last > j) {
            m_lastNotNegative = false;
            return last + 1;
        }
    }
    const unsigned last = LastBefore(j, phase, (half > 0 ? PI : 2.0 * PI) - NEAR_ZERO, half);
    return last > j ? last + 1 : j + 1;
}

QUENDRA_INLINE_INTO_CLONES
unsigned BitClock::LastBefore(unsigned j, const Phase& phase, double end, int sign) const
{
    // Guess the last sample before the phase reaches end, then check it: the
    // guess only saves looking, the check decides.
    const double room = (end - phase.reduced) * m_samplesPerPhase;
    const double ahead = std::min(std::floor(room), double(m_count - 1 - j));
    if (!(ahead >= 1.0))
        return j;
    const unsigned last = j + unsigned(ahead);
    const Phase far = PhaseAt(last);
    return far.turns == phase.turns && PlainSign(far.reduced) == sign ? last : j;
}

std::vector<unsigned> BitStarts(qsizetype length, double simTime, double carrierPeriod, const double* t,
                                unsigned count)
{
    std::vector<unsigned> starts;
    if (length <= 0 || count == 0)
        return starts;
    starts.push_back(0);
    BitClock clock(length, simTime, carrierPeriod, t, count);
    for (qsizetype bit = 1; bit <= length; ++bit) {
        const unsigned start = clock.NextBitStart();
        if (start >= count)
            break;
        starts.push_back(start);
    }
    return starts;
}

} // namespace engine
