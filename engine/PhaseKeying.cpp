/*
 * Adds a data-dependent offset to the carrier phase of each sample, then converts the phases in y
 * to scaled sines in place. PSK takes its offset directly from the pulse levels, while DPSK
 * accumulates one bit by bit as its clock reports where the next bit starts.
 */
#include "engine/PhaseKeying.h"

#include "engine/BitClock.h"
#include "engine/TimeAxis.h"
#include "engine/VectorLoops.h"
#include "engine/VectorSines.h"

namespace engine {

QString DifferentialSequence(QStringView sequence)
{
    // Each step reads the entry before it, so the order matters: 1011 gives 1101.
    QString differential(sequence.size(), u'0');
    for (qsizetype j = 0; j < sequence.size(); ++j) {
        if (j == 0)
            differential[j] = sequence[j];
        else if (sequence[j] == u'1')
            differential[j] = differential[j - 1] == u'1' ? u'0' : u'1';
        else
            differential[j] = differential[j - 1];
    }
    return differential;
}

QUENDRA_VECTOR_LOOPS
void BuildPsk(const ModParams& params, double carrierPeriod, const double* levels,
              double* x, double* y, unsigned count)
{
    const double frequency = params.carrierFrequency;
    const double shift = params.phaseShift;
    const double* t = TimeAxisToRead(x, count);
    for (unsigned i = 0; i < count; ++i) {
        x[i] = t[i];
        // The level is 0.0 or 1.0, so the product is either no offset or the whole shift.
        y[i] = t[i] * carrierPeriod * frequency + levels[i] * shift;
    }
    ReducedSines(y, params.carrierAmplitude, y, nullptr, count);
}

QUENDRA_VECTOR_LOOPS
void BuildDpsk(const ModParams& params, double carrierPeriod, double* x, double* y, unsigned count)
{
    const QString differential = DifferentialSequence(params.sequence);
    const qsizetype length = differential.size();
    const double frequency = params.carrierFrequency;
    const double shift = params.phaseShift;
    const double* t = TimeAxisToRead(x, count);
    BitClock clock(length, params.simTime, carrierPeriod, t, count);
    // The offset grows by the shift wherever the differential train changes
    // level, at the first sample of a bit whose level differs from the one
    // before; after the last bit the train keeps its level.
    double offset = 0.0;
    unsigned first = 0;
    // NextBitStart returns count once no bit is left to open, which makes the last stretch reach
    // the end and stops the loop.
    for (qsizetype bit = 0; first < count; ++bit) {
        const unsigned end = clock.NextBitStart();
        // The clock can open a period after the last bit, so bit < length guards the index. For
        // 1011 the offsets are 0, 0, shift and twice the shift.
        if (bit > 0 && bit < length && differential[bit] != differential[bit - 1])
            offset = shift + offset;
        for (unsigned i = first; i < end; ++i) {
            x[i] = t[i];
            y[i] = t[i] * carrierPeriod * frequency + offset;
        }
        first = end;
    }
    ReducedSines(y, params.carrierAmplitude, y, nullptr, count);
}

} // namespace engine
