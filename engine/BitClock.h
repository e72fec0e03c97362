#pragma once
// The bit clock divides the time axis into bit periods. The pulse train, its
// sample count, DPSK's differential train and the QAM symbols each run one.
//
//  1. The clock phase of a sample is t * bitRate * carrierPeriod (t in radians
//     of carrier phase, see EngineConstants.h), and s is the sine of that
//     phase after the phase reduction.
//  2. The clock starts on bit 0 with the flag "last sine not negative" set.
//  3. For each sample: s > 0 with the flag clear opens the next bit and sets
//     the flag; s < 0 clears the flag; s > 0 with the flag set, s == 0 and a
//     NaN s change nothing.
//  4. The sample belongs to the bit as updated in step 3.
//
// So sample 0 (s = 0) belongs to bit 0 and a new bit starts at the first
// positive sine after a negative one: one bit is one period of the clock. A
// sample on a period boundary to within rounding opens the new bit unless its
// reduced phase is exactly 0, in which case the next sample does. As long as a
// bit lasts at least one carrier period no clock period is skipped: a bit spans
// 25 samples or more (24 right after one that opened a sample late).
//
// The clock reads only the sign of its sine, and between the zeros of the
// sine that sign is plain from the reduced phase: the clock takes std::sin
// only for a phase next to 0, pi or 2*pi, where rounding could decide it. As
// the clock phase never runs backwards, a stretch of samples whose first and
// last phase lie in the same half period, in the same turn, all have the sign
// of that half; the clock passes over such stretches without looking at each
// sample, and none of them could change its state; a stretch from a positive
// half to the negative half of the same turn only clears the flag.

#include <QtGlobal>

#include <vector>

namespace engine {

// Bit rate in bit/s of `length` bits over simTime seconds: 1.0 / (T / L).
double BitRate(double simTime, qsizetype length);

class BitClock {
public:
    // The clock of `length` bits over simTime seconds (carrierPeriod in
    // seconds) over the samples at times t[0] .. t[count - 1], which must
    // grow from sample to sample. t must outlive the clock.
    BitClock(qsizetype length, double simTime, double carrierPeriod, const double* t, unsigned count);

    // The sample that opens the next bit, bit 1 at the first call: the first
    // sample of that bit. count once no sample left opens one.
    unsigned NextBitStart();

private:
    struct Phase {
        double turns;    // whole periods the reduction took off
        double reduced;  // what is left, the phase the sine is taken of
    };

    Phase PhaseAt(unsigned j) const;
    // The sample after the last one known, from the phases alone, to change
    // nothing but the flag past sample j (j + 1 when that is not plain);
    // sets the flag as that sample leaves it.
    unsigned PastNoOpening(unsigned j, const Phase& phase);
    // The last sample of j's turn whose phase is known to lie below end and
    // to have the plain sign `sign`, found by one guess; j when the guess
    // fails.
    unsigned LastBefore(unsigned j, const Phase& phase, double end, int sign) const;

    const double* m_t;
    unsigned m_count;
    double m_bitRate;
    double m_carrierPeriod;
    double m_samplesPerPhase;  // samples per radian of clock phase, about
    unsigned m_next = 0;
    bool m_lastNotNegative = true;
};

// The first sample of every bit a clock of `length` bits opens over the
// samples t[0] .. t[count - 1] (arguments as for BitClock): 0 for bit 0,
// then each NextBitStart() below count, up to the sample that opens the
// period after the last bit. So a whole run gives length + 1 starts, the
// last on its last sample; a run cut at the sample limit ends with the start
// of the bit it was cut in. Empty for length 0 or count 0.
std::vector<unsigned> BitStarts(qsizetype length, double simTime, double carrierPeriod, const double* t,
                                unsigned count);

} // namespace engine
