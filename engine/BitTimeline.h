#pragma once
// The bit of every sample, from one pass of the bit clock. The pulse train,
// DPSK's differential train and the QAM symbols all follow a clock over the
// same L bits, T and carrier period, so a run passes the clock once and lends
// them this timeline instead of each running a clock of its own.

#include <QtGlobal>

#include <vector>

namespace engine {

class BitTimeline {
public:
    // The samples of the pulse train of `length` bits over simTime seconds
    // (carrierPeriod in seconds), the ones CountSamples counts: up to and
    // including the sample that opens the clock period after the last bit,
    // never more than MAX_SAMPLES, none when length is 0.
    void Run(qsizetype length, double simTime, double carrierPeriod);

    // Exactly `count` samples, the clock running on past the last bit when
    // count asks for more: for a kernel called with a count of its own.
    void RunFor(qsizetype length, double simTime, double carrierPeriod, unsigned count);

    unsigned Count() const { return unsigned(m_bits.size()); }

    // The bit sample j belongs to (BitClock::Tick::bit); j < Count().
    qsizetype BitOf(unsigned j) const { return m_bits[j]; }

    // Whether sample j is the first of its bit (BitClock::Tick::opensBit):
    // the clock opens bits one at a time, never on sample 0.
    bool OpensBit(unsigned j) const { return j > 0 && m_bits[j] != m_bits[j - 1]; }

private:
    std::vector<qsizetype> m_bits;  // entry j: the bit of sample j
};

} // namespace engine
