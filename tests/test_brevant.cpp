/*
 * Checks a signal class, its harmonic analysis and the scope pane that draws it, using Qt Test.
 * The analysis is compared with plain sums or closed formulas, and the scale and trace functions
 * are called directly with tables of inputs and expected results. For whole panes a Pane record
 * goes through Feed into a CEditScope and RenderPane paints it into an image. MappingOf then
 * yields the value-to-pixel mapping of that image, so a test can look for trace or zero line
 * colour where a sample must lie. The tests build their own signals and panes, while the spectrum
 * plan cache is one instance that outlives a single test.
 */
#include "brevant/CEditScope.h"
#include "brevant/CSignal.h"
#include "brevant/ScopeScale.h"
#include "brevant/ScopeTrace.h"
#include "brevant/SpectrumPlans.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
// Twenty-five steps make 6.283185308, one full turn, so a sine sampled on this grid repeats every
// 25 samples. Its largest sample is number 6, sin(1.508) = 0.998, just short of 1; several tests
// look at samples 6 and 106 for that reason.
constexpr double kSampleStep = 0.25132741232;
// Twice this factor is 1.01 sample steps, so a full scale of 2 n times the factor is slightly
// wider than n samples. For n = 751 it gives 190.63, while the last sample lies at 750 steps,
// 188.50.
constexpr double kXScaleFactor = 0.1269203432216;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The harmonic k of one period (the first `period` samples) by the plain
// O(N) sum, as amplitude times e^(i phase): 2 X_k, or X_0 for k = 0.
std::complex<double> DirectHarmonic(const double* y, unsigned period, unsigned k)
{
    std::complex<double> sum = 0.0;
    for (unsigned j = 0; j < period; ++j) {
        // Reducing k * j modulo the period keeps the angle within one turn, where cos and sin lose
        // no accuracy to a large argument. For period 8 and k = 9 the product reduces to j, so
        // harmonic 9 comes out equal to harmonic 1. The product is formed in 64 bits so that it
        // cannot wrap before the reduction.
        const double angle = -2.0 * kPi * static_cast<double>((static_cast<unsigned long long>(k) * j) % period)
            / static_cast<double>(period);
        sum += y[j] * std::complex<double>(std::cos(angle), std::sin(angle));
    }
    // Harmonic 0 is the mean and isn't doubled, but its alias k = period is: there all angles are
    // 0 and the result is twice the mean.
    return (k == 0 ? 1.0 : 2.0) * sum / static_cast<double>(period);
}

// Joins amplitude and phase into one complex number, so a comparison doesn't stumble over phases
// that differ by a full turn or over the arbitrary phase of a vanishing amplitude. Index k must be
// below the signal's m_nArmoniche.
std::complex<double> Harmonic(const CSignal& s, unsigned k)
{
    return std::polar(s.m_pArmAmpiezze[k], s.m_pArmFasi[k]);
}

// Builds a signal with evenly spaced x and y from the callback, which is called once per index in
// rising order; a callback drawing random numbers therefore gives a repeatable sequence. With 0
// points the loop doesn't run and the arrays aren't touched. The analysis takes points - 1 samples
// as its period, so callers ask for one more than the period they want.
CSignal SignalOf(unsigned points, const std::function<double(unsigned)>& value)
{
    CSignal s;
    s.RedimXY(points);
    for (unsigned j = 0; j < points; ++j) {
        s.m_pX[j] = j * kSampleStep;
        s.m_pY[j] = value(j);
    }
    return s;
}

// --- scope image helpers ---

struct Pane {
    ScopeSettings settings;
    std::vector<double> x, y;
};

// Copies the settings through the scope's setters and then hands over the points. It can be called
// again on the same scope, which is how tests move from one picture to the next. x and y must have
// the same length, since only the length of x is passed.
void Feed(CEditScope& scope, const Pane& pane)
{
    scope.SetXScaleTo(pane.settings.xFullScale);
    scope.SetYScaleTo(pane.settings.yFullScale);
    scope.SetXGrid(pane.settings.xGrid);
    scope.SetYGrid(pane.settings.yGrid);
    scope.SetXType(pane.settings.xType);
    scope.SetYType(pane.settings.yType);
    scope.SetPlayMode(pane.settings.playMode);
    scope.DisplayAxis(pane.settings.axisMode);
    scope.PlaySignal(pane.x.data(), pane.y.data(), static_cast<int>(pane.x.size()));
}

// The magenta ground shows wherever the pane leaves a pixel unpainted, which paneShowsWholeSignal
// checks at the corner. Magenta isn't mistaken for trace, because its blue equals its red and
// IsTracePixel wants red at least 50 above blue.
QImage RenderPane(const CEditScope& scope, QSize size = QSize(1000, 200))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    scope.Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Passes the image's own rectangle and the image as device, matching what RenderPane painted on. A
// mapping for another size or device could put the plot elsewhere, and the pixel checks would look
// in the wrong place.
ScopeMapping MappingOf(const CEditScope& scope, const QImage& image)
{
    return scope.MappingFor(QRectF(image.rect()), &image);
}

// Trace colour, also where antialiasing blends it half into the screen:
// a warm hue that no graticule, frame or label colour has.
bool IsTracePixel(QRgb pixel)
{
    // Red must be at least 100, at most 12 below green and at least 50 above blue. A pixel (120,
    // 130, 60) passes with 132 >= 130 and 120 >= 110; a grey (150, 150, 150) fails the last
    // condition because 150 < 200.
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return r >= 100 && r + 12 >= g && r >= b + 50;
}

// Looks for one trace pixel in a square around the rounded position, 5 by 5 pixels for the default
// radius of 2. The slack takes up rounding and antialiasing; tests that must tell neighbouring
// places apart pass radius 1. Positions off the image are skipped before pixel() is asked, so a
// point near the border is allowed.
bool TraceNear(const QImage& image, QPointF at, int radius = 2)
{
    const QPoint centre = at.toPoint();
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.rect().contains(p) && IsTracePixel(image.pixel(p)))
                return true;
        }
    }
    return false;
}

int TracePixelsOutside(const QImage& image, const QRectF& plot)
{
    // Two pixels of slack around the plot let the width of a line or a dot on an edge sample spill
    // over without being counted.
    const QRectF allowed = plot.adjusted(-2, -2, 2, 2);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!allowed.contains(QPointF(x, y)) && IsTracePixel(image.pixel(x, y)))
                ++outside;
        }
    }
    return outside;
}

// Returns the part of the plot's columns whose pixel in the zero row has exactly the zero line's
// colour. The trace is painted over that line where it crosses, so a busy signal gives well under
// 1 and an empty pane nearly 1. The plot's first column and its right edge are left out, and a
// plot too narrow to have columns between them gives 0.
double ZeroLineShare(const QImage& image, const ScopeMapping& map)
{
    const int row = static_cast<int>(std::floor(map.YToPixel(0.0)));
    int shown = 0, columns = 0;
    for (int x = static_cast<int>(map.Plot().left()) + 1; x < static_cast<int>(map.Plot().right()); ++x, ++columns) {
        if (image.pixel(x, row) == ScopePalette::ZeroLine)
            ++shown;
    }
    return columns ? static_cast<double>(shown) / columns : 0.0;
}

// Makes a pane of n samples whose x runs from 0 in steps of kSampleStep and whose x full scale is
// about 1 % wider than n steps. yScale is the full height of the window, not the amplitude: a
// carrier of amplitude 1 is given 2.2.
Pane MainPane(unsigned n, double yScale, const std::function<double(unsigned)>& value)
{
    Pane pane;
    pane.settings.xFullScale = static_cast<double>(2 * n) * kXScaleFactor;
    pane.settings.yFullScale = yScale;
    pane.settings.xType = 1;
    pane.settings.yType = 5;
    double t = 0.0;
    for (unsigned j = 0; j < n; ++j) {
        pane.x.push_back(t);
        pane.y.push_back(value(j));
        // x is summed step by step, as in CarrierPoints, so both give identical values; j *
        // kSampleStep could differ in the last bits.
        t = t + kSampleStep;
    }
    return pane;
}

// Blocks of 94 samples alternate between 1 and 0, starting at 1: samples 0 to 93 are 1, 94 to 187
// are 0, and the last block, from 658 to 750, is 0. Play mode 3 holds each level up to the next
// sample.
Pane PulseTrainPane()
{
    Pane pane = MainPane(751, 1.2, [](unsigned j) { return (j / 94) % 2 == 0 ? 1.0 : 0.0; });
    pane.settings.xType = 3;
    pane.settings.playMode = 3;
    return pane;
}

// Seven stems at x = 0, 2, ..., 12 with heights 0.5, 0.637, 0, 0.212, 0, 0.127 and 0, the spectrum
// of a 0/1 square wave. The y scale is 1.1 times a peak of 1 and not of the tallest stem, so the
// stems fill little more than half the window. The x scale is 13.2, one tenth beyond the last
// stem.
Pane HarmonicsPane()
{
    Pane pane;
    const double peak = 1.0;
    for (unsigned k = 0; k < 7; ++k) {
        pane.x.push_back(2.0 * k);
        pane.y.push_back(k == 0 ? 0.5 : (k % 2 ? 2.0 / (kPi * k) : 0.0));
    }
    pane.settings.yFullScale = 1.1 * peak;
    pane.settings.xFullScale = 1.1 * pane.x.back();
    pane.settings.playMode = 2;
    pane.settings.xGrid = 0.0;
    pane.settings.xType = 3;
    pane.settings.yType = 5;
    return pane;
}

// The carrier's samples at amplitude A: A sin(t) on the program's grid.
std::vector<QPointF> CarrierPoints(unsigned n, double amplitude)
{
    std::vector<QPointF> points;
    double t = 0.0;
    for (unsigned j = 0; j < n; ++j) {
        points.emplace_back(t, amplitude * std::sin(t));
        t = t + kSampleStep;
    }
    return points;
}

// A mapping of `points` onto a plot of `width` columns from x = 10.
ScopeMapping PlotOf(const std::vector<QPointF>& points, double width, const ValueRange& y)
{
    // The x window ends at the last sample, so that sample falls exactly on the right edge, x = 10
    // + width, and may need a column of its own beyond the width. The points must not be empty,
    // because back() is read.
    return ScopeMapping(QRectF(10.0, 5.0, width, 100.0), ValueRange { 0.0, points.back().x() }, y);
}

} // namespace

// QTest carries table values in QVariant, so Pane has to be a registered type before it can be a
// column. The macro must stand at global scope, outside the unnamed namespace, and ahead of the
// first addColumn<Pane> or QFETCH.
Q_DECLARE_METATYPE(Pane)

class TestBrevant : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared. A slot named like a test with
    // _data added isn't a test: it fills the table, and the test then runs once per row. Renaming
    // one of a pair without the other leaves the test without its columns, and QFETCH then fails.
    void signalSizing();
    void signalCopiesOwnTheirArrays();
    void convert_data();
    void convert();

    void spectrumMatchesDirectSum_data();
    void spectrumMatchesDirectSum();
    void squareWaveHarmonics_data();
    void squareWaveHarmonics();
    void sineGivesOneLine_data();
    void sineGivesOneLine();
    void spectrumArraysContract();
    void spectrumOfNonFiniteSamples();
    void planCacheAcrossSizes();

    void niceSteps_data();
    void niceSteps();
    void yWindowHonoursOrWidensScale_data();
    void yWindowHonoursOrWidensScale();
    void tickLabelsAreCompact_data();
    void tickLabelsAreCompact();
    void labelStrideKeepsThePeak_data();
    void labelStrideKeepsThePeak();
    void peakTick_data();
    void peakTick();
    void yLabelsShowThePeak_data();
    void yLabelsShowThePeak();

    void denseTraceIsConnectedSpans_data();
    void denseTraceIsConnectedSpans();
    void sparseTraceStaysALine_data();
    void sparseTraceStaysALine();
    void stemsAsLinesOrSpans();
    void picturesTakeTheExactTrace();
    void traceCacheRebuildsOnChange();

    void paneShowsWholeSignal_data();
    void paneShowsWholeSignal();
    void emptyPaneShowsGraticule();
    void playSignalCopiesPoints();
    void nonFinitePointsAreSkipped();
    void stepsHoldEachLevel();
    void stemsRiseFromZeroLine();
    void decimationKeepsSpikes();
    void screenRepaintMatchesRender();
    void linesKeepTheirWidthOnDenseScreens_data();
    void linesKeepTheirWidthOnDenseScreens();
    void sharedLeftEdge();
};

// ---------------------------------------------------------------- CSignal

void TestBrevant::signalSizing()
{
    CSignal s;
    QCOMPARE(s.m_nPunti, 0u);
    QCOMPARE(s.m_nArmoniche, 0u);
    QVERIFY(!s.m_pX && !s.m_pY && !s.m_pArmAmpiezze && !s.m_pArmFasi);

    // The scalar members get non-zero values first, so that the checks below can tell a resize,
    // which must keep them, from Reset, which must set them to zero.
    s.m_nTipo = 2;
    s.m_dPasso = kSampleStep;
    s.m_dAmpiezza = 1.0;
    s.m_dFrequenza = 400.0;
    s.m_dDurata = 0.02;
    s.m_dPicco = 1.0;
    s.RedimXY(751);
    QCOMPARE(s.m_nPunti, 751u);
    QVERIFY(s.m_pX && s.m_pY && s.m_pX != s.m_pY);
    s.m_pX[750] = 1.0; // last entry is writable (ASan guards the bound)
    s.m_pY[750] = 1.0;
    QCOMPARE(s.m_nTipo, 2);
    QCOMPARE(s.m_dPasso, kSampleStep);
    QCOMPARE(s.m_dFrequenza, 400.0);
    QCOMPARE(s.m_dDurata, 0.02);
    QCOMPARE(s.m_dPicco, 1.0);

    s.RedimArmoniche(7);
    QCOMPARE(s.m_nArmoniche, 7u);
    QVERIFY(s.m_pArmAmpiezze && s.m_pArmFasi);
    s.m_pArmFasi[6] = 1.0;

    // Zero points must release both arrays and leave null pointers, not a zero-length allocation.
    s.RedimXY(0);
    QCOMPARE(s.m_nPunti, 0u);
    QVERIFY(!s.m_pX && !s.m_pY);

    // The points are allocated again so that Reset finds both kinds of array in use: 26 points
    // here and the 7 harmonics from above.
    s.RedimXY(26);
    s.Reset(0);
    QCOMPARE(s.m_nPunti, 0u);
    QCOMPARE(s.m_nArmoniche, 0u);
    QVERIFY(!s.m_pX && !s.m_pArmAmpiezze);
    QCOMPARE(s.m_nTipo, 0);
    QCOMPARE(s.m_dPasso, 0.0);
    QCOMPARE(s.m_dAmpiezza, 0.0);
    QCOMPARE(s.m_dFrequenza, 0.0);
    QCOMPARE(s.m_dDurata, 0.0);
    QCOMPARE(s.m_dPicco, 0.0);
}

void TestBrevant::signalCopiesOwnTheirArrays()
{
    CSignal original = SignalOf(5, [](unsigned j) { return double(j); });
    original.RedimArmoniche(3);
    original.m_pArmAmpiezze[2] = 9.0;
    original.m_dPicco = 4.0;

    CSignal copy(original);
    // Different pointers alone don't show that the values came along, so the contents are compared
    // too. The write to the copy further down then proves that changing one signal leaves the
    // other as it was.
    QVERIFY(copy.m_pY != original.m_pY);
    QVERIFY(copy.m_pArmAmpiezze != original.m_pArmAmpiezze);
    QCOMPARE(copy.m_nPunti, 5u);
    QCOMPARE(copy.m_pY[4], 4.0);
    QCOMPARE(copy.m_pArmAmpiezze[2], 9.0);
    QCOMPARE(copy.m_dPicco, 4.0);
    copy.m_pY[4] = -1.0;
    QCOMPARE(original.m_pY[4], 4.0);

    CSignal assigned;
    // The target already holds 100 points, so the assignment has to replace existing arrays and
    // shrink to 5, not just fill an empty object.
    assigned.RedimXY(100);
    assigned = original;
    QCOMPARE(assigned.m_nPunti, 5u);
    QVERIFY(assigned.m_pX != original.m_pX);
    QCOMPARE(assigned.m_pX[3], original.m_pX[3]);

    CSignal moved(std::move(copy));
    QCOMPARE(moved.m_nPunti, 5u);
    QCOMPARE(moved.m_pY[4], -1.0);
    // Reading a moved-from object is deliberate here: the move must leave its source with zero
    // counts and null pointers, so that its destructor has nothing left to free that the new owner
    // holds.
    QCOMPARE(copy.m_nPunti, 0u);
    QVERIFY(!copy.m_pY && !copy.m_pArmFasi);

    // The target of this move already owns 5 points and 3 harmonics. The value -1 shows that it
    // took over the changed copy's data, since the original still has 4 in that place.
    assigned = std::move(moved);
    QCOMPARE(assigned.m_pY[4], -1.0);
    QCOMPARE(moved.m_nArmoniche, 0u);
    QVERIFY(!moved.m_pArmAmpiezze);
}

void TestBrevant::convert_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("eight decimals") << 0.1 << 8 << "0.10000000";
    QTest::newRow("five decimals, 1/T") << 1.0 / 0.02 << 5 << "50.00000";
    QTest::newRow("five decimals, T") << 0.02 << 5 << "0.02000";
    QTest::newRow("two decimals") << 3.14159 << 2 << "3.14";
    QTest::newRow("negative keeps its sign") << -1.5 << 2 << "-1.50";
    // A value that rounds to zero loses its sign, so no label reads -0.00. The check has to be
    // made on the rounded result: -0.001 is negative but shows as zero with two decimals, while
    // -1.5 keeps its minus.
    QTest::newRow("small negative reads 0.00") << -0.001 << 2 << "0.00";
    QTest::newRow("minus zero") << -0.0 << 5 << "0.00000";
    QTest::newRow("tiny negative, eight decimals") << -4e-12 << 8 << "0.00000000";
    // 0.125 and 0.375 are sums of powers of two and stored exactly, so they really lie halfway
    // between two results and the even last digit wins, 0.12 and 0.38. 2.675 and 0.005 only look
    // like ties: the stored numbers lie a little below and above, and rounding follows the stored
    // number.
    QTest::newRow("exact tie goes to even") << 0.125 << 2 << "0.12";
    QTest::newRow("exact tie goes to even, up") << 0.375 << 2 << "0.38";
    QTest::newRow("2.675 is stored below the tie") << 2.675 << 2 << "2.67";
    QTest::newRow("0.005 is stored above the tie") << 0.005 << 2 << "0.01";
    QTest::newRow("rounding carries") << 9.9999999 << 5 << "10.00000";
    QTest::newRow("large value") << 1e20 << 2 << "100000000000000000000.00";
    // Doubles of this size are 2^-16 apart, so the fraction .345 is stored as 22610/65536 =
    // .3450012. That is above the tie and rounds away from zero to .35.
    QTest::newRow("large negative") << -123456789012.345 << 2 << "-123456789012.35";
    QTest::newRow("no decimals") << 2.7 << 0 << "3";
    QTest::newRow("negative count is none") << 2.7 << -3 << "3";
    QTest::newRow("nan") << kNaN << 2 << "NaN";
    QTest::newRow("inf") << kInf << 5 << "Inf";
    QTest::newRow("-inf") << -kInf << 8 << "-Inf";
}

void TestBrevant::convert()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(CSignal::Convert(value, decimals), text);
    // The same call through a const object must compile and give the same text, so callers may use
    // either form.
    const CSignal signal;
    QCOMPARE(signal.Convert(value, decimals), text);
}

// ---------------------------------------------------------------- DoSpettro

void TestBrevant::spectrumMatchesDirectSum_data()
{
    QTest::addColumn<unsigned>("period");
    QTest::newRow("one sample, DC only") << 1u;
    QTest::newRow("two") << 2u;
    QTest::newRow("three") << 3u;
    QTest::newRow("eight") << 8u;
    QTest::newRow("fifteen") << 15u;
    QTest::newRow("sixteen") << 16u;
    QTest::newRow("prime 31") << 31u;
    QTest::newRow("sixty-four") << 64u;
}

// Harmonics up to 2N + 2 cover the aliases above N/2 and above N; the
// sample closing the period is a sentinel the analysis must leave out.
void TestBrevant::spectrumMatchesDirectSum()
{
    QFETCH(unsigned, period);
    // Seeding with the period gives each row its own samples, yet the same ones on each run, so a
    // failure can be repeated.
    std::mt19937 random(period);
    std::uniform_real_distribution<double> level(-1.0, 1.0);
    CSignal s = SignalOf(period + 1, [&](unsigned) { return level(random); });
    // At 1e6 against samples within -1 to 1, a sentinel that slipped into the sum would throw the
    // harmonics off by far more than the tolerance of 1e-12.
    s.m_pY[period] = 1e6;

    // With period 8 this asks for harmonics 0 to 18, so the arrays are much longer than the
    // period. An analysis that stopped at N/2 or read its transform past the end would fail here.
    const unsigned count = 2 * period + 3;
    s.RedimArmoniche(count);
    s.DoSpettro(count);
    for (unsigned k = 0; k < count; ++k) {
        const std::complex<double> expected = DirectHarmonic(s.m_pY, period, k);
        QVERIFY2(std::abs(Harmonic(s, k) - expected) < 1e-12, qPrintable(QStringLiteral("harmonic %1").arg(k)));
        // Checked apart from the complex comparison, because a negative amplitude with its phase
        // shifted by pi would give the same complex number.
        QVERIFY(s.m_pArmAmpiezze[k] >= 0.0);
    }
}

void TestBrevant::squareWaveHarmonics_data()
{
    QTest::addColumn<unsigned>("k");
    for (unsigned k : { 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u })
        QTest::addRow("harmonic %u", k) << k;
}

// A 0/1 square wave of 50 % duty: DC 1/2, odd harmonics 2/(pi k) (the
// sampled wave differs by (pi k / N)^2 / 6 relative), even ones vanish.
void TestBrevant::squareWaveHarmonics()
{
    QFETCH(unsigned, k);
    const unsigned period = 3000;
    // Samples 0 to 1499 are 1 and 1500 to 2999 are 0, so the mean is exactly one half. Sample 3000
    // repeats sample 0 and closes the period.
    CSignal s = SignalOf(period + 1, [&](unsigned j) { return j < period / 2 || j == period ? 1.0 : 0.0; });
    s.RedimArmoniche(10);
    s.DoSpettro(10);
    QVERIFY(std::fabs(s.m_pArmAmpiezze[0] - 0.5) < 1e-12);
    if (k % 2 == 1) {
        const double expected = 2.0 / (kPi * k);
        // The sampled wave's deviation grows with k. For k = 9 it is (9 pi / 3000)^2 / 6 = 1.5e-5
        // relative, so the bound of 5e-5 holds for the odd rows; a much shorter period would break
        // it.
        QVERIFY(std::fabs(s.m_pArmAmpiezze[k] - expected) < 5e-5 * expected);
    } else {
        QVERIFY(s.m_pArmAmpiezze[k] < 1e-12);
    }
}

// 750 splits into small factors while 2999 is prime, so both easy and awkward transform lengths
// are covered. Harmonic 200 is also the last entry that the test requests.
void TestBrevant::sineGivesOneLine_data()
{
    QTest::addColumn<unsigned>("period");
    QTest::addColumn<unsigned>("k");
    QTest::newRow("fundamental of 750") << 750u << 1u;
    QTest::newRow("7th of 750") << 750u << 7u;
    QTest::newRow("30th of 750") << 750u << 30u;
    QTest::newRow("3rd of prime 2999") << 2999u << 3u;
    QTest::newRow("200th of prime 2999") << 2999u << 200u;
}

// y = sin(2 pi k j / N) = cos(2 pi k j / N - pi/2): amplitude 1 at k, phase
// -pi/2, and nothing anywhere else.
void TestBrevant::sineGivesOneLine()
{
    QFETCH(unsigned, period);
    QFETCH(unsigned, k);
    CSignal s = SignalOf(period + 1, [&](unsigned j) {
        // The integer product is reduced modulo the period before it becomes an angle, which keeps
        // the input sine accurate enough for the 1e-12 bounds below. The largest product, 200 *
        // 2999 = 599800, is far from overflowing.
        return std::sin(2.0 * kPi * static_cast<double>((k * j) % period) / period);
    });
    // Harmonics 0 to 200 stay below half of both periods, 375 and 1499.5. The mirror image of a
    // line at N - k, for example 720 for k = 30, is thus out of range, and one line is all that
    // may appear.
    const unsigned count = 201;
    s.RedimArmoniche(count);
    s.DoSpettro(count);
    QVERIFY(std::fabs(s.m_pArmAmpiezze[k] - 1.0) < 1e-12);
    QVERIFY(std::fabs(s.m_pArmFasi[k] + kPi / 2.0) < 1e-12);
    for (unsigned other = 0; other < count; ++other) {
        if (other != k)
            QVERIFY2(s.m_pArmAmpiezze[other] < 1e-12, qPrintable(QStringLiteral("harmonic %1").arg(other)));
    }
}

void TestBrevant::spectrumArraysContract()
{
    // Fewer than two samples: no period, every requested entry is zero.
    for (unsigned points : { 0u, 1u }) {
        // The entries are filled with 7 beforehand, so the zeros below must have been written by
        // DoSpettro and can't be left over from the allocation.
        CSignal s = SignalOf(points, [](unsigned) { return 3.0; });
        s.RedimArmoniche(4);
        std::fill_n(s.m_pArmAmpiezze, 4, 7.0);
        std::fill_n(s.m_pArmFasi, 4, 7.0);
        s.DoSpettro(4);
        for (unsigned k = 0; k < 4; ++k) {
            QCOMPARE(s.m_pArmAmpiezze[k], 0.0);
            QCOMPARE(s.m_pArmFasi[k], 0.0);
        }
    }

    // More harmonics than entries: the arrays grow to hold them.
    CSignal grown = SignalOf(9, [](unsigned j) { return j % 2 ? 1.0 : -1.0; });
    // No RedimArmoniche came first, so DoSpettro itself has to make the arrays. Nine points are a
    // period of 8, and harmonic 4 of this alternating signal is its strongest: the sum gives -1,
    // doubled to amplitude 2 with phase pi.
    grown.DoSpettro(6);
    QCOMPARE(grown.m_nArmoniche, 6u);
    QVERIFY(std::abs(Harmonic(grown, 4) - DirectHarmonic(grown.m_pY, 8, 4)) < 1e-12);

    // Fewer: entries beyond n keep what they held.
    grown.RedimArmoniche(10);
    // The mark sits in the last entry, beyond the 5 that DoSpettro is asked for. It must survive,
    // and the count must stay 10: the arrays grow when needed but never shrink in this call.
    grown.m_pArmAmpiezze[9] = 42.0;
    grown.DoSpettro(5);
    QCOMPARE(grown.m_nArmoniche, 10u);
    QCOMPARE(grown.m_pArmAmpiezze[9], 42.0);
}

void TestBrevant::spectrumOfNonFiniteSamples()
{
    for (const double bad : { kNaN, kInf }) {
        CSignal s = SignalOf(751, [](unsigned j) { return std::sin(j * kSampleStep); });
        // Each harmonic sums over the whole period, so one bad sample must spoil all of them. A
        // finite amplitude here would mean the sample had been dropped silently. Convert still has
        // to produce a readable text for such a result.
        s.m_pY[100] = bad;
        s.RedimArmoniche(7);
        s.DoSpettro(7);
        for (unsigned k = 0; k < 7; ++k)
            QVERIFY(!std::isfinite(s.m_pArmAmpiezze[k]));
        QVERIFY(!CSignal::Convert(s.m_pArmAmpiezze[1], 5).isEmpty());
    }
}

// Sizes alternate and exceed the cache's capacity: every call must use the
// plan of its own length, including lengths evicted and planned again.
void TestBrevant::planCacheAcrossSizes()
{
    // Seven different sizes with 751, 3000 and 51 coming back later; 2 points give a period of a
    // single sample. The periods are one less than the sizes listed.
    const std::vector<unsigned> sizes { 751, 51, 3000, 26, 101, 751, 2, 3000, 13, 51 };
    std::map<unsigned, std::vector<double>> first;
    for (const unsigned points : sizes) {
        // The samples depend on nothing but the size and the index, so a size that comes back
        // brings exactly the same input and must give the same amplitudes.
        CSignal s = SignalOf(points, [&](unsigned j) { return std::cos(j * 0.7 + points) + 0.25 * j / points; });
        s.RedimArmoniche(12);
        s.DoSpettro(12);
        // Checked after each call and not just at the end, because the cache is one shared
        // instance that may already hold plans from earlier tests.
        QVERIFY(SpectrumPlanCache::Instance().Count() <= SpectrumPlanCache::Capacity);
        for (unsigned k = 0; k < 12; ++k)
            QVERIFY(std::abs(Harmonic(s, k) - DirectHarmonic(s.m_pY, points - 1, k)) < 1e-11);
        const std::vector<double> amplitudes(s.m_pArmAmpiezze, s.m_pArmAmpiezze + 12);
        // emplace keeps an entry that is already there. On a repeat, seen therefore points to the
        // amplitudes of the first run, and the comparison has no tolerance: a plan built again
        // must compute exactly as the first one did.
        const auto [seen, isNew] = first.emplace(points, amplitudes);
        if (!isNew)
            QCOMPARE(amplitudes, seen->second);
    }
}

// ---------------------------------------------------------------- scale arithmetic

void TestBrevant::niceSteps_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("divisions");
    QTest::addColumn<double>("step");
    QTest::newRow("time axis of 751 samples") << 190.63435551884322 << 5.0 << 20.0;
    QTest::newRow("pulse train height") << 1.2 << 5.0 << 0.2;
    QTest::newRow("carrier height 2.2") << 2.2 << 5.0 << 0.2;
    QTest::newRow("exact decade") << 1000.0 << 1.0 << 1000.0;
    QTest::newRow("just below a decade") << 9.999999999 << 1.0 << 5.0;
    QTest::newRow("fives") << 27.0 << 5.0 << 5.0;
    QTest::newRow("no span") << 0.0 << 5.0 << 0.0;
    QTest::newRow("no divisions") << 2.0 << 0.0 << 0.0;
    QTest::newRow("infinite span") << kInf << 5.0 << 0.0;
}

void TestBrevant::niceSteps()
{
    QFETCH(double, span);
    QFETCH(double, divisions);
    QFETCH(double, step);
    QCOMPARE(NiceStepAtMost(span, divisions), step);
    // A step of 0 means there is no step to draw with, so the division is made for positive steps
    // alone.
    if (step > 0.0)
        QVERIFY(span / step >= divisions);
}

void TestBrevant::yWindowHonoursOrWidensScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("minY");
    QTest::addColumn<double>("maxY");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("yType");
    // Zero sits 5 % of the height above the bottom: 0.05 * 1.2 = 0.06 below it and 1.14 above. For
    // data that is only negative the same window is turned upside down, and data of both signs
    // gets one symmetric about zero.
    QTest::newRow("pulse train in 1.2") << 1.2 << 0.0 << 1.0 << -0.06 << 1.14 << 5;
    QTest::newRow("carrier A=3 in 2.2 A") << 6.6 << -3.0 << 3.0 << -3.3 << 3.3 << 5;
    QTest::newRow("harmonics in 1.1 peak") << 1.1 << 0.0 << 0.64 << -0.055 << 1.045 << 5;
    QTest::newRow("negative only hangs from the top") << 1.2 << -1.0 << 0.0 << -1.14 << 0.06 << 5;
    QTest::newRow("start-up scale, nothing shown") << 2.0 << 0.0 << 0.0 << -1.0 << 1.0 << 5;
    QTest::newRow("scale too small is widened") << 0.2 << -1.0 << 1.0 << -1.04 << 1.04 << 5;
    // The data may not touch the window's edge. With 5 % below zero and 2 % above the peak, the
    // data gets 93 % of the height, so a height of 1 grows to 1 / 0.93 = 1.075.
    QTest::newRow("scale exactly the data is widened") << 1.0 << 0.0 << 1.0 << -0.05 / 0.93 << 1.0 + 0.02 / 0.93 << 5;
    // A scale that is zero or not a number is replaced by 1.1 times the data's height, 2.2 for
    // both rows, and then placed like any other.
    QTest::newRow("zero scale falls back") << 0.0 << 0.0 << 2.0 << -0.11 << 2.09 << 5;
    QTest::newRow("nan scale falls back") << kNaN << -1.0 << 1.0 << -1.1 << 1.1 << 5;
    // With y type 4 the window starts 5 % of its height below the lowest sample, whatever its
    // sign: -1 - 0.05 * 2.2 = -1.11. Type 5 would centre the same data on zero.
    QTest::newRow("from zero, both signs") << 2.2 << -1.0 << 1.0 << -1.11 << 1.09 << 4;
    QTest::newRow("from zero, negative only") << 1.2 << -1.0 << 0.0 << -1.06 << 0.14 << 4;
}

void TestBrevant::yWindowHonoursOrWidensScale()
{
    QFETCH(double, scale);
    QFETCH(double, minY);
    QFETCH(double, maxY);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, yType);
    ScopeSettings settings;
    settings.yFullScale = scale;
    settings.yType = yType;
    // Two points are enough, as the window depends on the lowest and highest y alone here; their x
    // values play no part in the expected numbers.
    const DataExtent extent = DataExtent::Of({ QPointF(0.0, minY), QPointF(1.0, maxY) });
    const ValueRange range = FitYRange(settings, extent);
    QVERIFY2(std::fabs(range.lo - lo) < 1e-12 && std::fabs(range.hi - hi) < 1e-12,
             qPrintable(QStringLiteral("[%1, %2]").arg(range.lo).arg(range.hi)));
}

void TestBrevant::tickLabelsAreCompact_data()
{
    QTest::addColumn<double>("reach");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("amplitude 1, its peak") << 1.1 << 0.2 << 5 * 0.2 << "1.0";
    QTest::newRow("amplitude 1, zero") << 1.1 << 0.2 << 0.0 << "0.0";
    // 0.1 + 0.2 - 0.3 is about 5.6e-17 in doubles, not 0. The label must show it as a plain zero
    // and must not switch to an exponent.
    QTest::newRow("rounding noise at zero") << 1.1 << 0.2 << 0.1 + 0.2 - 0.3 << "0.0";
    QTest::newRow("negative") << 1.1 << 0.2 << -3 * 0.2 << "-0.6";
    QTest::newRow("time axis") << 190.6 << 20.0 << 180.0 << "180";
    QTest::newRow("six digits stay fixed") << 1.1e5 << 2e4 << 1e5 << "100000";
    QTest::newRow("hundredths") << 0.011 << 0.002 << 5 * 0.002 << "0.010";
    // The form of the label follows the window and the step, not the single value. Windows around
    // 1 share one number of decimals, while very small or large ones use an exponent with just the
    // mantissa digits needed: 1e-06, but 1.2e-06 for six steps of 2e-7. Zero stays a bare 0 in the
    // latter.
    QTest::newRow("micro, peak") << 1.1e-6 << 2e-7 << 5 * 2e-7 << "1e-06";
    QTest::newRow("micro, negative") << 1.1e-6 << 2e-7 << -5 * 2e-7 << "-1e-06";
    QTest::newRow("micro, two digits") << 1.3e-6 << 2e-7 << 6 * 2e-7 << "1.2e-06";
    QTest::newRow("mega, peak") << 1.1e6 << 2e5 << 5 * 2e5 << "1e+06";
    QTest::newRow("mega, zero") << 1.1e6 << 2e5 << 0.0 << "0";
    QTest::newRow("1e300, peak") << 1.1e300 << 2e299 << 5 * 2e299 << "1e+300";
    QTest::newRow("2.5e+300") << 3e300 << 5e299 << 5 * 5e299 << "2.5e+300";
}

// Every label of the window, not only the row's, stays within 9 characters
// (sign, two mantissa digits and point, e, sign, three exponent digits).
void TestBrevant::tickLabelsAreCompact()
{
    QFETCH(double, reach);
    QFETCH(double, step);
    QFETCH(double, value);
    QFETCH(QString, text);
    const ValueRange range { -reach, reach };
    const TickFormat format(range, step);
    QCOMPARE(format.Label(value), text);
    // The longest text these rules allow is of the kind -1.2e+300, exactly 9 characters. The left
    // margin is made from such texts, so a longer one would push the plot aside.
    for (const double tick : TickValues(range, step))
        QVERIFY2(format.Label(tick).size() <= 9, qPrintable(format.Label(tick)));
}

// The stride is how many ticks lie from one label to the next, and the anchor is the index of the
// peak's tick, 0 for none. At 7.7 pixels per tick a stride of 2 gives 15.4 pixels and is enough,
// but it would skip tick 5, so 5 is taken. At 3 pixels at least 5 ticks are needed, which no
// divisor of 4 reaches, so the peak is given up and the plain 1-2-5 choice stays.
void TestBrevant::labelStrideKeepsThePeak_data()
{
    QTest::addColumn<double>("pixelsPerTick");
    QTest::addColumn<long long>("anchor");
    QTest::addColumn<int>("stride");
    // Labels must be 15 pixels apart in every row.
    QTest::newRow("room for every tick") << 20.0 << 5LL << 1;
    QTest::newRow("no peak: 1-2-5") << 7.7 << 0LL << 2;
    QTest::newRow("peak on tick 5: 0 and the peak") << 7.7 << 5LL << 5;
    QTest::newRow("peak on tick 6: every second") << 7.7 << 6LL << 2;
    QTest::newRow("peak on tick 4, too close for any divisor") << 3.0 << 4LL << 5;
}

void TestBrevant::labelStrideKeepsThePeak()
{
    QFETCH(double, pixelsPerTick);
    QFETCH(long long, anchor);
    QFETCH(int, stride);
    QCOMPARE(LabelStride(pixelsPerTick, 15.0, anchor), stride);
}

// Gives the index of the tick that the peak practically reaches, counted from zero without sign,
// or 0 if it lies between ticks. 0.998 / 0.2 = 4.99 counts as tick 5, while 0.637 / 0.2 = 3.18 and
// 1.414 / 0.5 = 2.83 are too far off. The 0 is the same "no peak" that LabelStride takes as its
// anchor.
void TestBrevant::peakTick_data()
{
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("step");
    QTest::addColumn<long long>("index");
    QTest::newRow("sampled sine of amplitude 1") << std::sin(6 * kSampleStep) << 0.2 << 5LL;
    QTest::newRow("exactly on a tick") << 1.0 << 0.2 << 5LL;
    QTest::newRow("negative peak") << -0.998 << 0.2 << 5LL;
    QTest::newRow("harmonic 2/pi, between ticks") << 2.0 / kPi << 0.2 << 0LL;
    QTest::newRow("QAM sqrt 2, between ticks") << std::sqrt(2.0) << 0.5 << 0LL;
    QTest::newRow("micro") << 0.998e-6 << 2e-7 << 5LL;
    QTest::newRow("1e300") << 0.998e300 << 2e299 << 5LL;
    QTest::newRow("below the first tick") << 0.05 << 0.2 << 0LL;
    QTest::newRow("not a number") << kNaN << 0.2 << 0LL;
}

void TestBrevant::peakTick()
{
    QFETCH(double, peak);
    QFETCH(double, step);
    QFETCH(long long, index);
    QCOMPARE(PeakTick(peak, step), index);
}

void TestBrevant::yLabelsShowThePeak_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("yScale");
    QTest::addColumn<QString>("peak");
    QTest::newRow("pulse train") << -1.0 << 1.2 << "1.0";
    QTest::newRow("carrier 1e-6") << 1e-6 << 2.2e-6 << "1e-06";
    QTest::newRow("carrier 1") << 1.0 << 2.2 << "1.0";
    QTest::newRow("carrier 3") << 3.0 << 6.6 << "3";
    QTest::newRow("carrier 1e6") << 1e6 << 2.2e6 << "1e+06";
    QTest::newRow("carrier 1e300") << 1e300 << 2.2e300 << "1e+300";
}

// A pane of the main window's size: the peak carries a label (and, for a
// carrier, so does its negative), and every label fits the margin.
void TestBrevant::yLabelsShowThePeak()
{
    QFETCH(double, amplitude);
    QFETCH(double, yScale);
    QFETCH(QString, peak);
    std::vector<QPointF> points = CarrierPoints(751, amplitude);
    // A negative amplitude in the table is a marker for the pulse train, not a size. The x values
    // are kept and y becomes 1 or 0 by the sign of a slower sine, so the test needs no second way
    // to build points.
    if (amplitude < 0.0) {
        for (QPointF& p : points)
            p.setY(std::sin(p.x() / 8.0) >= 0.0 ? 1.0 : 0.0);
    }
    ScopeSettings settings;
    settings.yFullScale = yScale;
    settings.xFullScale = 1502 * kXScaleFactor;
    const ScopeScale scale(settings, DataExtent::Of(points));
    const QRectF target(0.0, 0.0, 840.0, 110.0);
    QFont font;
    font.setPointSizeF(8.0);
    const QFontMetricsF metrics(font);
    // The margin is worked out first and then given to the layout, both with the same font
    // metrics. Measuring the texts with other metrics would make the width check below
    // meaningless.
    const ScopeLayout layout = scale.LayOut(target, metrics, scale.LeftMargin(target, metrics));
    QStringList texts;
    for (const auto& [value, text] : scale.YLabels(layout)) {
        texts << text;
        QVERIFY2(metrics.horizontalAdvance(text) <= layout.labelRoom, qPrintable(text));
    }
    QVERIFY2(texts.contains(peak), qPrintable(texts.join(QLatin1Char(' '))));
    // The pulse train has no negative side, so the label with a minus sign is asked of the
    // carriers alone.
    if (amplitude > 0.0)
        QVERIFY2(texts.contains(QLatin1Char('-') + peak), qPrintable(texts.join(QLatin1Char(' '))));
}

// ---------------------------------------------------------------- trace geometry

void TestBrevant::denseTraceIsConnectedSpans_data()
{
    QTest::addColumn<int>("playMode");
    QTest::addColumn<unsigned>("samples");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("amplitude");
    QTest::newRow("carrier, 3000 in 300 columns") << int(ScopeCode::PlayLine) << 3000u << 300.0 << 1.0;
    QTest::newRow("carrier, 751 in 700 columns") << int(ScopeCode::PlayLine) << 751u << 700.0 << 1.0;
    // 301 samples have 300 gaps over 297 columns, 1.01 samples per column. This lies barely on the
    // dense side, where a column is most easily left without a sample and the spans must still
    // join.
    QTest::newRow("just over one sample per column") << int(ScopeCode::PlayLine) << 301u << 297.0 << 1.0;
    QTest::newRow("square wave steps, 3000 in 300") << int(ScopeCode::PlaySteps) << 3000u << 300.0 << -1.0;
    QTest::newRow("square wave steps, 751 in 700") << int(ScopeCode::PlaySteps) << 751u << 700.0 << -1.0;
}

// One span per column, columns side by side; each span holds the pixel of
// every sample in its column and shares a row with the span before it, so
// a steep edge leaves no gap; steps hold each level up to the next sample.
void TestBrevant::denseTraceIsConnectedSpans()
{
    QFETCH(int, playMode);
    QFETCH(unsigned, samples);
    QFETCH(double, width);
    QFETCH(double, amplitude);
    std::vector<QPointF> points = CarrierPoints(samples, std::fabs(amplitude));
    // The marker amplitude -1 again selects a 0/1 wave, here with levels of 94 samples. fabs above
    // keeps the x grid the same as for the carriers.
    if (amplitude < 0.0) {
        for (std::size_t j = 0; j < points.size(); ++j)
            points[j].setY((j / 94) % 2 ? 0.0 : 1.0);
    }
    const ScopeMapping map = PlotOf(points, width, ValueRange { -1.1, 1.1 });
    const TraceShape shape = BuildTrace(points, playMode, map, 1.0);
    QVERIFY(shape.lines.empty());
    QVERIFY(shape.dots.empty());
    QVERIFY(!shape.spans.empty());
    for (std::size_t c = 0; c < shape.spans.size(); ++c) {
        const QRect& span = shape.spans[c];
        QCOMPARE(span.width(), 1);
        if (c == 0)
            continue;
        const QRect& before = shape.spans[c - 1];
        QCOMPARE(span.left(), before.left() + 1);
        // QRect's bottom is its last row, so top <= bottom of the overlap means at least one row
        // in common. Spans at rows 10 to 20 and 20 to 30 pass; 10 to 20 and 21 to 30 touch but
        // fail.
        QVERIFY2(std::max(span.top(), before.top()) <= std::min(span.bottom(), before.bottom()),
                 qPrintable(QStringLiteral("gap before column %1").arg(span.left())));
    }
    for (std::size_t j = 0; j < points.size(); ++j) {
        const QPoint pixel = map.ToPixel(points[j]).toPoint();
        // The column is found from the left edge of the first span, which works because the spans
        // were just shown to be side by side. The last sample falls on the plot's right edge, so a
        // plot 300 wide can have 301 spans.
        const auto column = static_cast<std::size_t>(std::floor(map.ToPixel(points[j]).x()) - shape.spans.front().left());
        QVERIFY(column < shape.spans.size());
        // toPoint() rounds while a span's rows may come from rounding down, so one row of slack is
        // allowed at each end. The span's own left is used as x, which leaves just the row to be
        // tested.
        QVERIFY2(shape.spans[column].adjusted(0, -1, 0, 1).contains(QPoint(shape.spans[column].left(), pixel.y())),
                 qPrintable(QStringLiteral("sample %1").arg(j)));
        // The level of sample j - 1 lasts until x of sample j, so the column of sample j must
        // still hold the old row besides the new one. That makes the upright edge of a step part
        // of the span.
        if (playMode == ScopeCode::PlaySteps && j > 0) {
            const int held = static_cast<int>(std::floor(map.YToPixel(points[j - 1].y())));
            QVERIFY(shape.spans[column].top() <= held && held <= shape.spans[column].bottom());
        }
    }
}

void TestBrevant::sparseTraceStaysALine_data()
{
    QTest::addColumn<int>("playMode");
    QTest::addColumn<unsigned>("samples");
    QTest::addColumn<bool>("dotted");
    // 201 samples have 200 gaps over 300 columns, 1.5 columns each, and get no dots. 31 samples
    // are 10 columns apart, far enough to mark each of them.
    QTest::newRow("a sample every 1.5 columns") << int(ScopeCode::PlayLine) << 201u << false;
    QTest::newRow("a sample every 10 columns: marked") << int(ScopeCode::PlayLine) << 31u << true;
    QTest::newRow("steps, a sample every 1.5 columns") << int(ScopeCode::PlaySteps) << 201u << false;
}

// Fewer samples than columns: an antialiased polyline through every sample
// (steps add the corner where each level ends), no spans.
void TestBrevant::sparseTraceStaysALine()
{
    QFETCH(int, playMode);
    QFETCH(unsigned, samples);
    QFETCH(bool, dotted);
    const std::vector<QPointF> points = CarrierPoints(samples, 1.0);
    const ScopeMapping map = PlotOf(points, 300.0, ValueRange { -1.1, 1.1 });
    const TraceShape shape = BuildTrace(points, playMode, map, 1.0);
    QVERIFY(shape.spans.empty());
    QCOMPARE(shape.lines.size(), std::size_t(1));
    const bool steps = playMode == ScopeCode::PlaySteps;
    // Each sample after the first brings a corner and itself, so 201 samples give 401 points.
    // Point 0 is sample 0, point 1 the corner at the x of sample 1 with the y of sample 0, and
    // point 2 sample 1.
    QCOMPARE(shape.lines.front().size(), qsizetype(steps ? 2 * samples - 1 : samples));
    QCOMPARE(shape.lines.front()[steps ? 2 : 1], map.ToPixel(points[1]));
    if (steps)
        QCOMPARE(shape.lines.front()[1], map.ToPixel(QPointF(points[1].x(), points[0].y())));
    QCOMPARE(shape.dots.size(), dotted ? std::size_t(samples) : std::size_t(0));
}

// Seven harmonics are stems with a dot on each; 100000 in 300 columns are
// spans from the zero line, one per column.
void TestBrevant::stemsAsLinesOrSpans()
{
    const ValueRange y { -0.05, 1.0 };
    std::vector<QPointF> few;
    for (int k = 0; k < 7; ++k)
        few.emplace_back(2.0 * k, k % 2 ? 2.0 / (kPi * k) : 0.0);
    const ScopeMapping fewMap = PlotOf(few, 300.0, y);
    const TraceShape sparse = BuildTrace(few, ScopeCode::PlayStems, fewMap, 1.0);
    QVERIFY(sparse.spans.empty());
    QCOMPARE(sparse.stems.size(), few.size());
    QCOMPARE(sparse.dots.size(), few.size());
    // A stem starts on the zero line and ends at its sample; the order of p1 and p2 matters to
    // this check. Stem 3 stands at x = 6 with height 0.212.
    QCOMPARE(sparse.stems[3].p1().y(), fewMap.YToPixel(0.0));
    QCOMPARE(sparse.stems[3].p2(), fewMap.ToPixel(few[3]));

    std::vector<QPointF> many;
    // About 333 stems share a column. The one at index 54321 is 0.9 high among neighbours below
    // 0.0001, so it shows only if a column keeps its highest value and not, say, its first or
    // last.
    for (int k = 0; k < 100000; ++k)
        many.emplace_back(2.0 * k, k == 54321 ? 0.9 : 1.0 / (1.0 + k));
    const ScopeMapping manyMap = PlotOf(many, 300.0, y);
    const TraceShape dense = BuildTrace(many, ScopeCode::PlayStems, manyMap, 1.0);
    QVERIFY(dense.stems.empty() && dense.dots.empty());
    QVERIFY(dense.spans.size() <= 301);
    const int zero = static_cast<int>(std::floor(manyMap.YToPixel(0.0)));
    for (const QRect& span : dense.spans)
        QVERIFY(span.top() <= zero && zero <= span.bottom());
    const double spikeX = manyMap.XToPixel(many[54321].x());
    const auto spike = std::find_if(dense.spans.begin(), dense.spans.end(),
                                    [&](const QRect& span) { return span.left() == std::floor(spikeX); });
    QVERIFY(spike != dense.spans.end());
    // Rows count downwards, so a top at or above the pixel of 0.9 has a smaller or equal number.
    QVERIFY(spike->top() <= manyMap.YToPixel(0.9));
}

// Pictures and prints are looked at closer than the screen's pixels: they
// get every sample as a line, the screen its column spans.
void TestBrevant::picturesTakeTheExactTrace()
{
    const std::vector<QPointF> points = CarrierPoints(3000, 1.0);
    const ScopeMapping map = PlotOf(points, 400.0, ValueRange { -1.1, 1.1 });
    const TraceShape exact = BuildTrace(points, ScopeCode::PlayLine, map, 1.0, TraceDetail::Exact);
    QVERIFY(exact.spans.empty());
    QCOMPARE(exact.lines.size(), std::size_t(1));
    QCOMPARE(exact.lines.front().size(), qsizetype(points.size()));
    QVERIFY(!BuildTrace(points, ScopeCode::PlayStems, map, 1.0).spans.empty());
    QVERIFY(BuildTrace(points, ScopeCode::PlayStems, map, 1.0, TraceDetail::Exact).spans.empty());

    // DetailFor is asked while a painter is active on the device, as in a real paint. The painter
    // ends with the lambda, before the device it paints on can go away.
    const auto detailOn = [](QPaintDevice& device, double scale = 1.0) {
        QPainter painter(&device);
        painter.scale(scale, scale);
        return DetailFor(painter);
    };
    QImage screen(100, 100, QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(detailOn(screen), TraceDetail::Columns);
    // Both a scaled painter and a device pixel ratio of 2 make one logical unit cover more than
    // one device pixel, where spans one unit wide would look coarse.
    QCOMPARE(detailOn(screen, 2.0), TraceDetail::Exact);
    QImage dense(200, 200, QImage::Format_ARGB32_Premultiplied);
    dense.setDevicePixelRatio(2.0);
    QCOMPARE(detailOn(dense), TraceDetail::Exact);
    QPicture recorded;
    QCOMPARE(detailOn(recorded), TraceDetail::Exact);
    // Declared before the writer on purpose: locals are destroyed in reverse order, so the writer
    // closes its file before the directory is removed.
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("p.pdf")));
    QCOMPARE(detailOn(pdf), TraceDetail::Exact);
}

// The kept trace follows every change it is drawn from: points, play mode,
// windows, size; drawing it equals drawing a fresh one.
void TestBrevant::traceCacheRebuildsOnChange()
{
    TraceCache cache;
    const std::vector<QPointF> carrier = CarrierPoints(3000, 1.0);
    const std::vector<QPointF> sparse = CarrierPoints(100, 1.0);
    const ScopeMapping wide = PlotOf(carrier, 300.0, ValueRange { -1.1, 1.1 });
    const ScopeMapping narrow = PlotOf(carrier, 200.0, ValueRange { -1.1, 1.1 });
    const ScopeMapping tall = PlotOf(carrier, 300.0, ValueRange { -2.2, 2.2 });
    const auto same = [](const TraceShape& a, const TraceShape& b) {
        return a.spans == b.spans && a.lines == b.lines && a.dots == b.dots && a.stems == b.stems;
    };
    // The third argument is a revision number that goes up when the points or the play mode
    // change. The first calls raise it each time; the last three keep 4 and alter just the mapping
    // or the final number. So the cache must compare those by itself and not trust the revision
    // alone.
    QVERIFY(same(cache.Shape(carrier, ScopeCode::PlayLine, 1, wide, 1.0), BuildTrace(carrier, ScopeCode::PlayLine, wide, 1.0)));
    QVERIFY(same(cache.Shape(sparse, ScopeCode::PlayLine, 2, wide, 1.0), BuildTrace(sparse, ScopeCode::PlayLine, wide, 1.0)));
    QVERIFY(same(cache.Shape(sparse, ScopeCode::PlaySteps, 3, wide, 1.0), BuildTrace(sparse, ScopeCode::PlaySteps, wide, 1.0)));
    QVERIFY(same(cache.Shape(carrier, ScopeCode::PlayLine, 4, narrow, 1.0), BuildTrace(carrier, ScopeCode::PlayLine, narrow, 1.0)));
    QVERIFY(same(cache.Shape(carrier, ScopeCode::PlayLine, 4, tall, 1.0), BuildTrace(carrier, ScopeCode::PlayLine, tall, 1.0)));
    QVERIFY(same(cache.Shape(carrier, ScopeCode::PlayLine, 4, tall, 2.0), BuildTrace(carrier, ScopeCode::PlayLine, tall, 2.0)));
}

// ---------------------------------------------------------------- scope pane

void TestBrevant::paneShowsWholeSignal_data()
{
    QTest::addColumn<Pane>("pane");
    QTest::newRow("pulse train 0..1 in 1.2") << PulseTrainPane();
    QTest::newRow("carrier A=1 in 2.2") << MainPane(751, 2.2, [](unsigned j) { return std::sin(j * kSampleStep); });
    QTest::newRow("carrier A=5 in 11") << MainPane(3000, 11.0, [](unsigned j) { return 5.0 * std::sin(j * kSampleStep); });
    const double root2 = std::sqrt(2.0);
    // Each block of 94 samples restarts tau and carries one pair of signs, and the four blocks
    // before sample 376 run through all four combinations. The sum of sine and cosine reaches sqrt
    // 2, and the rest of the signal stays at 0.
    QTest::newRow("QAM up to sqrt 2 in 2.1 peak") << MainPane(751, 2.1 * root2, [&](unsigned j) {
        const double tau = (j % 94) * kSampleStep;
        const double i = (j / 94) % 2 ? 1.0 : -1.0, q = (j / 188) % 2 ? 1.0 : -1.0;
        return j < 376 ? std::sin(tau) * q + std::cos(tau) * i : 0.0;
    });
    QTest::newRow("harmonics in 1.1 peak") << HarmonicsPane();
    // These last two rows have scales that can't hold their data: a height of 0.22 for values from
    // -1 to 1, and 2 for values from 2 to 4 with zero also to be shown. The window must widen
    // until they pass the same checks as the others.
    QTest::newRow("carrier in a scale ten times too small") << MainPane(751, 0.22, [](unsigned j) { return std::sin(j * kSampleStep); });
    QTest::newRow("offset wave, start-up scale (2, 1.0)") << MainPane(200, 2.0, [](unsigned j) { return 3.0 + std::sin(j * 0.1); });
}

// The highest and lowest samples map inside the plot (clear of its top and
// bottom edges; x = 0 is the left edge itself) and are drawn there, the
// zero line shows, and no trace pixel leaves the plot.
void TestBrevant::paneShowsWholeSignal()
{
    QFETCH(Pane, pane);
    CEditScope scope;
    Feed(scope, pane);
    const QImage image = RenderPane(scope);
    const ScopeMapping map = MappingOf(scope, image);

    const auto highest = std::max_element(pane.y.begin(), pane.y.end()) - pane.y.begin();
    const auto lowest = std::min_element(pane.y.begin(), pane.y.end()) - pane.y.begin();
    // One pixel is cut off at the top and bottom, so an extreme sample lying right on those edges
    // fails. Left and right are kept whole because the first sample belongs on the left edge.
    const QRectF inner = map.Plot().adjusted(0, 1, 0, -1);
    for (const auto i : { highest, lowest }) {
        const QPointF at = map.ToPixel(QPointF(pane.x[i], pane.y[i]));
        QVERIFY2(inner.contains(at), qPrintable(QStringLiteral("sample %1 at (%2, %3)").arg(i).arg(at.x()).arg(at.y())));
        QVERIFY2(TraceNear(image, at), qPrintable(QStringLiteral("sample %1 not drawn").arg(i)));
    }
    QVERIFY(inner.contains(QPointF(inner.center().x(), map.YToPixel(0.0))));
    // A quarter is enough here because the trace covers the zero line in places; the empty pane
    // below is held to 0.9.
    QVERIFY(ZeroLineShare(image, map) > 0.25);
    QCOMPARE(TracePixelsOutside(image, map.Plot()), 0);
    QVERIFY(image.pixel(0, 0) != qRgb(255, 0, 255)); // the pane covers its rectangle
}

void TestBrevant::emptyPaneShowsGraticule()
{
    CEditScope scope;
    // The form with two arguments, 2 and 1.0, gives a full scale of 2, as the next lines confirm
    // for x. With no data the y window is then -1 to 1, symmetric about zero.
    scope.SetYScaleTo(2, 1.0);
    scope.SetXScaleTo(2, 1.0);
    QCOMPARE(scope.XFullScale(), 2.0);
    // Null pointers go with a count of 0, so nothing is read through them.
    scope.PlaySignal(nullptr, nullptr, 0);
    const QImage image = RenderPane(scope, QSize(480, 150));
    const ScopeMapping map = MappingOf(scope, image);

    QCOMPARE(map.Y().lo, -1.0);
    QCOMPARE(map.Y().hi, 1.0);
    QVERIFY(ZeroLineShare(image, map) > 0.9);
    int graticule = 0, trace = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparisons give 0 or 1 and are added up as pixel counts.
            graticule += image.pixel(x, y) == ScopePalette::Graticule;
            trace += IsTracePixel(image.pixel(x, y));
        }
    }
    QVERIFY(graticule > 200);
    QCOMPARE(trace, 0);
}

void TestBrevant::playSignalCopiesPoints()
{
    const int n = 751;
    auto* x = new double[n];
    auto* y = new double[n];
    for (int j = 0; j < n; ++j) {
        x[j] = j * kSampleStep;
        y[j] = std::sin(j * kSampleStep);
    }
    CEditScope scope;
    scope.SetYScaleTo(2.2);
    scope.SetXScaleTo(static_cast<double>(2 * n) * kXScaleFactor);
    scope.PlaySignal(x, y, n);
    // Overwriting before freeing matters: freed memory may keep its old contents, and a scope that
    // had kept the pointers could still draw the right curve. With NaN and 100 in the arrays the
    // checks below would notice.
    std::fill_n(x, n, kNaN);
    std::fill_n(y, n, 100.0);
    delete[] x;
    delete[] y;

    QCOMPARE(scope.Points().size(), std::size_t(n));
    QCOMPARE(scope.Points()[6].y(), std::sin(6 * kSampleStep));
    const QImage image = RenderPane(scope);
    const ScopeMapping map = MappingOf(scope, image);
    // A scale of 2.2 gives a window of -1.1 to 1.1. Had the scope read the 100s, the window would
    // have been widened to hold them.
    QVERIFY(map.Y().hi < 1.2);
    QVERIFY(TraceNear(image, map.ToPixel(scope.Points()[6])));
    QVERIFY(TraceNear(image, map.ToPixel(scope.Points()[500])));
}

void TestBrevant::nonFinitePointsAreSkipped()
{
    Pane pane = MainPane(751, 2.2, [](unsigned j) { return std::sin(j * kSampleStep); });
    pane.y[10] = kNaN;
    pane.y[20] = kInf;
    pane.y[30] = -kInf;
    pane.x[40] = kNaN;
    // These two are finite and so aren't skipped as the others are, but their distance overflows a
    // double. The window must still have finite ends, or the mapping would yield no usable pixels.
    pane.y[41] = DBL_MAX;
    pane.y[42] = -DBL_MAX;
    CEditScope scope;
    Feed(scope, pane);
    const QImage image = RenderPane(scope);
    const ScopeMapping map = MappingOf(scope, image);
    QVERIFY(std::isfinite(map.Y().lo) && std::isfinite(map.Y().hi));
    QCOMPARE(TracePixelsOutside(image, map.Plot()), 0);
    QVERIFY(TraceNear(image, map.ToPixel(QPointF(pane.x[6], pane.y[6]))));

    // Without the huge pair the same scope must return to its normal window, although NaN and
    // infinite samples remain. Sample 106 is four periods after sample 6 and so again near the
    // peak, well past the gaps.
    pane.y[41] = pane.y[42] = 0.5;
    Feed(scope, pane);
    const QImage finite = RenderPane(scope);
    const ScopeMapping finiteMap = MappingOf(scope, finite);
    QVERIFY(finiteMap.Y().hi < 1.2);
    QVERIFY(TraceNear(finite, finiteMap.ToPixel(QPointF(pane.x[106], pane.y[106]))));
}

// Few, wide samples show the difference: halfway between a 0 and a 1
// sample the steps are still at 0, a straight line would be at 1/2.
void TestBrevant::stepsHoldEachLevel()
{
    Pane pane;
    pane.x = { 0.0, 1.0, 2.0, 3.0, 4.0 };
    pane.y = { 0.0, 1.0, 0.0, 1.0, 1.0 };
    pane.settings.xFullScale = 4.0;
    pane.settings.yFullScale = 1.2;
    pane.settings.playMode = 3;
    CEditScope scope;
    Feed(scope, pane);
    const QImage image = RenderPane(scope);
    const ScopeMapping map = MappingOf(scope, image);
    // Radius 1 keeps the probe tight. On a pane 1000 pixels wide the samples are far apart, so at
    // x = 0.5 neither the edge at x = 1 nor another level can be picked up by chance.
    QVERIFY(TraceNear(image, map.ToPixel(QPointF(0.5, 0.0)), 1));
    QVERIFY(!TraceNear(image, map.ToPixel(QPointF(0.5, 0.5)), 1));
    QVERIFY(TraceNear(image, map.ToPixel(QPointF(1.5, 1.0)), 1));
    QVERIFY(TraceNear(image, map.ToPixel(QPointF(1.0, 0.5)), 1)); // the vertical edge
    QVERIFY(TraceNear(image, map.ToPixel(QPointF(3.5, 1.0)), 1));
}

void TestBrevant::stemsRiseFromZeroLine()
{
    const Pane pane = HarmonicsPane();
    CEditScope scope;
    Feed(scope, pane);
    const QImage image = RenderPane(scope);
    const ScopeMapping map = MappingOf(scope, image);
    for (std::size_t k = 0; k < pane.x.size(); ++k) {
        QVERIFY(TraceNear(image, map.ToPixel(QPointF(pane.x[k], pane.y[k]))));
        // Half height is tested just for stems tall enough for that point to be clear of the zero
        // line; the even harmonics have height 0 and no line to find.
        if (pane.y[k] > 0.1)
            QVERIFY(TraceNear(image, map.ToPixel(QPointF(pane.x[k], pane.y[k] / 2.0)), 1));
    }
    // between stems there is nothing but the screen
    QVERIFY(!TraceNear(image, map.ToPixel(QPointF(3.0, 0.3)), 2));
}

void TestBrevant::decimationKeepsSpikes()
{
    // 3000 samples over about 300 columns with one spike up and one down:
    // one span per column, and the spikes' columns reach their heights.
    std::vector<QPointF> points;
    for (int i = 0; i < 3000; ++i)
        points.emplace_back(i, i == 1234 ? 1.0 : (i == 2345 ? -1.0 : 0.0));
    const ScopeMapping map(QRectF(10.0, 10.0, 300.0, 180.0), ValueRange { 0.0, 2999.0 }, ValueRange { -1.0, 1.0 });
    const TraceShape shape = BuildTrace(points, ScopeCode::PlayLine, map, 1.0);
    QVERIFY(shape.lines.empty());
    QVERIFY(shape.spans.size() <= 301);
    const auto reaches = [&](double value) {
        const double py = map.YToPixel(value);
        const double px = map.XToPixel(value > 0 ? 1234 : 2345);
        // Taking the span as QRectF changes its right edge: QRect's right() is the last column,
        // QRectF's is left plus width. The half-open test px < right() depends on that; with a
        // plain QRect a span one column wide would contain nothing.
        return std::any_of(shape.spans.begin(), shape.spans.end(), [&](const QRectF& span) {
            return span.left() <= px && px < span.right() && span.top() <= py + 1.0 && py - 1.0 <= span.bottom();
        });
    };
    QVERIFY(reaches(1.0));
    QVERIFY(reaches(-1.0));

    // On a pane: a one-sample spike among 3000 still reaches its height.
    Pane pane = MainPane(3000, 2.2, [](unsigned j) { return j == 1501 ? 1.0 : 0.0; });
    CEditScope scope;
    Feed(scope, pane);
    const QImage image = RenderPane(scope, QSize(400, 150));
    const ScopeMapping paneMap = MappingOf(scope, image);
    QVERIFY(TraceNear(image, paneMap.ToPixel(QPointF(pane.x[1501], 1.0))));
    // The trace must also show halfway up, so the spike is a connected stroke and not a lone pixel
    // at its tip.
    QVERIFY(TraceNear(image, paneMap.ToPixel(QPointF(pane.x[1501], 0.5))));
}

// The screen keeps its trace, labels and margin between repaints; whatever
// changes, a repaint must show what a fresh Render() shows.
void TestBrevant::screenRepaintMatchesRender()
{
    CEditScope scope;
    scope.resize(600, 150);
    // QWidget::render goes through the widget's paint event and so through whatever the pane keeps
    // between repaints. RenderPane calls Render directly into its own image. Equal images after
    // each change mean that nothing outdated was used.
    const auto screen = [&] {
        QImage image(scope.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        scope.render(&image);
        return image;
    };
    const auto carrier = [](double amplitude, double shift) {
        return MainPane(751, 2.2 * amplitude, [=](unsigned j) { return amplitude * std::sin(j * kSampleStep + shift); });
    };

    Feed(scope, carrier(1.0, 0.0));
    QCOMPARE(screen(), RenderPane(scope, scope.size()));
    Feed(scope, carrier(1.0, 1.0)); // same windows: only the trace moves
    QCOMPARE(screen(), RenderPane(scope, scope.size()));
    Feed(scope, carrier(3.0, 0.0)); // new y window and labels
    QCOMPARE(screen(), RenderPane(scope, scope.size()));
    scope.SetXGrid(0.0);
    QCOMPARE(screen(), RenderPane(scope, scope.size()));
    scope.resize(400, 120);
    QCOMPARE(screen(), RenderPane(scope, scope.size()));
    scope.SetPlayMode(ScopeCode::PlaySteps); // same points, other shape
    QCOMPARE(screen(), RenderPane(scope, scope.size()));

    // A pane sharing the left edge widens its labels: the plot moves.
    CEditScope partner;
    partner.resize(scope.size());
    CEditScope::ShareLeftEdge({ &scope, &partner });
    const QImage before = screen();
    // The scope itself isn't touched here. Labels such as 1e+300 need more room, so the partner's
    // new data must move the scope's plot too; the check that the image changed rules out a pass
    // where nothing moved.
    Feed(partner, MainPane(751, 2.2e300, [](unsigned j) { return 1e300 * std::sin(j * kSampleStep); }));
    const QImage after = screen();
    QVERIFY(after != before);
    QCOMPARE(after, RenderPane(scope, scope.size()));

    Pane stems = HarmonicsPane();
    Feed(scope, stems);
    QCOMPARE(screen(), RenderPane(scope, scope.size()));
    stems.x.pop_back(); // one stem fewer in the same windows: only the
    stems.y.pop_back(); // index labels tell
    Feed(scope, stems);
    QCOMPARE(screen(), RenderPane(scope, scope.size()));
}

void TestBrevant::linesKeepTheirWidthOnDenseScreens_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("ordinary screen") << 1;
    QTest::newRow("double density") << 2;
}

// On a screen of pixel ratio r the zero line is r device pixels thick, as
// thick to the eye as on an ordinary screen (cosmetic pens count device
// pixels, so a bare width of 1 would thin every line on a dense screen).
void TestBrevant::linesKeepTheirWidthOnDenseScreens()
{
    QFETCH(int, ratio);
    CEditScope scope;
    scope.SetYScaleTo(2, 1.0);
    scope.SetXScaleTo(2, 1.0);
    const QSize logical(480, 150);
    // The image has ratio times as many pixels in each direction, while the painter and Render
    // keep working in the logical 480 by 150.
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    {
        // The inner block ends the painter before the pixels are read, so painting is complete by
        // then.
        QPainter painter(&image);
        scope.Render(painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    }
    int thickest = 0;
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Counts the zero line colour down each column and starts again at any other pixel, so
            // the longest run is the line's thickness in device pixels. No points were played, so
            // no trace can cover the line.
            run = image.pixel(x, y) == ScopePalette::ZeroLine ? run + 1 : 0;
            thickest = std::max(thickest, run);
        }
    }
    QCOMPARE(thickest, ratio);
}

// Panes told to share their left edge put their plot areas on one left
// edge, the widest that any of their labels needs; a pane leaving the group
// (destroyed) no longer widens the others.
void TestBrevant::sharedLeftEdge()
{
    // Held by pointer because the test destroys this pane while the other lives on.
    auto wide = std::make_unique<CEditScope>();
    CEditScope train;
    for (CEditScope* pane : { wide.get(), &train })
        pane->resize(700, 110);
    Feed(*wide, MainPane(751, 2.2e6, [](unsigned j) { return 1e6 * std::sin(j * kSampleStep); }));
    Feed(train, PulseTrainPane());
    const auto left = [](const CEditScope& pane) { return pane.MappingFor(QRectF(pane.rect()), &pane).Plot().left(); };
    const double alone = left(train);
    // Labels such as -1e+06 are clearly wider than those of the pulse train. Without this
    // difference the equality after sharing would prove nothing.
    QVERIFY(left(*wide) > alone + 5.0);

    CEditScope::ShareLeftEdge({ wide.get(), &train });
    QCOMPARE(left(train), left(*wide));
    QImage image(train.size(), QImage::Format_ARGB32_Premultiplied);
    train.render(&image);
    // An image of the same size must get the same left edge as the widget on screen, so the
    // sharing isn't tied to one device. The first pulse sample, level 1 at x = 0, is then looked
    // for on that edge.
    QCOMPARE(MappingOf(train, image).Plot().left(), left(*wide));
    QVERIFY(TraceNear(image, QPointF(left(*wide), MappingOf(train, image).YToPixel(1.0))));

    // Labels that shrink bring the shared edge back in.
    Feed(*wide, MainPane(751, 2.2, [](unsigned j) { return std::sin(j * kSampleStep); }));
    QCOMPARE(left(train), alone);
    Feed(*wide, MainPane(751, 2.2e6, [](unsigned j) { return 1e6 * std::sin(j * kSampleStep); }));
    // Widened once more before the pane goes away, so that the return to the old edge afterwards
    // can only come from its leaving the group.
    QVERIFY(left(train) > alone + 5.0);
    wide.reset();
    QCOMPARE(left(train), alone);
}

QTEST_MAIN(TestBrevant)
#include "test_brevant.moc"
