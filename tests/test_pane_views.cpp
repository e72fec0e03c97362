// The main window's view choices of its panes: the bit boundaries marked
// are the engine's own (symbol boundaries of QAM on the modulated pane,
// only what a signal cut at the sample limit shows), the values are written
// while a bit has 16 pixels, the time axis is in seconds by default or in
// radians of carrier phase, and both choices are remembered by the user's
// settings (here a folder of the test's own, see TestSupport.h).
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "brevant/CEditScope.h"
#include "brevant/TimeTicks.h"
#include "res/resource.h"

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTest>

#include <cmath>

namespace {

// Radians of carrier phase per second at 1500 Hz, from the engine's period.
constexpr double kSecondsPerRadianAt1500 = (1.0 / 1500.0) / 6.283185308;

std::vector<double> XOf(const CSignal& signal, const QList<int>& samples)
{
    std::vector<double> x;
    for (const int j : samples)
        x.push_back(signal.m_pX[j]);
    return x;
}

QImage PaneImage(CQuendraDlg& window, const CEditScope& pane)
{
    return window.grab(QRect(pane.mapTo(&window, QPoint(0, 0)), pane.size())).toImage();
}

bool Triggered(const CQuendraDlg& window, unsigned id)
{
    QAction* action = ActionOf(window, id);
    if (!action)
        return false;
    action->trigger();
    return true;
}

bool Checked(CQuendraDlg& window, unsigned id)
{
    window.UpdateAllCommandUI();
    QAction* action = ActionOf(window, id);
    return action && action->isCheckable() && action->isChecked();
}

} // namespace

class TestPaneViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }
    void marksAreTheEngineBoundaries_data();
    void marksAreTheEngineBoundaries();
    void boundaryPixelAndValues();
    void valuesLeftOutBelowSixteenPixels();
    void timeInSecondsOrRadians();
    void choicesRemembered();
};

void TestPaneViews::marksAreTheEngineBoundaries_data()
{
    // Samples opening each bit, from the engine's worked cases: the
    // defaults (93.75 samples a bit), the same cut at 3000 samples inside
    // bit 6, and QAM, whose symbols each take one bit period and fill the
    // first half (4-QAM) or quarter (16-QAM) of the window.
    QTest::addColumn<int>("scheme");
    QTest::addColumn<double>("simTime");
    QTest::addColumn<QList<int>>("bits");
    QTest::addColumn<QList<int>>("symbols");
    QTest::addColumn<int>("symbolsEnd");
    const QList<int> defaults{ 0, 94, 188, 282, 375, 469, 563, 657, 750 };
    const QList<int> cut{ 0, 469, 938, 1407, 1875, 2344, 2813 };
    QTest::newRow("ASK") << int(SCHEME_ASK) << 0.02 << defaults << defaults << 750;
    QTest::newRow("ASK cut at 3000 samples") << int(SCHEME_ASK) << 0.1 << cut << cut << 2999;
    QTest::newRow("DPSK") << int(SCHEME_DPSK) << 0.02 << defaults << defaults << 750;
    QTest::newRow("CPFSK") << int(SCHEME_CPFSK) << 0.02 << defaults << defaults << 750;
    QTest::newRow("4-QAM") << int(SCHEME_QAM4) << 0.02 << defaults << QList<int>{ 0, 94, 188, 282, 375 } << 375;
    QTest::newRow("16-QAM") << int(SCHEME_QAM16) << 0.02 << defaults << QList<int>{ 0, 94, 188 } << 188;
    QTest::newRow("16-QAM cut") << int(SCHEME_QAM16) << 0.1 << cut << QList<int>{ 0, 469, 938 } << 938;
}

void TestPaneViews::marksAreTheEngineBoundaries()
{
    QFETCH(int, scheme);
    QFETCH(double, simTime);
    QFETCH(QList<int>, bits);
    QFETCH(QList<int>, symbols);
    QFETCH(int, symbolsEnd);
    const auto window = OpenWindow();
    SetDefaultRecord(window->Params(), static_cast<ModScheme>(scheme));
    window->Params().simTime = simTime;
    RunEngineOf(*window);

    const CSignal& train = window->Modulating();
    const BitMarks& top = window->ModulatingPane().Marks();
    QCOMPARE(top.starts, XOf(train, bits));
    QCOMPARE(top.values, QStringLiteral("10101010"));
    QCOMPARE(top.end, train.m_pX[train.m_nPunti - 1]);
    const BitMarks& middle = window->CarrierPane().Marks();
    QCOMPARE(middle.starts, XOf(train, bits));
    QVERIFY(middle.values.isEmpty());
    const BitMarks& bottom = window->ModulatedPane().Marks();
    QCOMPARE(bottom.starts, XOf(window->Modulated(), symbols));
    QCOMPARE(bottom.end, window->Modulated().m_pX[symbolsEnd]);
    QVERIFY(bottom.values.isEmpty());
}

void TestPaneViews::boundaryPixelAndValues()
{
    const auto window = OpenWindow();
    window->resize(900, 640);
    // Bits 0 and 1 are both ones: no edge of the trace at their boundary.
    Modulate(*window, QStringLiteral("11010010"));
    const CEditScope& pane = window->ModulatingPane();
    const QImage image = PaneImage(*window, pane);
    const ScopeLayout layout = pane.LayoutFor(QRectF(pane.rect()), &image);
    const ScopeMapping& map = layout.mapping;
    const int column = static_cast<int>(std::floor(map.XToPixel(window->Modulating().m_pX[94])));
    const int row = static_cast<int>(map.YToPixel(0.2));
    QCOMPARE(image.pixel(column, row), ScopePalette::BitLine);
    QVERIFY(image.pixel(column - 2, row) != ScopePalette::BitLine);
    QVERIFY(image.pixel(column + 2, row) != ScopePalette::BitLine);

    const BitMarkLayout marks = pane.BitMarksFor(layout, &image);
    QCOMPARE(marks.lines.size(), std::size_t(9));
    QCOMPARE(marks.labels.size(), std::size_t(8));
    QString values;
    for (const BitMarkLayout::Label& label : marks.labels)
        values += label.value;
    QCOMPARE(values, QStringLiteral("11010010"));
    // The same column in the carrier and modulated panes carries the line.
    for (const CEditScope* other : { &window->CarrierPane(), &window->ModulatedPane() }) {
        const QImage otherImage = PaneImage(*window, *other);
        const ScopeLayout otherLayout = other->LayoutFor(QRectF(other->rect()), &otherImage);
        QCOMPARE(otherLayout.mapping.XToPixel(window->Modulating().m_pX[94]), map.XToPixel(window->Modulating().m_pX[94]));
        QCOMPARE(other->BitMarksFor(otherLayout, &otherImage).lines.size(), std::size_t(9));
    }

    // Off from the menu: no line, no value.
    QVERIFY(Triggered(*window, ID_VIEW_BIT_MARKS));
    const QImage bare = PaneImage(*window, pane);
    QVERIFY(bare.pixel(column, row) != ScopePalette::BitLine);
    QVERIFY(pane.BitMarksFor(layout, &bare).labels.empty());
    QVERIFY(Triggered(*window, ID_VIEW_BIT_MARKS));
}

void TestPaneViews::valuesLeftOutBelowSixteenPixels()
{
    const auto window = OpenWindow();
    window->resize(900, 640);
    // 48 bits of 25 samples over about 800 pixels: some 16.5 pixels a bit.
    const QString sequence = QStringLiteral("110100101101001011010010110100101101001011010010");
    Modulate(*window, sequence, 0.032);
    const CEditScope& pane = window->ModulatingPane();
    QImage image = PaneImage(*window, pane);
    ScopeLayout layout = pane.LayoutFor(QRectF(pane.rect()), &image);
    const double pixelsPerBit = layout.mapping.XScale() * (window->Modulating().m_pX[25] - window->Modulating().m_pX[0]);
    QVERIFY2(pixelsPerBit >= 16.0 && pixelsPerBit < 20.0, qPrintable(QString::number(pixelsPerBit)));
    QCOMPARE(pane.BitMarksFor(layout, &image).labels.size(), std::size_t(48));

    // Narrower, and the values go, all of them; the lines stay.
    window->resize(700, 640);
    QApplication::processEvents();
    image = PaneImage(*window, pane);
    layout = pane.LayoutFor(QRectF(pane.rect()), &image);
    const BitMarkLayout marks = pane.BitMarksFor(layout, &image);
    QVERIFY(marks.labels.empty());
    QCOMPARE(marks.lines.size(), std::size_t(49));
}

void TestPaneViews::timeInSecondsOrRadians()
{
    const auto window = OpenWindow();
    QVERIFY(Checked(*window, ID_VIEW_TIME_IN_SECONDS));
    Modulate(*window);
    for (const CEditScope* pane : { &window->ModulatingPane(), &window->CarrierPane(), &window->ModulatedPane() })
        QCOMPARE(pane->Settings().secondsPerX, kSecondsPerRadianAt1500);
    // 0 to 20.2 ms in ms: the last sample, t = 188.5 rad, is 20 ms.
    const CEditScope& pane = window->CarrierPane();
    const TimeTicks ticks = pane.Scale().TimeAxis(pane.LayoutFor(QRectF(pane.rect()), nullptr).mapping);
    QCOMPARE(ticks.Unit(), QStringLiteral("ms"));
    QCOMPARE(window->Carrier().m_pX[750] * pane.Settings().secondsPerX, 0.02);

    QVERIFY(Triggered(*window, ID_VIEW_TIME_IN_SECONDS));
    QVERIFY(!Checked(*window, ID_VIEW_TIME_IN_SECONDS));
    for (const CEditScope* each : { &window->ModulatingPane(), &window->CarrierPane(), &window->ModulatedPane() }) {
        QCOMPARE(each->Settings().secondsPerX, 0.0);
        QVERIFY(!each->Scale().InSeconds());
    }
    // A new run keeps the radians.
    Modulate(*window);
    QCOMPARE(window->ModulatedPane().Settings().secondsPerX, 0.0);
    QVERIFY(Triggered(*window, ID_VIEW_TIME_IN_SECONDS));
    QCOMPARE(window->ModulatedPane().Settings().secondsPerX, kSecondsPerRadianAt1500);
}

void TestPaneViews::choicesRemembered()
{
    const QSettings store(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
    QVERIFY2(!store.fileName().startsWith(QDir::homePath()), qPrintable(store.fileName()));
    {
        const auto window = OpenWindow();
        QVERIFY(Checked(*window, ID_VIEW_BIT_MARKS));
        QVERIFY(Checked(*window, ID_VIEW_TIME_IN_SECONDS));
        QVERIFY(Triggered(*window, ID_VIEW_BIT_MARKS));
        QVERIFY(Triggered(*window, ID_VIEW_TIME_IN_SECONDS));
    }
    {
        const auto window = OpenWindow();
        QVERIFY(!Checked(*window, ID_VIEW_BIT_MARKS));
        QVERIFY(!Checked(*window, ID_VIEW_TIME_IN_SECONDS));
        Modulate(*window);
        QVERIFY(!window->ModulatingPane().BitMarksShown());
        QCOMPARE(window->ModulatingPane().Settings().secondsPerX, 0.0);
        QVERIFY(Triggered(*window, ID_VIEW_BIT_MARKS));
    }
    const auto window = OpenWindow();
    QVERIFY(Checked(*window, ID_VIEW_BIT_MARKS));
    QVERIFY(!Checked(*window, ID_VIEW_TIME_IN_SECONDS));
    QVERIFY(Triggered(*window, ID_VIEW_TIME_IN_SECONDS));
}

QTEST_MAIN(TestPaneViews)
#include "test_pane_views.moc"
