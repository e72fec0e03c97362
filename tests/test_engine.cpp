// The engine's functions, each called as the main window calls it: the
// tables of the program's behaviour, properties over random records, and the
// pulse train against the independent oracle of EngineOracle.h. Links no
// widget library.
#include "DoubleBits.h"
#include "EngineKernels.h"
#include "EngineOracle.h"

#include "engine/AmplitudeKeying.h"
#include "engine/BitClock.h"
#include "engine/Carrier.h"
#include "engine/EngineConstants.h"
#include "engine/FrequencyKeying.h"
#include "engine/PhaseKeying.h"
#include "engine/PhaseReduction.h"
#include "engine/PulseTrain.h"
#include "engine/Qam.h"
#include "engine/TimeAxis.h"
#include "engine/VectorSines.h"
#ifdef QUENDRA_WIDE_SINES
#include "engine/VectorSinesWide.h"
#endif
#include "params/ModParams.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

using namespace engine;

namespace {

// NaN has two roles in the tables below: it is an input phase, and as an expected value it tells
// the test method to apply another rule than equality. It compares unequal to everything, itself
// included, so the methods look for it with std::isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Every record starts with a deviation of 500 Hz and a phase shift of half a turn, whatever its
// scheme. A test that needs other values overwrites those fields after the call, as
// zeroDeviationGivesCarrier and phaseKeying do.
ModParams Record(const QString& sequence, double fp, double simTime, ModScheme scheme = SCHEME_ASK,
                 double amplitude = 1.0)
{
    ModParams p;
    p.sequence = sequence;
    p.carrierFrequency = fp;
    p.simTime = simTime;
    p.carrierAmplitude = amplitude;
    p.scheme = scheme;
    p.deviation = 500.0;
    // The record holds the shift in radians, so degrees are converted here and again wherever a
    // test sets a shift of its own.
    p.phaseShift = 180.0 * RAD_PER_DEG;
    return p;
}

// The parameter dialog's defaults.
ModParams Defaults(ModScheme scheme = SCHEME_ASK)
{
    // 0.02 s at 1500 Hz is 30 carrier periods, so at 25 samples a period the run has 750 samples
    // and a closing one. A bit lasts 3.75 periods or 93.75 samples, so bit boundaries mostly fall
    // between two samples.
    return Record(QStringLiteral("10101010"), 1500.0, 0.02, scheme);
}

// Runs the whole chain into a fresh KernelRun, so no test sees the samples of an earlier one. The
// tests then compare its modulating, carrier and modulated curves with each other.
KernelRun Run(const ModParams& params)
{
    KernelRun run;
    RunKernels(params, run);
    return run;
}

// Samples at which the bit clock opens a new bit, over `count` samples.
QList<int> BitStarts(const ModParams& p, unsigned count)
{
    // The clock is built from this axis, so the axis is filled first and lives as long as the
    // clock does.
    std::vector<double> t(count);
    FillTimeAxis(t.data(), count);
    BitClock clock(p.sequence.size(), p.simTime, 1.0 / p.carrierFrequency, t.data(), count);
    QList<int> starts;
    // Each call moves the clock on to its next boundary, so it is made exactly once per turn. A
    // result of count or more means that no further bit opens inside the run.
    for (unsigned j = clock.NextBitStart(); j < count; j = clock.NextBitStart())
        starts.append(int(j));
    return starts;
}

// Two ways of forming the same phase differ by rounding: a few units in the
// last place of the largest phase of the run.
double RoundingBound(const KernelRun& run)
{
    // For the default run the last phase is about 188.5, which gives 4 * 2.2e-16 * 188.5, or about
    // 1.7e-13. Runs whose phases stay below 1 are held to 4 epsilon. The run must have at least
    // one sample, because back() is read.
    return 4.0 * std::numeric_limits<double>::epsilon() * std::max(1.0, run.modulating.x.back());
}

// Walks the length of a, so b must be at least as long. The callers pass two curves of the same
// run.
double MaxDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double worst = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot named like a test with
// _data added fills that test's table first, and the test then runs once for each row and picks
// its columns by name with QFETCH.
class TestEngine : public QObject {
    Q_OBJECT
private slots:
    void phaseReduction_data();
    void phaseReduction();
    void reducedSines_data();
    void reducedSines();
    void reducedSinesOfNonFinitePhases();

    void sampleCount_data();
    void sampleCount();
    void timeAxisIsAccumulated();
    void pulseTrain_data();
    void pulseTrain();
    void writesExactlyCount_data();
    void writesExactlyCount();
    void pulseTrainMatchesOracle();

    void carrier_data();
    void carrier();

    void amplitudeKeying_data();
    void amplitudeKeying();
    void askDefaults();
    void ookOfZerosIsSilent();

    void frequencyKeying_data();
    void frequencyKeying();
    void cpfskOffsetsHoldPerBit_data();
    void cpfskOffsetsHoldPerBit();
    void zeroDeviationGivesCarrier_data();
    void zeroDeviationGivesCarrier();

    void differentialSequence_data();
    void differentialSequence();
    void phaseKeying_data();
    void phaseKeying();
    void phaseKeyingGivesCarrier_data();
    void phaseKeyingGivesCarrier();

    void qamMapping_data();
    void qamMapping();
    void qamLayout_data();
    void qamLayout();
    void qamSamples_data();
    void qamSamples();
    void qamIgnoresAmplitude_data();
    void qamIgnoresAmplitude();

    void randomValidRecords();
};

// --- phase reduction -------------------------------------------------------

void TestEngine::phaseReduction_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("phi");  // exact; NaN: the reduction gives NaN
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("exactly one period") << PHASE_PERIOD << 0.0;
    // The quotient is a hair below 5 but rounds to 5 in double, so five whole periods are taken
    // off and the remainder is slightly negative. A reduction that forced its result into the
    // range from 0 to the period would fail here.
    QTest::newRow("just below five periods, q rounds up") << 31.415926539999997 << -3.552713678800501e-15;
    // The largest double below the period: its quotient must still count as zero whole periods, so
    // the phase comes back unchanged to the last bit.
    const double belowPeriod = std::nextafter(PHASE_PERIOD, 0.0);
    QTest::newRow("just below one period") << belowPeriod << belowPeriod;
    QTest::newRow("inside first period") << 1.0 << 1.0;
    // 7 - 6.283185308 = 0.716814692. The row also pins the period to its ten digits, since
    // reducing by the exact 2 pi would give 0.71681469282.
    QTest::newRow("second period") << 7.0 << 0.7168146919999998;
    // The sign of the phase is kept: -1 is not moved up to 5.283185308, and -7 gives the mirror
    // image of the result for 7.
    QTest::newRow("negative stays negative") << -1.0 << -1.0;
    QTest::newRow("negative, second period") << -7.0 << -0.7168146919999998;
    QTest::newRow("nan") << NaN << NaN;
    QTest::newRow("+inf") << Inf << NaN;
    QTest::newRow("-inf") << -Inf << NaN;
    // Neighbouring doubles at this size lie far more than one period apart, so no phase is left in
    // the number. The result has to be 0, not some remainder of rounding that could be huge.
    QTest::newRow("1e300") << 1e300 << 0.0;
    QTest::newRow("-1e300") << -1e300 << 0.0;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 0.0;
}

void TestEngine::phaseReduction()
{
    QFETCH(double, theta);
    QFETCH(double, phi);
    const double reduced = ReducePhase(theta);
    if (std::isnan(phi)) {
        QVERIFY2(std::isnan(reduced), Show(reduced));
        return;
    }
    // An exact comparison with no tolerance. It accepts -0.0 for 0.0, so the sign of a zero result
    // is left open.
    QVERIFY2(reduced == phi, Show(reduced));
}

// |a - b| in units in the last place of b (of the smallest normal for 0).
double UlpsApart(double a, double b)
{
    // The unit is the gap from |b| to the next larger double, for instance 2.2e-16 for b = 1. For
    // b = 0 that gap would be the smallest subnormal, and the least rounding error would count as
    // a huge number of units, hence the floor at the smallest normal.
    const double unit = std::max(std::nextafter(std::abs(b), Inf) - std::abs(b),
                                 std::numeric_limits<double>::min());
    return std::abs(a - b) / unit;
}

void TestEngine::reducedSines_data()
{
    // Phases where the reduction decides the sine: a phase that reduces to a
    // tiny phi has sin(phi) == phi, so a reduction done in another order (or
    // fused) shows in the result.
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("sine");  // exact; NaN: within 2 ulp of std::sin of ReducePhase
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("exactly one period") << PHASE_PERIOD << 0.0;
    QTest::newRow("q rounds up, phase below 0") << 31.415926539999997 << -3.552713678800501e-15;
    QTest::newRow("just below one period") << std::nextafter(PHASE_PERIOD, 0.0) << NaN;
    QTest::newRow("second period") << 7.0 << NaN;
    QTest::newRow("negative, second period") << -7.0 << NaN;
    // The sine here is only about 1.2e-16, and 2 units of so small a number leave almost no
    // absolute error. A sine that is merely accurate to 1e-16 in absolute terms fails this row.
    QTest::newRow("near pi") << std::numbers::pi << NaN;
    QTest::newRow("1e300 reduces to 0") << 1e300 << 0.0;
    QTest::newRow("large, carrier of a cut run") << 754.0 << NaN;
}

// ReducedSines and, where this processor has their units, each of its vector
// loops called directly, so that a loop the dispatch does not pick here is
// held to the reduction too.
using SinesFunction = void (*)(const double* phases, double* sines, double* cosines, unsigned count);

// The lambdas capture nothing, so they convert to plain function pointers, and they fix the second
// argument at 1.0. That lets one loop in reducedSines drive functions of different signatures.
std::vector<std::pair<const char*, SinesFunction>> SinesFunctions()
{
    std::vector<std::pair<const char*, SinesFunction>> functions{
        {"ReducedSines", [](const double* p, double* s, double* c, unsigned n) { ReducedSines(p, 1.0, s, c, n); }}};
#ifdef QUENDRA_WIDE_SINES
    // The processor is asked before the loop is listed, because running AVX-512 instructions on
    // one that lacks them ends the process with an illegal instruction.
    if (__builtin_cpu_supports("avx512f"))
        functions.push_back({"AVX-512", [](const double* p, double* s, double* c, unsigned n) {
                                 // The returned number must equal n for every count tried,
                                 // including those that are not a multiple of the eight doubles in
                                 // an AVX-512 register.
                                 QCOMPARE(ReducedSinesAvx512(p, 1.0, s, c, n), n);
                             }});
    if (__builtin_cpu_supports("avx"))
        functions.push_back({"AVX", [](const double* p, double* s, double* c, unsigned n) {
                                 QCOMPARE(ReducedSinesAvx(p, 1.0, s, c, n), n);
                             }});
#endif
    return functions;
}

void TestEngine::reducedSines()
{
    QFETCH(double, theta);
    QFETCH(double, sine);
    const double phi = ReducePhase(theta);
    // NaN in the table stands for a sine that can't be written down exactly. It is then taken from
    // the standard library at the reduced phase, not at theta, since theta itself belongs to a
    // slightly different period, that of the exact 2 pi.
    const double expectedSine = std::isnan(sine) ? std::sin(phi) : sine;
    const double expectedCosine = std::cos(phi);
    // Every position of a whole vector and of a last one that is not whole,
    // for counts that end on a vector and inside one, taken apart and in
    // place.
    for (const auto& [name, function] : SinesFunctions()) {
        // A vector holds 4 doubles with AVX and 8 with AVX-512. Counts 4 and 8 end on a vector, 1
        // and 3 never fill one, 7 is one short of eight, and 19 leaves 3 over for both widths.
        for (unsigned count : {1u, 3u, 4u, 7u, 8u, 19u}) {
            for (unsigned at = 0; at < count; ++at) {
                // All other phases are 1.0, so a value that ends up in a neighbour's place can be
                // told from the one under test.
                std::vector<double> phases(count, 1.0);
                phases[at] = theta;
                std::vector<double> sines(count), cosines(count);
                function(phases.data(), sines.data(), cosines.data(), count);
                // The second call writes the sines over their own phases and asks for no cosines.
                // It must come after the first, which still needs the phases, and its result must
                // match the first bit for bit.
                function(phases.data(), phases.data(), nullptr, count);
                const QByteArray where = QByteArray(name) + " count " + QByteArray::number(count) + " at "
                                         + QByteArray::number(at);
                QVERIFY2(SameBits(phases[at], sines[at]), where);
                if (std::isnan(sine)) {
                    QVERIFY2(UlpsApart(sines[at], expectedSine) <= 2.0, where + " " + Show(sines[at]));
                } else {
                    QVERIFY2(sines[at] == expectedSine, where + " " + Show(sines[at]));
                }
                QVERIFY2(UlpsApart(cosines[at], expectedCosine) <= 2.0, where + " " + Show(cosines[at]));
                // The neighbours have to keep the sine of 1. A special phase that spoils the rest
                // of its vector is caught here, not at its own position.
                for (unsigned other = 0; other < count; ++other)
                    QVERIFY2(other == at || UlpsApart(sines[other], std::sin(1.0)) <= 2.0, where);
            }
        }
    }
}

void TestEngine::reducedSinesOfNonFinitePhases()
{
    // The single finite phase sits at index 4, among non-finite ones in the same vector for both
    // widths. Ten entries leave two over after a vector of eight or two of four, so the last,
    // partial vector meets NaN and infinity too.
    const double phases[] = {NaN, Inf, -Inf, NaN, 1.0, Inf, NaN, -Inf, NaN, Inf};
    constexpr unsigned count = std::size(phases);
    double sines[count];
    double cosines[count];
    ReducedSines(phases, 1.0, sines, cosines, count);
    for (unsigned i = 0; i < count; ++i) {
        if (i == 4)
            continue;
        QVERIFY2(std::isnan(sines[i]) && std::isnan(cosines[i]), QByteArray::number(i));
    }
    QVERIFY(UlpsApart(sines[4], std::sin(1.0)) <= 2.0);
    ReducedSines(phases, 1.0, sines, nullptr, 0);  // nothing to do, nothing written
}

// --- time base and pulse train ---------------------------------------------

void TestEngine::sampleCount_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<double>("fp");
    QTest::addColumn<double>("simTime");
    QTest::addColumn<unsigned>("count");
    QTest::addColumn<double>("xFullScale");
    // 0.02 s * 1500 Hz * 25 + 1 = 751. The closing sample is the one that completes the last
    // carrier period.
    QTest::newRow("defaults") << "10101010" << 1500.0 << 0.02 << 751u << 190.63435551884322;
    QTest::newRow("two bits of 25 samples") << "10" << 1000.0 << 0.002 << 51u << 12.9458750086032;
    // The expected scale comes from the function under test, so for this row only the sample count
    // of 26 is really checked.
    QTest::newRow("one bit") << "1" << 1000.0 << 0.001 << 26u << XFullScale(26);
    // Uncut, this run would have 150 periods and 3751 samples. The next row, with an enormous
    // product of frequency and time, must give the same 3000, so the limit has to hold before the
    // number is turned into an integer.
    QTest::newRow("cut at 3000") << "10101010" << 1500.0 << 0.1 << 3000u << 761.5220593296001;
    QTest::newRow("far past the cut") << "10" << 1e9 << 1000.0 << 3000u << 761.5220593296001;
    // Without bits there is nothing to sample: the count is 0 although time and frequency are
    // valid, and the scale of zero samples is 0.
    QTest::newRow("empty sequence") << "" << 1500.0 << 0.02 << 0u << 0.0;
}

void TestEngine::sampleCount()
{
    QFETCH(QString, sequence);
    QFETCH(double, fp);
    QFETCH(double, simTime);
    QFETCH(unsigned, count);
    QFETCH(double, xFullScale);
    // The functions take the carrier period, not the frequency. It is formed as 1.0 / fp
    // everywhere in these tests, so that the same rounded value reaches each of them.
    QCOMPARE(CountSamples(sequence, simTime, 1.0 / fp), count);
    QVERIFY2(SameBits(XFullScale(count), xFullScale), Show(XFullScale(count)));
}

void TestEngine::timeAxisIsAccumulated()
{
    // 750 additions of the step, not 750 * step (188.49555924).
    const KernelRun run = Run(Defaults());
    QCOMPARE(run.modulating.x.size(), std::size_t(751));
    QVERIFY2(SameBits(run.modulating.x.back(), 188.49555923999765), Show(run.modulating.x.back()));
    QCOMPARE(run.carrier.x, run.modulating.x);
    QCOMPARE(run.modulated.x, run.modulating.x);
    // Past the samples added up in advance the additions go on.
    std::vector<double> t(MAX_SAMPLES + 3);
    FillTimeAxis(t.data(), unsigned(t.size()));
    double sum = 0.0;
    // The sum is compared first and increased afterwards, so sample 0 must be exactly 0. The bits
    // are compared because an axis made by multiplying would differ only in the last digits.
    for (std::size_t j = 0; j < t.size(); ++j, sum = sum + SAMPLE_STEP)
        QVERIFY2(SameBits(t[j], sum), QByteArray::number(qulonglong(j)));
}

void TestEngine::pulseTrain_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<double>("fp");
    QTest::addColumn<double>("simTime");
    QTest::addColumn<QList<int>>("bitStarts");  // first samples of bits 1, 2, ...
    // Samples 375 and 750 lie exactly on clock boundaries and open their bit.
    QTest::newRow("defaults") << "10101010" << 1500.0 << 0.02
                              << QList<int>{94, 188, 282, 375, 469, 563, 657, 750};
    // The list may hold as many entries as there are bits: the last one, sample 50 here, opens the
    // period after the final bit.
    QTest::newRow("two bits of 25 samples") << "10" << 1000.0 << 0.002 << QList<int>{25, 50};
    QTest::newRow("one bit") << "1" << 1000.0 << 0.001 << QList<int>{25};
    // A bit lasts 18.75 periods or 468.75 samples, so the first starts are the multiples of that
    // rounded up: 469, 938, 1407. The seventh would be 3282, past the 3000 samples of the cut run.
    QTest::newRow("cut inside bit 6") << "10101010" << 1500.0 << 0.1
                                      << QList<int>{469, 938, 1407, 1875, 2344, 2813};
    // One carrier period per bit: sample 175 reduces to a phase of exactly 0,
    // whose sine 0 opens nothing, so bit 7 starts one sample late.
    QTest::newRow("zero phase on a boundary") << "1000111110000" << 933.28232008349846 << 0.013929332764856108
                                              << QList<int>{25, 50, 75, 100, 125, 150, 176, 200, 225, 250,
                                                            275, 300, 325};
}

void TestEngine::pulseTrain()
{
    QFETCH(QString, sequence);
    QFETCH(double, fp);
    QFETCH(double, simTime);
    QFETCH(QList<int>, bitStarts);
    const KernelRun run = Run(Record(sequence, fp, simTime));
    const unsigned count = unsigned(run.modulating.y.size());
    // The clock is checked alone before the levels, so a failure here points at the boundaries and
    // one below at the mapping of bits to levels.
    QCOMPARE(BitStarts(Record(sequence, fp, simTime), count), bitStarts);

    // Counts the boundaries passed so far. In the default run it reaches 8 at sample 750, one more
    // than the last index, and the limit in the level lookup brings it back to bit 7.
    qsizetype bit = 0;
    for (unsigned j = 0; j < count; ++j) {
        if (bit < bitStarts.size() && int(j) == bitStarts[bit])
            ++bit;
        // The sample opening the period after the last bit repeats that bit.
        const double level = sequence[std::min(bit, sequence.size() - 1)] == u'1' ? 1.0 : 0.0;
        QVERIFY2(run.modulating.y[j] == level, QByteArray::number(j));
    }
}

void TestEngine::writesExactlyCount_data()
{
    QTest::addColumn<QString>("kernel");
    QTest::addColumn<unsigned>("count");
    // The names only select a branch in writesExactlyCount, and its last branch takes whatever is
    // left, which is qam16. A kernel added here needs a branch of its own there.
    for (const char* kernel : {"pulse", "carrier", "ask", "cpfsk", "psk", "dpsk", "qam4", "qam16"}) {
        QTest::addRow("%s, full train", kernel) << QString::fromLatin1(kernel) << 751u;
        QTest::addRow("%s, cut short", kernel) << QString::fromLatin1(kernel) << 10u;
        QTest::addRow("%s, longer than the train", kernel) << QString::fromLatin1(kernel) << 800u;
        QTest::addRow("%s, nothing", kernel) << QString::fromLatin1(kernel) << 0u;
        // The sum has to be unsigned like the column, since Qt Test stops when a value's type
        // differs from the type its column was declared with.
        QTest::addRow("%s, past the stored time axis", kernel) << QString::fromLatin1(kernel) << MAX_SAMPLES + 5;
    }
}

void TestEngine::writesExactlyCount()
{
    QFETCH(QString, kernel);
    QFETCH(unsigned, count);
    // No kernel can produce this value: the time axis starts at 0 and rises, and the curves of
    // this record stay within a few units of 0. An element that still holds it was not written.
    constexpr double sentinel = -12345.0;
    constexpr unsigned guard = 4;
    // Only KeyFrequency gets a record of another scheme than ASK. The other kernels are called
    // directly, so they must do their work without the record's scheme naming them.
    const ModParams p = Defaults(kernel == "cpfsk" ? SCHEME_CPFSK : SCHEME_ASK);
    const double period = 1.0 / p.carrierFrequency;
    // The keying kernels read their levels from here. A train of ones is enough, since this test
    // looks at which elements are written and not at their values.
    std::vector<double> levels(count + guard, 1.0);
    std::vector<double> x(count + guard, sentinel);
    std::vector<double> y(count + guard, sentinel);

    if (kernel == "pulse")
        FillPulseLevels(p.sequence, p.simTime, period, x.data(), y.data(), count);
    else if (kernel == "carrier")
        FillCarrier(p, period, x.data(), y.data(), count);
    else if (kernel == "ask")
        KeyAmplitude(p, period, levels.data(), x.data(), y.data(), count);
    else if (kernel == "cpfsk")
        KeyFrequency(p, period, levels.data(), x.data(), y.data(), count);
    else if (kernel == "psk")
        BuildPsk(p, period, levels.data(), x.data(), y.data(), count);
    else if (kernel == "dpsk")
        BuildDpsk(p, period, x.data(), y.data(), count);
    else if (kernel == "qam4")
        SynthesizeQam(MapQam4(p.sequence), p, period, x.data(), y.data(), count);
    else
        SynthesizeQam(MapQam16(p.sequence), p, period, x.data(), y.data(), count);

    // Every kernel writes the accumulated time axis, past the stored one too.
    std::vector<double> axis(count);
    FillTimeAxis(axis.data(), count);
    for (unsigned j = 0; j < count; ++j) {
        // Finds gaps inside the range. The loop after this one finds writes past its end, in the
        // four guard elements.
        QVERIFY2(x[j] != sentinel && y[j] != sentinel, QByteArray::number(j));
        QVERIFY2(SameBits(x[j], axis[j]), QByteArray::number(j));
        QVERIFY(std::isfinite(y[j]));
    }
    // With a count of 0 this loop is the whole test: both arrays must be untouched.
    for (unsigned j = count; j < count + guard; ++j)
        QVERIFY2(x[j] == sentinel && y[j] == sentinel, QByteArray::number(j));
}

// The bit clock passes over stretches of one sign without looking at each
// sample; the oracle's clock looks at every one. Alternating bits show every
// boundary in the levels. Some records put whole numbers of carrier periods
// into a bit, so that samples fall on the zeros of the clock's sine.
void TestEngine::pulseTrainMatchesOracle()
{
    // The seed is fixed, so record numbers in a failure message lead to the same input on every
    // run with the same standard library.
    std::mt19937_64 random(977);
    auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    for (int record = 0; record < 5000; ++record) {
        ModParams p;
        const int length = std::uniform_int_distribution<int>(1, 64)(random);
        // Even records alternate from 1, odd ones are random. In a random sequence two equal
        // neighbours hide the boundary between them, which is why half the records avoid them.
        for (int j = 0; j < length; ++j)
            p.sequence += record % 2 == 0 ? (j % 2 ? u'0' : u'1') : (random() % 2 ? u'1' : u'0');
        // Drawn evenly in the logarithm, so each power of ten between 0.5 Hz and 1 GHz gets about
        // the same number of records; an even draw of the frequency itself would hardly ever fall
        // below 1 MHz.
        p.carrierFrequency = std::exp(uniform(std::log(0.5), std::log(1e9)));
        // The last entry changes with the record and may end in a half. Record 19 gives 0.5 * 21 =
        // 10.5 periods, or 262.5 samples a bit, so every second boundary falls on a sample.
        const double wholePeriods[] = {1.0, 2.0, 3.0, 4.0, 0.5 * double(record % 80 + 2)};
        const double periodsPerBit = record % 3 == 0 ? uniform(1.0, 200.0) : wholePeriods[record % 5];
        p.simTime = double(length) * periodsPerBit / p.carrierFrequency;
        // Multiplying and dividing can leave the bit a rounding error shorter than one carrier
        // period. The next larger time restores the rule that a bit lasts at least one period.
        if (p.simTime / double(length) < 1.0 / p.carrierFrequency)
            p.simTime = std::nextafter(p.simTime, Inf);
        const oracle::Run expected = oracle::PulseTrain(p);
        const unsigned n = CountSamples(p.sequence, p.simTime, 1.0 / p.carrierFrequency);
        std::vector<double> x(n), y(n);
        FillPulseLevels(p.sequence, p.simTime, 1.0 / p.carrierFrequency, x.data(), y.data(), n);
        // Everything is compared exactly, the time axis included. Both sides add up the same
        // steps, so no tolerance is needed.
        if (n == expected.x.size() && x == expected.x && y == expected.modulating)
            continue;
        // The form with four iterators stops at the shorter of two unequal lengths. If the levels
        // agree as far as they go, the number reported is the length of the shorter one, and the
        // cause is the count or the time axis.
        const auto differs = std::mismatch(y.begin(), y.end(), expected.modulating.begin(), expected.modulating.end());
        QFAIL("record " + QByteArray::number(record) + " " + p.sequence.toLatin1() + " fp " + Show(p.carrierFrequency)
              + " T " + Show(p.simTime) + ": " + QByteArray::number(n) + " samples, expected "
              + QByteArray::number(qulonglong(expected.x.size())) + "; levels differ from sample "
              + QByteArray::number(qlonglong(differs.first - y.begin())));
    }
}

// --- carrier ---------------------------------------------------------------

void TestEngine::carrier_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("sample 0") << 0 << 0.0 << 0.0;
    QTest::newRow("sample 1") << 1 << 0.248689887 << 1e-9;
    QTest::newRow("sample 6") << 6 << 0.998026728 << 1e-9;
    QTest::newRow("sample 12") << 12 << 0.125333233 << 1e-9;
    // The 25 steps are added one by one, so the phase may miss the period by a rounding error and
    // the sine need not be exactly 0. Sample 0 has no such sum behind it and allows no error.
    QTest::newRow("sample 25, one period") << 25 << 0.0 << 1e-14;
    QTest::newRow("sample 26") << 26 << 0.248689887 << 1e-9;
}

void TestEngine::carrier()
{
    QFETCH(int, index);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const KernelRun run = Run(Defaults());
    // The index must leave room for the 25 samples read ahead below; the largest one here, 26,
    // needs sample 51 of 751.
    const double sample = run.carrier.y[std::size_t(index)];
    QVERIFY2(std::abs(sample - expected) <= tolerance, Show(sample));
    // The carrier repeats every 25 samples to 12 digits, whatever fp is.
    QVERIFY(std::abs(run.carrier.y[std::size_t(index) + 25] - sample) < 1e-12);
}

// --- amplitude keying ------------------------------------------------------

void TestEngine::amplitudeKeying_data()
{
    // Sequence 10 at 1000 Hz over 0.002 s with A = 2: bit 1 on samples 0..24.
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    for (ModScheme scheme : {SCHEME_ASK, SCHEME_OOK}) {
        const char* name = scheme == SCHEME_ASK ? "ASK" : "OOK";
        // 2 * 0.248689887: a bit 1 passes the carrier at full amplitude for both schemes, so they
        // share these rows.
        QTest::addRow("%s sample 1", name) << scheme << 1 << 0.497379774 << 1e-9;
        QTest::addRow("%s sample 6", name) << scheme << 6 << 1.996053457 << 1e-9;
        QTest::addRow("%s sample 24", name) << scheme << 24 << -0.497379773 << 1e-9;
        QTest::addRow("%s sample 25", name) << scheme << 25 << 0.0 << 1e-14;
    }
    // For a bit 0, ASK keeps half the amplitude: 2 * 0.5 * 0.248689887. With A = 2 the result
    // happens to equal the bare sine.
    QTest::newRow("ASK sample 26, half amplitude") << SCHEME_ASK << 26 << 0.248689887 << 1e-9;
    QTest::newRow("ASK sample 31") << SCHEME_ASK << 31 << 0.998026728 << 1e-9;
    QTest::newRow("ASK last sample") << SCHEME_ASK << 50 << 0.0 << 1e-13;
    // Silence is exactly 0, with no tolerance: the level multiplies the carrier by 0, so no
    // rounding error can be left.
    QTest::newRow("OOK sample 26 silent") << SCHEME_OOK << 26 << 0.0 << 0.0;
    QTest::newRow("OOK sample 31 silent") << SCHEME_OOK << 31 << 0.0 << 0.0;
    QTest::newRow("OOK last sample silent") << SCHEME_OOK << 50 << 0.0 << 0.0;
}

void TestEngine::amplitudeKeying()
{
    QFETCH(ModScheme, scheme);
    QFETCH(int, index);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const KernelRun run = Run(Record(QStringLiteral("10"), 1000.0, 0.002, scheme, 2.0));
    QCOMPARE(run.modulated.y.size(), std::size_t(51));
    const double sample = run.modulated.y[std::size_t(index)];
    QVERIFY2(std::abs(sample - expected) <= tolerance, Show(sample));
}

void TestEngine::askDefaults()
{
    const KernelRun run = Run(Defaults(SCHEME_ASK));
    QCOMPARE(run.modulated.y.size(), std::size_t(751));
    const auto largest = std::max_element(run.modulated.y.begin(), run.modulated.y.end());
    QVERIFY2(std::abs(*largest - 0.998026728) < 1e-9, Show(*largest));
    // The peak must lie on a bit 1. A bit 0 reaches only about 0.499, so a largest value found
    // there would mean that the levels are swapped.
    QCOMPARE(run.modulating.y[std::size_t(largest - run.modulated.y.begin())], 1.0);
    // Sample 94 opens the first bit 0. It lies 19 samples into a carrier period, where the sine is
    // -0.998026728, and half of that is expected.
    QVERIFY2(std::abs(run.modulated.y[94] - -0.499013364) < 1e-9, Show(run.modulated.y[94]));
}

void TestEngine::ookOfZerosIsSilent()
{
    const KernelRun run = Run(Record(QStringLiteral("0000"), 1500.0, 0.02, SCHEME_OOK));
    QVERIFY(std::all_of(run.modulated.y.begin(), run.modulated.y.end(),
                        [](double v) { return v == 0.0; }));
    // Shows that the silence comes from the keying and not from a carrier that was never computed.
    QVERIFY(*std::max_element(run.carrier.y.begin(), run.carrier.y.end()) > 0.99);
}

// --- frequency keying ------------------------------------------------------

void TestEngine::frequencyKeying_data()
{
    // 1000 Hz, deviation 500 Hz: bit 1 at 1500 Hz, bit 0 at 500 Hz.
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // The two schemes differ only after the first boundary, so the samples of the first bit are
    // the same: sample 1 is sin(1.5 * 0.2513274) = 0.368124553.
    for (ModScheme scheme : {SCHEME_FSK, SCHEME_CPFSK}) {
        const char* name = scheme == SCHEME_FSK ? "FSK" : "CPFSK";
        QTest::addRow("%s 10 sample 1", name) << scheme << "10" << 1 << 0.368124553 << 1e-9;
        QTest::addRow("%s 10 sample 23", name) << scheme << "10" << 23 << 0.684547106 << 1e-9;
        QTest::addRow("%s 10 sample 24", name) << scheme << "10" << 24 << 0.368124552 << 1e-9;
    }
    // FSK takes the phase from the time alone. Sample 25 is sin(0.5 * 6.283185308), about 0,
    // although sample 24 was at 0.368: the curve breaks at the boundary.
    QTest::newRow("FSK 10 sample 25 jumps") << SCHEME_FSK << "10" << 25 << 0.0 << 1e-9;
    QTest::newRow("FSK 10 sample 26") << SCHEME_FSK << "10" << 26 << -0.125333234 << 1e-9;
    // CPFSK adds the offset 6.0318579 to the same half phase of 3.1415927. The sum is 9.1734506,
    // only half a sample step beyond the 9.0477868 of sample 24, so the curve goes on without a
    // break.
    QTest::newRow("CPFSK 10 sample 25") << SCHEME_CPFSK << "10" << 25 << 0.248689887 << 1e-9;
    QTest::newRow("CPFSK 10 sample 26") << SCHEME_CPFSK << "10" << 26 << 0.125333233 << 1e-9;
    QTest::newRow("CPFSK 1001 sample 75") << SCHEME_CPFSK << "1001" << 75 << 0.0 << 1e-9;
    QTest::newRow("CPFSK 1001 sample 76") << SCHEME_CPFSK << "1001" << 76 << -0.368124553 << 1e-9;
}

void TestEngine::frequencyKeying()
{
    QFETCH(ModScheme, scheme);
    QFETCH(QString, sequence);
    QFETCH(int, index);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    // One millisecond per bit at 1000 Hz is one carrier period, which puts every boundary on a
    // multiple of 25 samples.
    const double simTime = 0.001 * double(sequence.size());
    const KernelRun run = Run(Record(sequence, 1000.0, simTime, scheme));
    QCOMPARE(run.modulated.y.size(), std::size_t(25 * sequence.size() + 1));
    const double sample = run.modulated.y[std::size_t(index)];
    QVERIFY2(std::abs(sample - expected) <= tolerance, Show(sample));
}

void TestEngine::cpfskOffsetsHoldPerBit_data()
{
    // Phase offset of each bit of a CPFSK run at 1000 Hz, deviation 500 Hz,
    // 25 samples per bit: after a 1 -> 0 boundary it grows by the t of the
    // bit's last sample, after 0 -> 1 it shrinks by it, 0 -> 0 keeps it.
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QList<double>>("offsets");
    const double t24 = 6.031857896;
    const double t74 = 18.59822851168;
    // At the last sample of the bit 1 the phase is 1.5 * t24. The slower bit reaches only 0.5 *
    // t24 there, so the missing 1.0 * t24 becomes its offset. The factor is 1 because the two
    // frequencies differ by exactly the carrier's 1000 Hz.
    QTest::newRow("10") << "10" << QList<double>{0.0, t24};
    QTest::newRow("1001") << "1001" << QList<double>{0.0, t24, t24, t24 - t74};
    QTest::newRow("1111 never moves") << "1111" << QList<double>{0.0, 0.0, 0.0, 0.0};
}

void TestEngine::cpfskOffsetsHoldPerBit()
{
    QFETCH(QString, sequence);
    QFETCH(QList<double>, offsets);
    const KernelRun run = Run(Record(sequence, 1000.0, 0.001 * double(sequence.size()), SCHEME_CPFSK));
    for (std::size_t j = 0; j < run.modulated.y.size(); ++j) {
        // Whole division gives the bit of a sample; the closing sample, 50 for two bits, would
        // give bit 2 and is counted with the last one.
        const qsizetype bit = std::min(qsizetype(j / 25), sequence.size() - 1);
        const double f = sequence[bit] == u'1' ? 1500.0 : 500.0;
        const double tau = double(j) * SAMPLE_STEP / 1000.0;
        // The phase is built from real frequencies and seconds and is not reduced, so this is a
        // second way to the same curve. The 1e-8 leaves room for the rounded offsets and for the
        // kernel's ten-digit period.
        const double expected = std::sin(f * tau + offsets[bit]);
        QVERIFY2(std::abs(run.modulated.y[j] - expected) < 1e-8, QByteArray::number(qulonglong(j)));
    }
}

void TestEngine::zeroDeviationGivesCarrier_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("FSK") << SCHEME_FSK << "10110100";
    QTest::newRow("CPFSK") << SCHEME_CPFSK << "10110100";
    QTest::newRow("CPFSK defaults") << SCHEME_CPFSK << "10101010";
}

void TestEngine::zeroDeviationGivesCarrier()
{
    QFETCH(ModScheme, scheme);
    QFETCH(QString, sequence);
    ModParams p = Record(sequence, 1500.0, 0.02, scheme);
    // Both bits now have the carrier's own frequency. CPFSK must then keep its offset at 0 across
    // boundaries, or the curve would drift away from the carrier.
    p.deviation = 0.0;
    const KernelRun run = Run(p);
    QVERIFY2(MaxDifference(run.modulated.y, run.carrier.y) <= RoundingBound(run),
             Show(MaxDifference(run.modulated.y, run.carrier.y)));
}

// --- phase keying ----------------------------------------------------------

void TestEngine::differentialSequence_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("differential");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("single 0") << "0" << "0";
    QTest::newRow("single 1") << "1" << "1";
    // The first bit is copied, and each later one is the exclusive or of the previous output and
    // the current input: 1, 1^0 = 1, 1^1 = 0, 0^1 = 1.
    QTest::newRow("1011") << "1011" << "1101";
    QTest::newRow("1111") << "1111" << "1010";
    QTest::newRow("zeros after a 1") << "1000" << "1111";
    QTest::newRow("0110") << "0110" << "0100";
}

void TestEngine::differentialSequence()
{
    QFETCH(QString, sequence);
    QFETCH(QString, differential);
    QCOMPARE(DifferentialSequence(sequence), differential);
}

void TestEngine::phaseKeying_data()
{
    // 1000 Hz, four bits of 25 samples.
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<double>("shiftDegrees");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // The expected values depend on the constant for degrees: a half turn is about 2.7e-8 short of
    // pi, which gives -0.248689861 where an exact pi would give -0.248689887. The tolerance of
    // 1e-9 notices a more precise constant.
    QTest::newRow("PSK 1011 bit 0") << SCHEME_PSK << "1011" << 180.0 << 1 << -0.248689861 << 1e-9;
    QTest::newRow("PSK 1011 bit 1") << SCHEME_PSK << "1011" << 180.0 << 26 << 0.248689887 << 1e-9;
    QTest::newRow("PSK 1011 bit 2") << SCHEME_PSK << "1011" << 180.0 << 51 << -0.248689861 << 1e-9;
    QTest::newRow("PSK 1011 bit 3") << SCHEME_PSK << "1011" << 180.0 << 76 << -0.248689861 << 1e-9;
    QTest::newRow("DPSK 1011 bit 0") << SCHEME_DPSK << "1011" << 180.0 << 1 << 0.248689887 << 1e-9;
    QTest::newRow("DPSK 1011 bit 1") << SCHEME_DPSK << "1011" << 180.0 << 26 << 0.248689887 << 1e-9;
    QTest::newRow("DPSK 1011 bit 2") << SCHEME_DPSK << "1011" << 180.0 << 51 << -0.248689861 << 1e-9;
    // Two half turns have added up here, so the sign is that of the carrier again but the
    // shortfall is doubled: 0.248689835.
    QTest::newRow("DPSK 1011 bit 3") << SCHEME_DPSK << "1011" << 180.0 << 76 << 0.248689835 << 1e-9;
    // Each 1 after the first bit adds another 90 degrees. On the first sample of a bit the
    // carrier's own phase is about 0, so the sample shows the sum alone: 1, 0 and -1 for 90, 180
    // and 270 degrees.
    QTest::newRow("DPSK 1111 quarter turn") << SCHEME_DPSK << "1111" << 90.0 << 25 << 1.0 << 1e-9;
    // Near a half turn the sine follows an error in the angle one to one, so the short constant
    // shows and the tolerance is wider. At the quarter turns the sine is flat and 1e-9 is enough.
    QTest::newRow("DPSK 1111 half turn") << SCHEME_DPSK << "1111" << 90.0 << 50 << 0.0 << 1e-7;
    QTest::newRow("DPSK 1111 three quarters") << SCHEME_DPSK << "1111" << 90.0 << 75 << -1.0 << 1e-9;
}

void TestEngine::phaseKeying()
{
    QFETCH(ModScheme, scheme);
    QFETCH(QString, sequence);
    QFETCH(double, shiftDegrees);
    QFETCH(int, index);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    ModParams p = Record(sequence, 1000.0, 0.004, scheme);
    p.phaseShift = shiftDegrees * RAD_PER_DEG;
    const KernelRun run = Run(p);
    QCOMPARE(run.modulated.y.size(), std::size_t(101));
    const double sample = run.modulated.y[std::size_t(index)];
    QVERIFY2(std::abs(sample - expected) <= tolerance, Show(sample));
}

void TestEngine::phaseKeyingGivesCarrier_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("PSK of zeros") << SCHEME_PSK << "0000";
    // The first bit is the reference and is never shifted, even when it is a 1. Zeros after it
    // keep its phase, so 1000 gives the plain carrier as well.
    QTest::newRow("DPSK of one 1") << SCHEME_DPSK << "1";
    QTest::newRow("DPSK of one 0") << SCHEME_DPSK << "0";
    QTest::newRow("DPSK, zeros after a 1") << SCHEME_DPSK << "1000";
    QTest::newRow("DPSK of zeros") << SCHEME_DPSK << "0000";
}

void TestEngine::phaseKeyingGivesCarrier()
{
    QFETCH(ModScheme, scheme);
    QFETCH(QString, sequence);
    const KernelRun run = Run(Record(sequence, 1000.0, 0.001 * double(sequence.size()), scheme));
    QVERIFY2(MaxDifference(run.modulated.y, run.carrier.y) <= RoundingBound(run),
             Show(MaxDifference(run.modulated.y, run.carrier.y)));
}

// --- QAM -------------------------------------------------------------------

void TestEngine::qamMapping_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<double>("inPhase");
    QTest::addColumn<double>("quadrature");
    const double third = 0.3333333333333333;
    QTest::newRow("4: 00") << SCHEME_QAM4 << "00" << 1.0 << 1.0;
    QTest::newRow("4: 01") << SCHEME_QAM4 << "01" << 1.0 << -1.0;
    QTest::newRow("4: 10") << SCHEME_QAM4 << "10" << -1.0 << 1.0;
    QTest::newRow("4: 11") << SCHEME_QAM4 << "11" << -1.0 << -1.0;
    const struct {
        const char* bits;
        double i;
        double q;
    } table16[] = {
        {"0000", -third, -third}, {"0001", -third, -1.0}, {"0010", -1.0, -third}, {"0011", -1.0, -1.0},
        {"0100", -third, third},  {"0101", -1.0, third},  {"0110", -third, 1.0},  {"0111", -1.0, 1.0},
        {"1000", third, -third},  {"1001", 1.0, -third},  {"1010", third, -1.0},  {"1011", 1.0, -1.0},
        {"1100", third, third},   {"1101", third, 1.0},   {"1110", 1.0, third},   {"1111", 1.0, 1.0},
    };
    for (const auto& row : table16)
        QTest::addRow("16: %s", row.bits) << SCHEME_QAM16 << QString::fromLatin1(row.bits) << row.i << row.q;
}

void TestEngine::qamMapping()
{
    QFETCH(ModScheme, scheme);
    QFETCH(QString, bits);
    QFETCH(double, inPhase);
    QFETCH(double, quadrature);
    // The symbol is placed second, after one of another value, and followed by
    // a partial symbol that must not be read.
    const QString first = scheme == SCHEME_QAM4 ? QStringLiteral("01") : QStringLiteral("0101");
    const QString sequence = first + bits + QStringLiteral("1");
    // The extra bit makes 5 or 9 bits, so rounding the number of symbols up instead of down would
    // show as a size of 3.
    const QamSymbols symbols = scheme == SCHEME_QAM4 ? MapQam4(sequence) : MapQam16(sequence);
    QCOMPARE(symbols.inPhase.size(), std::size_t(2));
    QCOMPARE(symbols.quadrature.size(), std::size_t(2));
    QVERIFY(SameBits(symbols.inPhase[1], inPhase));
    QVERIFY(SameBits(symbols.quadrature[1], quadrature));
}

void TestEngine::qamLayout_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<double>("fp");
    QTest::addColumn<double>("simTime");
    QTest::addColumn<QList<int>>("symbolStarts");
    QTest::addColumn<QList<double>>("inPhase");  // each symbol's first sample
    QTest::addColumn<int>("zeroFrom");
    QTest::addColumn<double>("yScale");  // NaN: not checked
    const double third = 1.0 / 3.0;
    // A symbol lasts as long as one bit, not as long as the bits it carries. Two symbols fill
    // samples 0 to 49, and the other half of the 101 samples stays at 0. The scale is 2.1 times
    // the peak that qamSamples expects.
    QTest::newRow("4-QAM 1011") << SCHEME_QAM4 << "1011" << 1000.0 << 0.004 << QList<int>{0, 25}
                                << QList<double>{-1.0, -1.0} << 50 << 2.9683830400443942;
    QTest::newRow("16-QAM 01101001") << SCHEME_QAM16 << "01101001" << 1000.0 << 0.008
                                     << QList<int>{0, 25} << QList<double>{-third, 1.0} << 50
                                     << 2.2135305802933147;
    QTest::newRow("4-QAM defaults") << SCHEME_QAM4 << "10101010" << 1500.0 << 0.02
                                    << QList<int>{0, 94, 188, 282} << QList<double>{-1.0, -1.0, -1.0, -1.0}
                                    << 375 << NaN;
    QTest::newRow("16-QAM defaults") << SCHEME_QAM16 << "10101010" << 1500.0 << 0.02
                                     << QList<int>{0, 94} << QList<double>{third, third} << 188 << NaN;
}

void TestEngine::qamLayout()
{
    QFETCH(ModScheme, scheme);
    QFETCH(QString, sequence);
    QFETCH(double, fp);
    QFETCH(double, simTime);
    QFETCH(QList<int>, symbolStarts);
    QFETCH(QList<double>, inPhase);
    QFETCH(int, zeroFrom);
    QFETCH(double, yScale);
    const KernelRun run = Run(Record(sequence, fp, simTime, scheme));
    const std::vector<double>& y = run.modulated.y;
    QCOMPARE(y.size(), run.modulating.y.size());
    QCOMPARE(run.modulated.x, run.modulating.x);
    // The carrier phase restarts on each symbol, so its first sample is I.
    for (qsizetype k = 0; k < symbolStarts.size(); ++k) {
        // The match is exact because cos(0) is 1 and sin(0) is 0. A phase that ran on from the
        // previous symbol would spoil it, most clearly where a symbol starts inside a carrier
        // period, as at sample 94.
        const double first = y[std::size_t(symbolStarts[k])];
        QVERIFY2(SameBits(first, inPhase[k]), Show(first));
    }
    // The last sample of the last symbol must still carry signal, so the silence can't begin a
    // sample early.
    QVERIFY(y[std::size_t(zeroFrom) - 1] != 0.0);
    for (std::size_t j = std::size_t(zeroFrom); j < y.size(); ++j)
        QVERIFY2(y[j] == 0.0, QByteArray::number(qulonglong(j)));
    if (!std::isnan(yScale))
        QVERIFY2(std::abs(run.modulatedYScale - yScale) <= 1e-15 * yScale, Show(run.modulatedYScale));
}

void TestEngine::qamSamples_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");
    // The symbol 10 has I = -1 and Q = 1. Nine steps give a phase of 2.2619, and I * cos + Q * sin
    // = 0.6374 + 0.7705 = 1.4079.
    QTest::newRow("sample 9") << 9 << 1.407937233;
    QTest::newRow("sample 22") << 22 << -1.413515733;
    // Three samples into the second symbol, 11. Counted from the start of the run the phase would
    // be the same here, since a bit is one whole carrier period.
    QTest::newRow("sample 28") << 28 << -1.413515733;
}

void TestEngine::qamSamples()
{
    QFETCH(int, index);
    QFETCH(double, expected);
    const ModParams p = Record(QStringLiteral("1011"), 1000.0, 0.004, SCHEME_QAM4);
    std::vector<double> x(101);
    std::vector<double> y(101);
    const double period = 1.0 / p.carrierFrequency;
    // The returned peak is the largest magnitude, not the largest value: it comes from the
    // negative samples 22 and 28. It stays below the square root of 2 because no sample falls
    // exactly on the crest.
    const double peak = SynthesizeQam(MapQam4(p.sequence), p, period, x.data(), y.data(), 101);
    QVERIFY2(std::abs(y[std::size_t(index)] - expected) < 1e-9, Show(y[std::size_t(index)]));
    QVERIFY2(std::abs(peak - 1.4135157333544734) <= 1e-15 * peak, Show(peak));
}

void TestEngine::qamIgnoresAmplitude_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::newRow("4-QAM") << SCHEME_QAM4;
    QTest::newRow("16-QAM") << SCHEME_QAM16;
}

void TestEngine::qamIgnoresAmplitude()
{
    QFETCH(ModScheme, scheme);
    const KernelRun unit = Run(Record(QStringLiteral("01101001"), 1000.0, 0.008, scheme, 1.0));
    const KernelRun large = Run(Record(QStringLiteral("01101001"), 1000.0, 0.008, scheme, 7.5));
    QCOMPARE(large.modulated.y, unit.modulated.y);
    QVERIFY(SameBits(large.modulatedYScale, unit.modulatedYScale));
    // The carrier has to differ, or the equal QAM curves would prove nothing: the amplitude might
    // not have reached the kernels at all.
    QVERIFY(large.carrier.y != unit.carrier.y);
}

// --- properties over random valid records ----------------------------------

void TestEngine::randomValidRecords()
{
    std::mt19937 random(12345);
    const ModScheme schemes[] = {SCHEME_ASK, SCHEME_OOK, SCHEME_FSK, SCHEME_CPFSK,
                                 SCHEME_PSK, SCHEME_DPSK, SCHEME_QAM4, SCHEME_QAM16};
    auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    auto integer = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };

    for (int record = 0; record < 400; ++record) {
        const ModScheme scheme = schemes[record % 8];
        // Bits per symbol. The length is drawn as a multiple of it, so QAM records hold whole
        // symbols only and no sequence is longer than 16 bits.
        const int unit = scheme == SCHEME_QAM4 ? 2 : scheme == SCHEME_QAM16 ? 4 : 1;
        ModParams p;
        p.scheme = scheme;
        for (int j = integer(1, 16 / unit) * unit; j > 0; --j)
            p.sequence += integer(0, 1) ? u'1' : u'0';
        p.carrierFrequency = std::exp(uniform(std::log(1.0), std::log(1e6)));
        // Bits from exactly one carrier period up to eight; some records cut.
        const double periodsPerBit = record % 5 == 0 ? 1.0 : uniform(1.0, 8.0);
        p.simTime = double(p.sequence.size()) * periodsPerBit / p.carrierFrequency;
        // The same guard as in pulseTrainMatchesOracle: rounding must not make a bit shorter than
        // one carrier period.
        if (p.simTime / double(p.sequence.size()) < 1.0 / p.carrierFrequency)
            p.simTime = std::nextafter(p.simTime, Inf);
        p.carrierAmplitude = uniform(1e-3, 100.0);
        // Up to twice the carrier, so the frequency of a bit 0, carrier minus deviation, can also
        // become negative.
        p.deviation = uniform(0.0, 2.0 * p.carrierFrequency);
        p.phaseShift = uniform(0.0, 360.0) * RAD_PER_DEG;
        const QByteArray where = "record " + QByteArray::number(record) + " " + p.sequence.toLatin1() + " fp "
                                 + Show(p.carrierFrequency) + " T " + Show(p.simTime);

        const KernelRun run = Run(p);
        const unsigned count = unsigned(run.modulating.x.size());
        QVERIFY2(count == CountSamples(p.sequence, p.simTime, 1.0 / p.carrierFrequency), where);
        // Whether the closing sample still fits is decided by rounding, so the count may be off by
        // one. Near the limit the formula no longer holds, and the count must only lie close to
        // it.
        const double expectedCount = 25.0 * p.carrierFrequency * p.simTime + 1.0;
        if (expectedCount < MAX_SAMPLES - 2)
            QVERIFY2(std::abs(double(count) - expectedCount) <= 1.5, where);
        else
            QVERIFY2(count >= MAX_SAMPLES - 3, where);

        QVERIFY2(run.carrier.x == run.modulating.x && run.modulated.x == run.modulating.x, where);
        QVERIFY2(run.carrier.y.size() == count && run.modulated.y.size() == count, where);

        const bool qam = scheme == SCHEME_QAM4 || scheme == SCHEME_QAM16;
        const double bound = qam ? std::sqrt(2.0) + 1e-12 : p.carrierAmplitude;
        for (unsigned j = 0; j < count; ++j) {
            const double v = run.modulated.y[j];
            QVERIFY2(std::isfinite(v) && std::abs(v) <= bound, where + " sample " + QByteArray::number(j));
            QVERIFY2(run.modulating.y[j] == 0.0 || run.modulating.y[j] == 1.0, where);
        }

        // No clock period is skipped: a bit spans at least 25 samples, or 24
        // after one opened a sample late on a reduced phase of exactly 0.
        const QList<int> starts = BitStarts(p, count);
        for (qsizetype k = 0; k < starts.size(); ++k)
            QVERIFY2(starts[k] - (k > 0 ? starts[k - 1] : 0) >= 24, where);

        if (scheme == SCHEME_FSK || scheme == SCHEME_CPFSK) {
            ModParams other = p;
            other.scheme = scheme == SCHEME_FSK ? SCHEME_CPFSK : SCHEME_FSK;
            const KernelRun otherRun = Run(other);
            // Until the first boundary CPFSK has no offset yet, so both schemes must do the same
            // arithmetic and agree bit for bit. If no boundary falls inside the run, that holds
            // for all its samples.
            const std::size_t firstBitEnd = starts.isEmpty() ? count : std::size_t(starts.front());
            for (std::size_t j = 0; j < firstBitEnd; ++j)
                QVERIFY2(SameBits(run.modulated.y[j], otherRun.modulated.y[j]), where);
        }
    }
}

// Creates a main with a QCoreApplication only, so the tests run without a display. The class is
// declared in a source file, so its generated meta-object code has to be included after it.
QTEST_GUILESS_MAIN(TestEngine)
#include "test_engine.moc"
