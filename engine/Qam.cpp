#include "engine/Qam.h"

#include "engine/EngineConstants.h"
#include "engine/PhaseReduction.h"

#include <cmath>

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

} // namespace

QamSymbols MapQam4(QStringView sequence)
{
    QamSymbols symbols;
    const qsizetype count = sequence.size() / 2;
    symbols.inPhase.reserve(std::size_t(count));
    symbols.quadrature.reserve(std::size_t(count));
    for (qsizetype k = 0; 2 * k + 1 < sequence.size(); ++k) {
        symbols.inPhase.push_back(sequence[2 * k] == u'1' ? -1.0 : 1.0);
        symbols.quadrature.push_back(sequence[2 * k + 1] == u'1' ? -1.0 : 1.0);
    }
    return symbols;
}

QamSymbols MapQam16(QStringView sequence)
{
    QamSymbols symbols;
    const qsizetype count = sequence.size() / 4;
    symbols.inPhase.reserve(std::size_t(count));
    symbols.quadrature.reserve(std::size_t(count));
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

double SynthesizeQam(const QamSymbols& symbols, const ModParams& params, double carrierPeriod,
                     double* x, double* y, unsigned count)
{
    BitTimeline bits;
    bits.RunFor(params.sequence.size(), params.simTime, carrierPeriod, count);
    return SynthesizeQam(symbols, params, carrierPeriod, bits, x, y, count);
}

double SynthesizeQam(const QamSymbols& symbols, const ModParams& params, double carrierPeriod,
                     const BitTimeline& bits, double* x, double* y, unsigned count)
{
    const double frequency = params.carrierFrequency;
    const std::size_t symbolCount = symbols.inPhase.size();
    // Sample m of every symbol has the same tau, m additions of SAMPLE_STEP
    // to 0.0, hence the same phase: its sine and cosine are taken once, by
    // the first symbol that reaches m, and entry m keeps them.
    std::vector<double> sines;
    std::vector<double> cosines;
    double t = 0.0;
    double tau = 0.0;    // time since the first sample of the current symbol
    std::size_t m = 0;   // index of the sample within its symbol
    std::size_t k = 0;
    double peak = 0.0;
    unsigned j = 0;
    for (; j < count; ++j) {
        if (bits.OpensBit(j)) {
            ++k;
            tau = 0.0;
            m = 0;
        }
        if (k >= symbolCount)
            break;
        if (m == sines.size()) {
            const double phi = ReducePhase(frequency * tau * carrierPeriod);
            sines.push_back(std::sin(phi));
            cosines.push_back(std::cos(phi));
        }
        const double v = sines[m] * symbols.quadrature[k] + cosines[m] * symbols.inPhase[k];
        x[j] = t;
        y[j] = v;
        if (std::abs(v) > peak)
            peak = std::abs(v);
        t = t + SAMPLE_STEP;
        tau = tau + SAMPLE_STEP;
        ++m;
    }
    for (; j < count; ++j) {
        x[j] = t;
        y[j] = 0.0;
        t = t + SAMPLE_STEP;
    }
    return peak;
}

double QamVerticalScale(double peak, double amplitude)
{
    return peak == 0.0 ? amplitude * 2.1 : peak * 2.1;
}

} // namespace engine
