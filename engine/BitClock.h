#pragma once
// The bit clock divides the time axis into bit periods. A run passes one clock
// over its samples and shares each sample's bit among the pulse train, its
// sample count, DPSK's differential train and the QAM symbols (BitTimeline.h).
//
//  1. The clock phase of a sample is t * bitRate * carrierPeriod (t in radians
//     of carrier phase, see EngineConstants.h), and s is its reduced sine, of
//     which only the sign counts (ReducedSinSign, which takes std::sin only
//     next to the zeros of the sine).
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

#include "engine/PhaseReduction.h"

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
    // Inline: it runs once per sample.
    Tick Advance(double t);

private:
    double m_bitRate;
    double m_carrierPeriod;
    qsizetype m_bit = 0;
    bool m_lastNotNegative = true;
};

inline BitClock::Tick BitClock::Advance(double t)
{
    // Only the sign of the clock's sine decides, which spares most sines.
    const int sign = ReducedSinSign(t * m_bitRate * m_carrierPeriod);
    bool opened = false;
    if (sign > 0) {
        if (!m_lastNotNegative) {
            ++m_bit;
            opened = true;
        }
        m_lastNotNegative = true;
    } else if (sign < 0) {
        m_lastNotNegative = false;
    }
    return {m_bit, opened};
}

} // namespace engine
