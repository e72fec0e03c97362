// The time axis and the bit marks of a pane, as pure arithmetic and as the
// pane draws them: the unit and round ticks for durations from 1 ns to
// 1000 s and for a narrow window far from zero, the pixel columns of bit
// boundaries, bit values written from 16 pixels a bit and left out below,
// and a pane in its own x unit drawn as it was before time existed.
#include "brevant/BitMarkers.h"
#include "brevant/CEditScope.h"
#include "brevant/TimeTicks.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// Seconds per x unit of the main window's panes at 1500 Hz: x is in radians
// of carrier phase. A factor other than 1 catches a conversion left out.
constexpr double kSecondsPerRadian = (1.0 / 1500.0) / 6.283185308;

QStringList TickLabels(const TimeTicks& ticks)
{
    QStringList labels;
    for (const double x : ticks.Ticks())
        labels << ticks.Label(x);
    return labels;
}

// The colour of bit values, also where antialiasing blends it into the
// screen: blue well above red, unlike the trace, the graticule and the lines.
bool IsBitValuePixel(QRgb pixel)
{
    return qBlue(pixel) >= 110 && qBlue(pixel) >= qRed(pixel) + 40;
}

QImage Rendered(const CEditScope& pane)
{
    QImage image(QSize(600, 160), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pane.Render(painter, QRectF(image.rect()));
    return image;
}

// A pulse train of four bits of 10 x units each, 1 0 1 1, on x = 0..40.
void FeedTrain(CEditScope& pane)
{
    std::vector<double> x, y;
    const double levels[] = { 1, 0, 1, 1 };
    for (int i = 0; i <= 400; ++i) {
        x.push_back(i / 10.0);
        y.push_back(levels[std::min(i / 100, 3)]);
    }
    pane.SetXScaleTo(44.0);
    pane.SetYScaleTo(1.2);
    pane.SetPlayMode(ScopeCode::PlaySteps);
    pane.PlaySignal(x.data(), y.data(), static_cast<int>(x.size()));
}

} // namespace

class TestTimeAxis : public QObject {
    Q_OBJECT
private slots:
    void unitAndTicks_data();
    void unitAndTicks();
    void unusableFactors();
    void boundaryPixels();
    void labelsFromSixteenPixels_data();
    void labelsFromSixteenPixels();
    void narrowedRangeMarksWhatIsShown();
    void cutBitIsLabelledWhenWideEnough();
    void ownUnitPaneUnchanged();
    void paneDrawsMarks();
    void titlesGiveWayToLabels();
};

void TestTimeAxis::unitAndTicks_data()
{
    // Visible range in seconds, as the pane gets it in radians; a plot of
    // 800 pixels with the panes' 5 graticule divisions: the step is the
    // largest 1-2-5 step giving at least 5 parts, worked out by hand.
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("1 ns") << 0.0 << 1e-9 << "ns" << QStringList{ "0.0", "0.2", "0.4", "0.6", "0.8", "1.0" };
    QTest::newRow("999 ns") << 0.0 << 999e-9 << "ns"
                            << QStringList{ "0", "100", "200", "300", "400", "500", "600", "700", "800", "900" };
    QTest::newRow("3 us") << 0.0 << 3e-6 << "\u00b5s" << QStringList{ "0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0" };
    QTest::newRow("20.2 ms") << 0.0 << 20.2e-3 << "ms"
                             << QStringList{ "0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20" };
    QTest::newRow("0.9 s") << 0.0 << 0.9 << "ms"
                           << QStringList{ "0", "100", "200", "300", "400", "500", "600", "700", "800", "900" };
    QTest::newRow("1.5 s") << 0.0 << 1.5 << "s"
                           << QStringList{ "0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4" };
    QTest::newRow("1000 s") << 0.0 << 1000.0 << "s" << QStringList{ "0", "200", "400", "600", "800", "1000" };
    // A narrowed window keeps the unit of where it is.
    QTest::newRow("10 to 10.5 ms") << 10e-3 << 10.5e-3 << "ms"
                                   << QStringList{ "10.0", "10.1", "10.2", "10.3", "10.4", "10.5" };
    QTest::newRow("2 to 2.0011 s") << 2.0 << 2.0011 << "s"
                                  << QStringList{ "2.0000", "2.0002", "2.0004", "2.0006", "2.0008", "2.0010" };
}

void TestTimeAxis::unitAndTicks()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QString, unit);
    QFETCH(QStringList, labels);
    const ValueRange visible { from / kSecondsPerRadian, to / kSecondsPerRadian };
    const TimeTicks ticks(visible, kSecondsPerRadian, 5.0, 800.0, 80.0);
    QCOMPARE(ticks.Unit(), unit);
    // Ticks are whole steps of the unit shown, at the pixel of their time.
    QCOMPARE(TickLabels(ticks), labels);
    for (const double x : ticks.Ticks()) {
        const double inUnit = ticks.Label(x).toDouble();
        QVERIFY(std::fabs(std::remainder(inUnit, ticks.StepInUnit())) < ticks.StepInUnit() * 1e-6);
    }
}

void TestTimeAxis::unusableFactors()
{
    QVERIFY(TimeTicks::Usable(kSecondsPerRadian));
    QVERIFY(!TimeTicks::Usable(0.0));
    QVERIFY(!TimeTicks::Usable(-1e-3));
    QVERIFY(!TimeTicks::Usable(std::nan("")));
    QVERIFY(!TimeTicks::Usable(INFINITY));
}

void TestTimeAxis::boundaryPixels()
{
    // x 0..100 over 500 pixels from column 10: 5 pixels per x unit.
    const ScopeMapping map(QRectF(10, 0, 500, 100), { 0.0, 100.0 }, { -1.0, 1.0 });
    const BitMarks marks { { 0.0, 25.0, 50.0, 75.0 }, QStringLiteral("101"), 75.0 };
    const BitMarkLayout layout = LayOutBitMarks(marks, map);
    QCOMPARE(layout.lines, (std::vector<double>{ 10.0, 135.0, 260.0, 385.0 }));
    QCOMPARE(layout.labels.size(), std::size_t(3));
    QCOMPARE(layout.labels[1].centre, 197.5);
    QCOMPARE(layout.labels[1].value, QLatin1Char('0'));
}

void TestTimeAxis::labelsFromSixteenPixels_data()
{
    QTest::addColumn<double>("pixelsPerBit");
    QTest::addColumn<double>("unit");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("lines");
    QTest::newRow("40 px") << 40.0 << 1.0 << 4 << 5;
    QTest::newRow("16 px") << 16.0 << 1.0 << 4 << 5;
    QTest::newRow("15.9 px") << 15.9 << 1.0 << 0 << 5;
    QTest::newRow("3 px") << 3.0 << 1.0 << 0 << 5;
    QTest::newRow("2.9 px") << 2.9 << 1.0 << 0 << 0;
    // On a printer at 300 dpi a screen pixel is 3.125 dots.
    QTest::newRow("40 dots at 300 dpi") << 40.0 << 3.125 << 0 << 5;
    QTest::newRow("50 dots at 300 dpi") << 50.0 << 3.125 << 4 << 5;
}

void TestTimeAxis::labelsFromSixteenPixels()
{
    QFETCH(double, pixelsPerBit);
    QFETCH(double, unit);
    QFETCH(int, labels);
    QFETCH(int, lines);
    // Four bits of 10 x units, the last one unit shorter, as the clock
    // gives them; the narrowest decides.
    const double pixelsPerX = pixelsPerBit / 9.0;
    const ScopeMapping map(QRectF(0, 0, 39.0 * pixelsPerX * 1.1, 100), { 0.0, 39.0 * 1.1 }, { -1.0, 1.0 });
    const BitMarks marks { { 0.0, 10.0, 20.0, 30.0, 39.0 }, QStringLiteral("1011"), 39.0 };
    const BitMarkLayout layout = LayOutBitMarks(marks, map, unit);
    QCOMPARE(static_cast<int>(layout.labels.size()), labels);
    QCOMPARE(static_cast<int>(layout.lines.size()), lines);
}

void TestTimeAxis::narrowedRangeMarksWhatIsShown()
{
    // x 12..33 shown over 210 pixels (10 per x unit), bits of 10 units.
    const ScopeMapping map(QRectF(0, 0, 210, 100), { 12.0, 33.0 }, { -1.0, 1.0 });
    const BitMarks marks { { 0.0, 10.0, 20.0, 30.0, 40.0 }, QStringLiteral("1011"), 40.0 };
    const BitMarkLayout layout = LayOutBitMarks(marks, map);
    QCOMPARE(layout.lines, (std::vector<double>{ 80.0, 180.0 }));
    // Bit 1 shows 12..20 (80 px), bit 2 all of it, bit 3 only 30..33 (30 px);
    // bit 0 is off screen.
    QCOMPARE(layout.labels.size(), std::size_t(3));
    QCOMPARE(layout.labels[0].centre, 40.0);
    QCOMPARE(layout.labels[0].value, QLatin1Char('0'));
    QCOMPARE(layout.labels[2].centre, 195.0);
    // A part narrower than 16 pixels gets no value: 12..13.5 of bit 1.
    const ScopeMapping edge(QRectF(0, 0, 200, 100), { 18.5, 38.5 }, { -1.0, 1.0 });
    const BitMarkLayout atEdge = LayOutBitMarks(marks, edge);
    QCOMPARE(atEdge.labels.size(), std::size_t(2));
    QCOMPARE(atEdge.labels[0].value, QLatin1Char('1'));
}

void TestTimeAxis::cutBitIsLabelledWhenWideEnough()
{
    // A run cut at x = 34 inside bit 3: its 4 units are 40 px, labelled; cut
    // at 31 the 1 unit left is 10 px, not.
    const ScopeMapping map(QRectF(0, 0, 400, 100), { 0.0, 40.0 }, { -1.0, 1.0 });
    BitMarks marks { { 0.0, 10.0, 20.0, 30.0 }, QStringLiteral("10110"), 34.0 };
    BitMarkLayout layout = LayOutBitMarks(marks, map);
    QCOMPARE(layout.labels.size(), std::size_t(4));
    QCOMPARE(layout.labels[3].centre, 320.0);
    marks.end = 31.0;
    layout = LayOutBitMarks(marks, map);
    QCOMPARE(layout.labels.size(), std::size_t(3));
    QCOMPARE(layout.lines.size(), std::size_t(4));
}

void TestTimeAxis::ownUnitPaneUnchanged()
{
    // Titles and no time: drawn as a pane that never heard of them.
    CEditScope plain, titled;
    FeedTrain(plain);
    FeedTrain(titled);
    titled.SetAxisTitles(QStringLiteral("t [%1]"), QStringLiteral("V"));
    QCOMPARE(Rendered(titled), Rendered(plain));
    QCOMPARE(titled.Settings().secondsPerX, 0.0);
    // In time the labels and titles change the picture.
    titled.SetSecondsPerX(1e-3);
    QVERIFY(Rendered(titled) != Rendered(plain));
    titled.SetSecondsPerX(0.0);
    QCOMPARE(Rendered(titled), Rendered(plain));
}

void TestTimeAxis::paneDrawsMarks()
{
    CEditScope pane;
    FeedTrain(pane);
    pane.SetBitMarks({ { 0.0, 10.0, 20.0, 30.0, 40.0 }, QStringLiteral("1011"), 40.0 });
    const QImage image = Rendered(pane);
    const ScopeLayout layout = pane.LayoutFor(QRectF(image.rect()), &image);
    const ScopeMapping& map = layout.mapping;
    // The boundary at x = 30 between two ones (no edge of the trace there),
    // a quarter of the way up: a bit line.
    const int column = static_cast<int>(std::floor(map.XToPixel(30.0)));
    const int row = static_cast<int>(map.YToPixel(0.25));
    QCOMPARE(image.pixel(column, row), ScopePalette::BitLine);
    QVERIFY(image.pixel(column + 3, row) != ScopePalette::BitLine);
    // Bit 1's value halfway up, in its middle.
    bool written = false;
    const QRect around(static_cast<int>(map.XToPixel(15.0)) - 6, static_cast<int>(map.YToPixel(0.5)) - 8, 12, 16);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            written = written || IsBitValuePixel(image.pixel(x, y));
    QVERIFY(written);

    pane.SetBitMarksShown(false);
    const QImage hidden = Rendered(pane);
    QVERIFY(hidden.pixel(column, row) != ScopePalette::BitLine);
    CEditScope bare;
    FeedTrain(bare);
    QCOMPARE(hidden, Rendered(bare));
}

void TestTimeAxis::titlesGiveWayToLabels()
{
    // The y title sits at the top left, on the line of a label at the top
    // of the plot: beside "1.0" it is drawn, beside "1e+06" it is left out.
    const auto withAndWithout = [](double amplitude) {
        CEditScope titled, untitled;
        for (CEditScope* pane : { &titled, &untitled }) {
            std::vector<double> x, y;
            for (int i = 0; i <= 400; ++i) {
                x.push_back(i / 10.0);
                y.push_back(amplitude * std::sin(i / 10.0));
            }
            pane->SetXScaleTo(44.0);
            pane->SetYScaleTo(2.2 * amplitude);
            pane->PlaySignal(x.data(), y.data(), static_cast<int>(x.size()));
            pane->SetSecondsPerX(1e-3);
        }
        titled.SetAxisTitles(QStringLiteral("t [%1]"), QStringLiteral("V"));
        untitled.SetAxisTitles(QStringLiteral("t [%1]"), QString());
        return std::pair(Rendered(titled), Rendered(untitled));
    };
    const auto [small, smallBare] = withAndWithout(1.0);
    QVERIFY(small != smallBare);
    const auto [large, largeBare] = withAndWithout(1e6);
    QCOMPARE(large, largeBare);
}

QTEST_MAIN(TestTimeAxis)
#include "test_time_axis.moc"
