#pragma once
// The carrier's reduced phase and sine at every sample of a run, taken once
// and lent to the keyings, so that a run takes each sine once.
//
// The carrier's phase is t * fp * cp; ASK, OOK, PSK and DPSK form theirs as
// t * cp * fp (plus an offset), the same product in another order, which
// differs from the carrier's in the last bit at a quarter to a half of the
// samples, depending on fp. A keying therefore takes the stored sine only
// where its reduced phase has exactly the bits of the carrier's, the one case
// in which std::sin would return the stored value anyway; elsewhere it takes
// its own. No result depends on whether a table is lent.

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

class CarrierSines {
public:
    // Samples 0..count-1: phase ReducePhase(t * frequency * carrierPeriod)
    // and its sine, t accumulated from 0 in steps of SAMPLE_STEP.
    void Fill(double frequency, double carrierPeriod, unsigned count);

    unsigned Count() const { return unsigned(m_sines.size()); }

    // The carrier's sine at sample j < Count(), before the amplitude.
    double SineAt(unsigned j) const { return m_sines[j]; }

    // std::sin(phi) for the reduced phase phi of sample j: the stored sine
    // when phi is bit for bit the carrier's phase at j, computed otherwise
    // (always, for j >= Count(): an empty table lends nothing).
    // Inline: the keyings call it for every sample.
    double SinOf(unsigned j, double phi) const
    {
        // Bits, not ==: +0.0 and -0.0 compare equal but have sines of
        // opposite signs, and a NaN equals nothing, itself included.
        if (j < m_phases.size() && std::bit_cast<std::uint64_t>(m_phases[j]) == std::bit_cast<std::uint64_t>(phi))
            return m_sines[j];
        return std::sin(phi);
    }

private:
    std::vector<double> m_phases;
    std::vector<double> m_sines;
};

} // namespace engine
