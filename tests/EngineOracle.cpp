/*
 * Computes a whole run sample by sample from the parameters, in plain loops. Clock turns sample
 * times into bit numbers; Count() uses it to find the length, Levels() to read the bits and Qam()
 * to step through symbols. Compute() starts from PulseTrain(), adds the carrier, then lets
 * Keying() or Qam() fill the modulated signal. The loops over samples build t by repeated addition
 * of kStep, so they see identical, identically rounded times; j * kStep could differ in the last
 * bits.
 */
#include "EngineOracle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace oracle {

namespace {

// A period holds 25 steps: 6.283185308 / 25 = 0.25132741232. kInversePeriod is the reciprocal of
// this rounded kPeriod, not of exact two pi.
constexpr double kStep = 0.25132741232;
constexpr double kPeriod = 6.283185308;
constexpr double kInversePeriod = 0.15915494307111402;
constexpr unsigned kMaxSamples = 3000;
constexpr double kThird = 0.3333333333333333;

double Reduce(double theta)
{
    // Truncation goes towards zero, so the sign is kept: 7 becomes about 0.717 and -7 about
    // -0.717.
    return theta - std::trunc(theta * kInversePeriod) * kPeriod;
}

double Sine(double theta)
{
    return std::sin(Reduce(theta));
}

// Finds bit boundaries from a sine that makes one cycle per bit: a new bit opens when it turns
// positive after being negative. It carries state, so Advance() must be called once per sample, in
// rising t. With rate and carrier period both 1, a bit lasts about 25 samples.
class Clock {
public:
    Clock(double simTime, qsizetype length, double carrierPeriod)
        : m_rate(1.0 / (simTime / double(length)))
        , m_period(carrierPeriod)
    {
    }

    // The bit of the sample at t; `opened` tells whether this sample opens it.
    qsizetype Advance(double t, bool& opened)
    {
        const double s = Sine(t * m_rate * m_period);
        opened = false;
        if (s > 0.0) {
            // An exact zero changes neither branch's state, and the flag starts true, so bit 0
            // runs from t = 0 without being reported as opened.
            opened = !m_lastNotNegative;
            m_bit += opened ? 1 : 0;
            m_lastNotNegative = true;
        } else if (s < 0.0) {
            m_lastNotNegative = false;
        }
        return m_bit;
    }

private:
    double m_rate;
    double m_period;
    qsizetype m_bit = 0;
    bool m_lastNotNegative = true;
};

unsigned Count(const ModParams& p, double cp)
{
    if (p.sequence.isEmpty())
        return 0;
    Clock clock(p.simTime, p.sequence.size(), cp);
    bool opened = false;
    unsigned count = 0;
    for (double t = 0.0; count < kMaxSamples; t = t + kStep) {
        ++count;
        // The sample that opens the bit after the last is still counted; kMaxSamples ends the loop
        // if that bit is never reached.
        if (clock.Advance(t, opened) == p.sequence.size())
            break;
    }
    return count;
}

std::vector<double> Levels(const QString& sequence, const ModParams& p, double cp, unsigned n)
{
    Clock clock(p.simTime, sequence.size(), cp);
    bool opened = false;
    std::vector<double> y(n);
    double t = 0.0;
    for (unsigned j = 0; j < n; ++j, t = t + kStep) {
        const qsizetype bit = clock.Advance(t, opened);
        // The closing sample lies past the sequence and repeats the level before it.
        y[j] = bit < sequence.size() ? double(sequence[bit].unicode() - u'0') : j > 0 ? y[j - 1] : 0.0;
    }
    return y;
}

QString Differential(const QString& sequence)
{
    QString d = sequence;
    // The first bit is copied; after that a 1 flips the previous output and a 0 repeats it, so
    // 1011 becomes 1101.
    for (qsizetype j = 1; j < d.size(); ++j)
        d[j] = sequence[j] == u'1' ? (d[j - 1] == u'1' ? u'0' : u'1') : d[j - 1];
    return d;
}

// Takes the schemes other than the two QAM ones: the last branch reads d, which is filled for DPSK
// alone.
void Keying(const ModParams& p, double cp, Run& run)
{
    const double fp = p.carrierFrequency;
    const double a = p.carrierAmplitude;
    const unsigned n = unsigned(run.x.size());
    const double low = fp - p.deviation;
    const double high = p.deviation + fp;
    std::vector<double> d;
    if (p.scheme == SCHEME_DPSK)
        d = Levels(Differential(p.sequence), p, cp, n);
    double offset = 0.0;
    double previous = d.empty() ? 0.0 : d[0];
    double t = 0.0;
    for (unsigned i = 0; i < n; ++i, t = t + kStep) {
        const double m = run.modulating[i];
        double& y = run.modulated[i];
        if (p.scheme == SCHEME_ASK) {
            // Maps level 0 to half the amplitude and level 1 to all of it, whereas OOK falls to
            // zero.
            y = (Sine(t * cp * fp) * ((m - (-1.0)) * 0.5)) * a;
        } else if (p.scheme == SCHEME_OOK) {
            y = (Sine(t * cp * fp) * m) * a;
        } else if (p.scheme == SCHEME_FSK || p.scheme == SCHEME_CPFSK) {
            const double tau = t * cp;
            // The frequency is low + 2 * m * deviation: with carrier 4 and deviation 1, level 0
            // gives 3 and level 1 gives 5.
            y = Sine((low - (m * p.deviation) * (-2.0)) * tau + offset) * a;
            // CPFSK shifts the offset on the last sample before a level change, so that both
            // frequencies agree in phase there. For 3 and 5 at tau = 3, going up subtracts 6: 3 *
            // 3 = 9 = 5 * 3 - 6. The test on i keeps the read of the next level inside the vector.
            if (p.scheme == SCHEME_FSK)
                offset = 0.0;
            else if (i != n - 1 && m != run.modulating[i + 1])
                offset = m == 0.0 ? offset - (high - low) * tau : (high - low) * tau + offset;
        } else if (p.scheme == SCHEME_PSK) {
            y = Sine(t * cp * fp + m * p.phaseShift) * a;
        } else {
            // Shifts add up over the run, one for each change of the differential level, and apply
            // from the changed sample on.
            if (previous != d[i])
                offset = p.phaseShift + offset;
            previous = d[i];
            y = Sine(t * cp * fp + offset) * a;
        }
    }
    run.modulatedYScale = a * 2.2;
}

// The levels of the symbol tables, written out entry by entry.
void Symbols(const ModParams& p, std::vector<double>& inPhase, std::vector<double>& quadrature)
{
    struct Entry {
        const char* bits;
        double i, q;
    };
    static const Entry qam4[] = {{"00", 1, 1}, {"01", 1, -1}, {"10", -1, 1}, {"11", -1, -1}};
    static const Entry qam16[] = {
        {"0000", -kThird, -kThird}, {"0001", -kThird, -1}, {"0010", -1, -kThird}, {"0011", -1, -1},
        {"0100", -kThird, kThird},  {"0101", -1, kThird},  {"0110", -kThird, 1},  {"0111", -1, 1},
        {"1000", kThird, -kThird},  {"1001", 1, -kThird},  {"1010", kThird, -1},  {"1011", 1, -1},
        {"1100", kThird, kThird},   {"1101", kThird, 1},   {"1110", 1, kThird},   {"1111", 1, 1},
    };
    const bool four = p.scheme == SCHEME_QAM4;
    const qsizetype width = four ? 2 : 4;
    // Bits left over after the last full symbol are dropped: ten bits at width 4 give two symbols.
    for (qsizetype k = 0; (k + 1) * width <= p.sequence.size(); ++k) {
        const QString bits = p.sequence.mid(k * width, width);
        for (const Entry& e : four ? std::span<const Entry>(qam4) : std::span<const Entry>(qam16)) {
            if (bits == QLatin1String(e.bits)) {
                inPhase.push_back(e.i);
                quadrature.push_back(e.q);
            }
        }
    }
}

// The clock counts bits, and each opened bit moves on one symbol. Eight QAM4 bits make four
// symbols, which fill the first four bit times.
void Qam(const ModParams& p, double cp, Run& run)
{
    std::vector<double> inPhase, quadrature;
    Symbols(p, inPhase, quadrature);
    Clock clock(p.simTime, p.sequence.size(), cp);
    bool opened = false;
    std::size_t k = 0;
    double tau = 0.0;
    double peak = 0.0;
    double t = 0.0;
    for (std::size_t j = 0; j < run.x.size(); ++j, t = t + kStep, tau = tau + kStep) {
        clock.Advance(t, opened);
        if (opened) {
            ++k;
            // The carrier phase restarts with each symbol.
            tau = 0.0;
        }
        if (k >= inPhase.size())
            break;  // this sample and the rest stay 0
        const double phi = Reduce(p.carrierFrequency * tau * cp);
        run.modulated[j] = std::sin(phi) * quadrature[k] + std::cos(phi) * inPhase[k];
        peak = std::max(peak, std::abs(run.modulated[j]));
    }
    // A zero peak, as with no symbols, would give an empty scale, so the carrier amplitude stands
    // in.
    run.modulatedYScale = peak == 0.0 ? p.carrierAmplitude * 2.1 : peak * 2.1;
}

} // namespace

Run PulseTrain(const ModParams& p)
{
    const double cp = 1.0 / p.carrierFrequency;
    Run run;
    const unsigned n = Count(p, cp);
    double t = 0.0;
    for (unsigned j = 0; j < n; ++j, t = t + kStep)
        run.x.push_back(t);
    run.modulating = Levels(p.sequence, p, cp, n);
    return run;
}

Run Compute(const ModParams& p)
{
    const double cp = 1.0 / p.carrierFrequency;
    Run run = PulseTrain(p);
    // The factors are ordered differently from Keying()'s t * cp * fp, and the rounding may differ
    // with them.
    for (const double t : run.x)
        run.carrier.push_back(Sine(t * p.carrierFrequency * cp) * p.carrierAmplitude);
    // Qam() can stop early and relies on these zeros for the remaining samples.
    run.modulated.assign(run.x.size(), 0.0);
    if (p.scheme == SCHEME_QAM4 || p.scheme == SCHEME_QAM16)
        Qam(p, cp, run);
    else
        Keying(p, cp, run);
    return run;
}

double SampleTolerance(const ModParams& p)
{
    const bool qam = p.scheme == SCHEME_QAM4 || p.scheme == SCHEME_QAM16;
    // QAM samples ignore the carrier amplitude and stay within the square root of 2, so 2.0 bounds
    // them. For other schemes an amplitude of 5 gives about 4.4e-15.
    return 4.0 * std::numeric_limits<double>::epsilon() * (qam ? 2.0 : p.carrierAmplitude);
}

} // namespace oracle
