// The main window's engine runs against the independent oracle of
// EngineOracle.h, on random records as the parameter dialog accepts them, run
// one after another on one window as a student's runs are: the same sample
// counts, time axes, pulse trains and bit boundaries exactly, every carrier
// and modulated sample within a few units in the last place of its
// amplitude, and the bottom pane's vertical scale likewise.

#include "DoubleBits.h"
#include "EngineOracle.h"
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "params/ModParams.h"

#include <QTest>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Records over the whole range the dialog accepts: one to forty carrier
// periods per bit (exactly one for some), runs cut at 3000 samples, no
// deviation, deviations past the carrier, shifts of 0 and 360 degrees.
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
           + QByteArray::number(p.simTime, 'g', 17) + " A " + QByteArray::number(p.carrierAmplitude, 'g', 17);
}

// Empty when the n values of `signal` are those of `expected` to within
// `tolerance` (0: bit for bit), else the first place where they are not.
QByteArray Difference(const char* signal, const double* values, unsigned n, const std::vector<double>& expected,
                      double tolerance)
{
    if (n != expected.size())
        return QByteArray(signal) + ": " + QByteArray::number(n) + " samples, expected "
               + QByteArray::number(qulonglong(expected.size()));
    for (unsigned j = 0; j < n; ++j) {
        const bool same = tolerance == 0.0 ? SameBits(values[j], expected[j])
                                           : std::abs(values[j] - expected[j]) <= tolerance;
        if (!same)
            return QByteArray(signal) + " sample " + QByteArray::number(j) + ": " + Show(values[j]) + ", expected "
                   + Show(expected[j]);
    }
    return {};
}

} // namespace

class TestEngineReference : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }
    void mainWindowMatchesOracle();
    void pulseLevelsFollowTheSequenceGiven();
};

void TestEngineReference::mainWindowMatchesOracle()
{
    CQuendraDlg window;
    window.InitModal();
    const std::vector<ModParams> records = RandomRecords(4000);
    for (std::size_t r = 0; r < records.size(); ++r) {
        const ModParams& p = records[r];
        window.Params() = p;
        RunEngineOf(window);
        const oracle::Run expected = oracle::Compute(p);
        const QByteArray where = Describe(int(r), p);
        const double tolerance = oracle::SampleTolerance(p);
        const CSignal* threeSignals[] = {&window.Modulating(), &window.Carrier(), &window.Modulated()};
        for (const CSignal* s : threeSignals) {
            const QByteArray d = Difference("time axis", s->m_pX, s->m_nPunti, expected.x, 0.0);
            QVERIFY2(d.isEmpty(), where + ": " + d);
        }
        QByteArray d = Difference("pulse train", window.Modulating().m_pY, window.Modulating().m_nPunti,
                                  expected.modulating, 0.0);
        if (d.isEmpty())
            d = Difference("carrier", window.Carrier().m_pY, window.Carrier().m_nPunti, expected.carrier,
                           4.0 * std::numeric_limits<double>::epsilon() * p.carrierAmplitude);
        if (d.isEmpty())
            d = Difference("modulated", window.Modulated().m_pY, window.Modulated().m_nPunti, expected.modulated,
                           tolerance);
        QVERIFY2(d.isEmpty(), where + ": " + d);
        const double scale = window.ModulatedPane().YFullScale();
        QVERIFY2(std::abs(scale - expected.modulatedYScale) <= 2.1 * tolerance,
                 where + ": vertical scale " + Show(scale) + ", expected " + Show(expected.modulatedYScale));
    }
}

// DPSK's train has the length of the run's sequence, but FillPulseLevels is
// a member of its own: it runs its clock over the sequence it is given, not
// over the bits of the last run.
void TestEngineReference::pulseLevelsFollowTheSequenceGiven()
{
    CQuendraDlg window;
    window.InitModal();
    SetDefaultRecord(window.Params(), SCHEME_ASK);
    window.ModulateAmplitude();
    for (const char* sequence : {"1100", "1", "0110100110010110", "10101010"}) {
        ModParams p = window.Params();
        p.sequence = QString::fromLatin1(sequence);
        const oracle::Run expected = oracle::PulseTrain(p);
        const unsigned n = unsigned(expected.x.size());
        std::vector<double> x(n), y(n);
        window.FillPulseLevels(p.sequence, x.data(), y.data(), n);
        QByteArray d = Difference("time axis", x.data(), n, expected.x, 0.0);
        if (d.isEmpty())
            d = Difference("levels", y.data(), n, expected.modulating, 0.0);
        QVERIFY2(d.isEmpty(), QByteArray(sequence) + ": " + d);
    }
}

QTEST_MAIN(TestEngineReference)
#include "test_engine_reference.moc"
