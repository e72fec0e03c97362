#include "engine/Qam.h"

#include "engine/BitClock.h"
#include "engine/EngineConstants.h"
#include "engine/TimeAxis.h"
#include "engine/VectorLoops.h"
#include "engine/VectorSines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr double THIRD = 1.0 / 3.0;

double Magnitude16(QChar bit)
{
    return bit == u'1' ? 1.0 : THIRD;
}

double Sign16(QChar bit)
{
    return bit == u'1' ? 1.0 : -1.0;
}

QamSymbols WithRoomFor(qsizetype count)
{
    QamSymbols symbols;
    symbols.inPhase.reserve(std::size_t(count));
    symbols.quadrature.reserve(std::size_t(count));
    return symbols;
}

} // namespace

QamSymbols MapQam4(QStringView sequence)
{
    QamSymbols symbols = WithRoomFor(sequence.size() / 2);
    for (qsizetype k = 0; 2 * k + 1 < sequence.size(); ++k) {
        symbols.inPhase.push_back(sequence[2 * k] == u'1' ? -1.0 : 1.0);
        symbols.quadrature.push_back(sequence[2 * k + 1] == u'1' ? -1.0 : 1.0);
    }
    return symbols;
}

QamSymbols MapQam16(QStringView sequence)
{
    QamSymbols symbols = WithRoomFor(sequence.size() / 4);
    for (qsizetype k = 0; 4 * k + 3 < sequence.size(); ++k) {
        const QStringView bits = sequence.sliced(4 * k, 4);
        const bool sameSigns = bits[0] == bits[1];
        const QChar inPhaseBit = sameSigns ? bits[2] : bits[3];
        const QChar quadratureBit = sameSigns ? bits[3] : bits[2];
        symbols.inPhase.push_back(Sign16(bits[0]) * Magnitude16(inPhaseBit));
        symbols.quadrature.push_back(Sign16(bits[1]) * Magnitude16(quadratureBit));
    }
    return symbols;
}

QUENDRA_VECTOR_LOOPS
double SynthesizeQam(const QamSymbols& symbols, const ModParams& params, double carrierPeriod,
                     double* x, double* y, unsigned count)
{
    const double frequency = params.carrierFrequency;
    FillTimeAxis(x, count);
    BitClock clock(params.sequence.size(), params.simTime, carrierPeriod, x, count);
    // Symbol k lies on the samples of bit k, from starts[k] to starts[k + 1].
    // Its carrier phase restarts there: tau, the time since its first
    // sample, adds the step to 0.0 as t does, so it is the time axis again.
    // y holds the phases until the samples replace them.
    // The symbols' first samples grow from sample to sample, so there are
    // at most count of them; with the cosines they live on the stack for any
    // run of the window (at most MAX_SAMPLES samples), which then allocates
    // nothing.
    std::array<unsigned, MAX_SAMPLES + 1> startsOnStack;
    std::array<double, MAX_SAMPLES> cosinesOnStack;
    std::vector<unsigned> startsOnHeap;
    std::vector<double> cosinesOnHeap;
    const bool onStack = count <= MAX_SAMPLES;
    if (!onStack) {
        startsOnHeap.resize(std::size_t(count) + 1);
        cosinesOnHeap.resize(count);
    }
    unsigned* starts = onStack ? startsOnStack.data() : startsOnHeap.data();
    double* cosines = onStack ? cosinesOnStack.data() : cosinesOnHeap.data();
    starts[0] = 0;
    std::size_t sentSymbols = 0;
    while (sentSymbols < symbols.inPhase.size() && starts[sentSymbols] < count) {
        const unsigned first = starts[sentSymbols];
        const unsigned end = clock.NextBitStart();
        for (unsigned j = first; j < end; ++j)
            y[j] = frequency * x[j - first] * carrierPeriod;
        starts[++sentSymbols] = end;
    }
    const unsigned sent = starts[sentSymbols];
    ReducedSines(y, 1.0, y, cosines, sent);
    double peak = 0.0;
    for (std::size_t k = 0; k < sentSymbols; ++k) {
        const double inPhase = symbols.inPhase[k];
        const double quadrature = symbols.quadrature[k];
        for (unsigned j = starts[k]; j < starts[k + 1]; ++j) {
            y[j] = y[j] * quadrature + cosines[j] * inPhase;
            peak = std::max(peak, std::abs(y[j]));
        }
    }
    std::fill(y + sent, y + count, 0.0);
    return peak;
}

double QamVerticalScale(double peak, double amplitude)
{
    return peak == 0.0 ? amplitude * 2.1 : peak * 2.1;
}

} // namespace engine
