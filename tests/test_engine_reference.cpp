// The engine shares work between the signals of a run: one pass of the bit
// clock, the clock's sine spared wherever its sign is plain, the carrier's
// sines lent to the keyings, QAM's sines kept per symbol sample. None of this
// may change a single bit of a result. This test holds the engine, and the
// main window's own sequence of engine calls, to a straightforward engine
// written here from the behaviour, with no sharing at all: every signal runs
// its own clock and every sample takes its own sines. Any future speed-up
// that changes a result fails here, on the record and sample that differ.

#include "app/QuendraDlg.h"
#include "engine/EngineConstants.h"
#include "engine/EngineRun.h"
#include "engine/PhaseKeying.h"
#include "engine/Qam.h"
#include "params/ModParams.h"

#include "TestSupport.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

using engine::INV_PHASE_PERIOD;
using engine::MAX_SAMPLES;
using engine::PHASE_PERIOD;
using engine::SAMPLE_STEP;

namespace {

// --- the straightforward engine --------------------------------------------

double Sin(double theta)
{
    const double k = std::trunc(theta * INV_PHASE_PERIOD);
    return std::sin(theta - k * PHASE_PERIOD);
}

class Clock {
public:
    Clock(const ModParams& p)
        : m_rate(1.0 / (p.simTime / double(p.sequence.size())))
        , m_period(1.0 / p.carrierFrequency)
    {
    }

    // The bit of the sample at t; sets `opened` when the sample opens it.
    qsizetype Advance(double t, bool& opened)
    {
        const double s = Sin(t * m_rate * m_period);
        opened = false;
        if (s > 0.0) {
            if (!m_lastNotNegative) {
                ++m_bit;
                opened = true;
            }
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

struct Signals {
    std::vector<double> x, modulating, carrier, modulated;
    double yScale = 0.0;
};

unsigned Count(const ModParams& p)
{
    Clock clock(p);
    bool opened = false;
    unsigned count = 0;
    double t = 0.0;
    while (count < MAX_SAMPLES) {
        ++count;
        if (clock.Advance(t, opened) == p.sequence.size())
            break;
        t = t + SAMPLE_STEP;
    }
    return count;
}

std::vector<double> Levels(const ModParams& p, const QString& sequence, unsigned n)
{
    Clock clock(p);
    bool opened = false;
    std::vector<double> y(n);
    double t = 0.0;
    for (unsigned j = 0; j < n; ++j) {
        const qsizetype bit = clock.Advance(t, opened);
        y[j] = bit < sequence.size() ? double(sequence[bit].unicode() - u'0') : y[j - 1];
        t = t + SAMPLE_STEP;
    }
    return y;
}

void Modulate(const ModParams& p, Signals& s)
{
    const double fp = p.carrierFrequency;
    const double cp = 1.0 / fp;
    const double a = p.carrierAmplitude;
    const unsigned n = unsigned(s.x.size());
    s.yScale = a * 2.2;
    double offset = 0.0;
    double previous = 0.0;
    std::vector<double> differential;
    if (p.scheme == SCHEME_DPSK) {
        differential = Levels(p, engine::DifferentialSequence(p.sequence), n);
        previous = differential[0];
    }
    for (unsigned i = 0; i < n; ++i) {
        const double t = s.x[i];
        const double m = s.modulating[i];
        switch (p.scheme) {
        case SCHEME_ASK:
            s.modulated[i] = (Sin(t * cp * fp) * ((m - (-1.0)) * 0.5)) * a;
            break;
        case SCHEME_OOK:
            s.modulated[i] = (Sin(t * cp * fp) * m) * a;
            break;
        case SCHEME_FSK:
        case SCHEME_CPFSK: {
            const double low = fp - p.deviation;
            const double tau = t * cp;
            s.modulated[i] = Sin((low - (m * p.deviation) * (-2.0)) * tau + offset) * a;
            if (p.scheme == SCHEME_FSK)
                offset = 0.0;
            else if (i + 1 != n && m != s.modulating[i + 1])
                offset = m == 0.0 ? offset - ((p.deviation + fp) - low) * tau
                                  : ((p.deviation + fp) - low) * tau + offset;
            break;
        }
        case SCHEME_PSK:
            s.modulated[i] = Sin(t * cp * fp + m * p.phaseShift) * a;
            break;
        case SCHEME_DPSK:
            if (previous != differential[i])
                offset = p.phaseShift + offset;
            previous = differential[i];
            s.modulated[i] = Sin(t * cp * fp + offset) * a;
            break;
        }
    }
}

void ModulateQam(const ModParams& p, Signals& s)
{
    const engine::QamSymbols symbols = p.scheme == SCHEME_QAM4 ? engine::MapQam4(p.sequence)
                                                               : engine::MapQam16(p.sequence);
    const double fp = p.carrierFrequency;
    Clock clock(p);
    bool opened = false;
    std::size_t k = 0;
    double tau = 0.0;
    double peak = 0.0;
    for (std::size_t j = 0; j < s.x.size(); ++j) {
        clock.Advance(s.x[j], opened);
        if (opened) {
            ++k;
            tau = 0.0;
        }
        if (k >= symbols.inPhase.size())
            break;  // the rest stays 0
        const double phi = fp * tau * (1.0 / fp);
        const double reduced = phi - std::trunc(phi * INV_PHASE_PERIOD) * PHASE_PERIOD;
        s.modulated[j] = std::sin(reduced) * symbols.quadrature[k] + std::cos(reduced) * symbols.inPhase[k];
        peak = std::max(peak, std::abs(s.modulated[j]));
        tau = tau + SAMPLE_STEP;
    }
    s.yScale = peak == 0.0 ? p.carrierAmplitude * 2.1 : peak * 2.1;
}

Signals Reference(const ModParams& p)
{
    Signals s;
    const unsigned n = Count(p);
    s.x.resize(n);
    double t = 0.0;
    for (double& x : s.x) {
        x = t;
        t = t + SAMPLE_STEP;
    }
    s.modulating = Levels(p, p.sequence, n);
    s.carrier.resize(n);
    for (unsigned i = 0; i < n; ++i)
        s.carrier[i] = Sin(s.x[i] * p.carrierFrequency * (1.0 / p.carrierFrequency)) * p.carrierAmplitude;
    s.modulated.assign(n, 0.0);
    if (p.scheme == SCHEME_QAM4 || p.scheme == SCHEME_QAM16)
        ModulateQam(p, s);
    else
        Modulate(p, s);
    return s;
}

// --- random valid records --------------------------------------------------

// Records as the parameter dialog accepts them, over the whole range: one to
// forty carrier periods per bit (exactly one for some), runs cut at 3000
// samples, no deviation, deviations past the carrier, shifts of 0 and 360
// degrees.
std::vector<ModParams> RandomRecords(int count)
{
    const ModScheme schemes[] = {SCHEME_ASK, SCHEME_OOK, SCHEME_FSK, SCHEME_CPFSK,
                                 SCHEME_PSK, SCHEME_DPSK, SCHEME_QAM4, SCHEME_QAM16};
    std::mt19937_64 random(20240608);
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const auto integer = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<ModParams> records;
    for (int r = 0; r < count; ++r) {
        ModParams p;
        p.scheme = schemes[r % 8];
        const int unit = p.scheme == SCHEME_QAM4 ? 2 : p.scheme == SCHEME_QAM16 ? 4 : 1;
        for (int j = integer(1, 32 / unit) * unit; j > 0; --j)
            p.sequence += integer(0, 1) ? u'1' : u'0';
        p.carrierFrequency = std::exp(uniform(std::log(0.5), std::log(1e9)));
        const double periodsPerBit = r % 7 == 0 ? 1.0 : std::exp(uniform(0.0, std::log(40.0)));
        p.simTime = double(p.sequence.size()) * periodsPerBit / p.carrierFrequency;
        if (p.simTime / double(p.sequence.size()) < 1.0 / p.carrierFrequency)
            p.simTime = std::nextafter(p.simTime, 1e300);
        p.carrierAmplitude = std::exp(uniform(std::log(1e-3), std::log(1e3)));
        p.deviation = r % 11 == 0 ? 0.0 : uniform(0.0, 2.0 * p.carrierFrequency);
        const double degrees[] = {0.0, 360.0, 180.0, uniform(0.0, 360.0)};
        p.phaseShift = degrees[integer(0, 3)] * RAD_PER_DEG;
        records.push_back(p);
    }
    return records;
}

QByteArray Describe(int record, const ModParams& p)
{
    return "record " + QByteArray::number(record) + " scheme " + QByteArray::number(p.scheme) + " "
           + p.sequence.toLatin1() + " fp " + QByteArray::number(p.carrierFrequency, 'g', 17) + " T "
           + QByteArray::number(p.simTime, 'g', 17);
}

bool SameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// Empty when `values` (n entries) has the bits of `expected`, else where not.
QByteArray Difference(const char* signal, const double* values, std::size_t n, const std::vector<double>& expected)
{
    if (n != expected.size())
        return QByteArray(signal) + ": " + QByteArray::number(qulonglong(n)) + " samples, expected "
               + QByteArray::number(qulonglong(expected.size()));
    for (std::size_t j = 0; j < n; ++j) {
        if (!SameBits(values[j], expected[j]))
            return QByteArray(signal) + " sample " + QByteArray::number(qulonglong(j)) + ": "
                   + QByteArray::number(values[j], 'g', 17) + ", expected "
                   + QByteArray::number(expected[j], 'g', 17);
    }
    return {};
}

QByteArray Difference(const std::vector<double>& x, const std::vector<double>& modulating,
                      const std::vector<double>& carrier, const std::vector<double>& modulated,
                      const Signals& expected)
{
    QByteArray d = Difference("pulse train", modulating.data(), modulating.size(), expected.modulating);
    if (d.isEmpty())
        d = Difference("carrier", carrier.data(), carrier.size(), expected.carrier);
    if (d.isEmpty())
        d = Difference("modulated", modulated.data(), modulated.size(), expected.modulated);
    if (d.isEmpty())
        d = Difference("time axis", x.data(), x.size(), expected.x);
    return d;
}

std::vector<double> Samples(const double* values, unsigned n)
{
    return std::vector<double>(values, values + n);
}

} // namespace

class TestEngineReference : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }
    void engineRunMatchesReference();
    void mainWindowMatchesReference();
};

void TestEngineReference::engineRunMatchesReference()
{
    const std::vector<ModParams> records = RandomRecords(4000);
    engine::EngineRun run;  // reused, as the window reuses its storage
    for (std::size_t r = 0; r < records.size(); ++r) {
        const ModParams& p = records[r];
        const Signals expected = Reference(p);
        engine::RunEngine(p, run);
        const QByteArray where = Describe(int(r), p);
        QVERIFY2(SameBits(run.modulatedYScale, expected.yScale), where + ": vertical scale");
        const QByteArray d = Difference(run.modulated.x, run.modulating.y, run.carrier.y, run.modulated.y, expected);
        QVERIFY2(d.isEmpty(), where + ": " + d);
        QVERIFY2(run.modulating.x == run.modulated.x && run.carrier.x == run.modulated.x, where);
    }
}

// The window calls the kernels in its own order into its own arrays; the
// records run one after another on one window, as a student's runs do.
void TestEngineReference::mainWindowMatchesReference()
{
    CQuendraDlg window;
    window.InitModal();
    const std::vector<ModParams> records = RandomRecords(400);
    for (std::size_t r = 0; r < records.size(); ++r) {
        const ModParams& p = records[r];
        window.Params() = p;
        switch (FamilyOf(p.scheme)) {
        case MOD_AMPLITUDE:
            window.ModulateAmplitude();
            break;
        case MOD_FREQUENCY:
            window.ModulateFrequency();
            break;
        case MOD_PHASE:
            window.ModulatePhase();
            break;
        default:
            window.ModulateQam();
            break;
        }
        const Signals expected = Reference(p);
        const QByteArray where = Describe(int(r), p);
        const unsigned n = window.Modulated().m_nPunti;
        const QByteArray d = Difference(Samples(window.Modulated().m_pX, n),
                                        Samples(window.Modulating().m_pY, window.Modulating().m_nPunti),
                                        Samples(window.Carrier().m_pY, window.Carrier().m_nPunti),
                                        Samples(window.Modulated().m_pY, n), expected);
        QVERIFY2(d.isEmpty(), where + ": " + d);
        QVERIFY2(SameBits(window.ModulatedPane().YFullScale(), expected.yScale), where + ": vertical scale");
    }
}

QTEST_MAIN(TestEngineReference)
#include "test_engine_reference.moc"
