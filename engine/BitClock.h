#pragma once
// The bit clock divides the time axis into bit periods. The pulse train, its
// sample count and the QAM synthesis each run a fresh one over their samples.
//
//  1. The clock phase of a sample is t * bitRate * carrierPeriod (t in radians
//     of carrier phase, see EngineConstants.h), and s is its reduced sine.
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

#include <QtGlobal>

namespace engine {

// Bit rate in bit/s of `length` bits over simTime seconds: 1.0 / (T / L).
double BitRate(double simTime, qsizetype length);

class BitClock {
public:
    struct Tick {
        qsizetype bit;   // index of the bit the sample belongs to, from 0
        bool opensBit;   // true when this sample is the first of that bit
    };

    // bitRate in bit/s, carrierPeriod in seconds (1 / carrier frequency).
    BitClock(double bitRate, double carrierPeriod);

    // Feeds the sample at time t; samples must come in order, each once.
    Tick Advance(double t);

private:
    double m_bitRate;
    double m_carrierPeriod;
    qsizetype m_bit = 0;
    bool m_lastNotNegative = true;
};

} // namespace engine
