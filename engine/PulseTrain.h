#pragma once
// The modulating pulse train: one unipolar level (0.0 or 1.0) per bit of a
// sequence of '0' and '1' characters, one bit per period of the bit clock.

#include <QStringView>

namespace engine {

// Number of samples of the pulse train of `sequence` over simTime seconds
// (carrierPeriod in seconds): the samples up to and including the one that
// opens the clock period after the last bit, about 25 * fp * T + 1, but never
// more than MAX_SAMPLES. 0 for an empty sequence.
unsigned CountSamples(QStringView sequence, double simTime, double carrierPeriod);

// How much of a sequence the samples of a run hold. A run is cut when the
// period after the last bit would open at or past MAX_SAMPLES: its last bit,
// and perhaps more, does not fit. `wholeBits` counts the bits whose period
// lies entirely inside the samples (a bit's period ends where the next one
// opens, and that sample must be a sample of the run); `begunBits` the bits
// with at least their first sample inside, the cut one included.
struct PulseExtent {
    unsigned samples = 0;
    qsizetype totalBits = 0;
    qsizetype wholeBits = 0;
    qsizetype begunBits = 0;
    bool truncated = false;
};
PulseExtent MeasurePulseTrain(QStringView sequence, double simTime, double carrierPeriod);

// Writes the time axis into x and the level of the bit each sample belongs to
// into y, both arrays of `count` doubles owned by the caller, with a bit clock
// of its own over the length of `sequence`. Samples past the last bit repeat
// the previous level (a train whose first sample has no bit, which only an
// empty sequence gives, starts at level 0). The level is the character code
// minus that of '0'.
void FillPulseLevels(QStringView sequence, double simTime, double carrierPeriod,
                     double* x, double* y, unsigned count);

} // namespace engine
