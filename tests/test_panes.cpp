// The main window's three panes on one time axis: whatever the amplitude,
// the first and the last sample fall on the same pixel column of the window
// in all three panes, and every y label is compact and fits its margin.
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "brevant/CEditScope.h"

#include <QImage>
#include <QTest>

#include <cmath>

namespace {

// Trace colour, also where antialiasing blends it into the screen.
bool IsTracePixel(QRgb pixel)
{
    // Three tests in one: bright enough, not clearly greener than red, and well above blue. A grey
    // of 200, 200, 200 fails the last one (200 < 250), so the pale screen and its grid don't count
    // as trace.
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return r >= 100 && r + 12 >= g && r >= b + 50;
}

// Searches five rows around the given one, because rounding and antialiasing can move the line a
// little. Rows outside the image are skipped; the column is not checked, so the caller must pass
// one inside it.
bool TraceInColumn(const QImage& image, int column, int row)
{
    for (int y = row - 2; y <= row + 2; ++y) {
        if (y >= 0 && y < image.height() && IsTracePixel(image.pixel(column, y)))
            return true;
    }
    return false;
}

// Borrowed pointers into the window, which has to outlive the view.
struct PaneView {
    const char* name;
    const CEditScope* pane;
    const CSignal* signal;
};

} // namespace

class TestPanes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }
    void panesShareOneTimeAxis_data();
    void panesShareOneTimeAxis();
};

void TestPanes::panesShareOneTimeAxis_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("simTime");
    QTest::addColumn<QString>("peak");
    // The last column is the text expected at the top of the carrier and modulated scales; its
    // negative is expected too.
    QTest::newRow("1e-6") << 1e-6 << 0.02 << "1e-06";
    QTest::newRow("1") << 1.0 << 0.02 << "1.0";
    QTest::newRow("1e6") << 1e6 << 0.02 << "1e+06";
    QTest::newRow("1e300") << 1e300 << 0.02 << "1e+300";
    QTest::newRow("1e6, 3000 samples") << 1e6 << 0.1 << "1e+06";
}

void TestPanes::panesShareOneTimeAxis()
{
    QFETCH(double, amplitude);
    QFETCH(double, simTime);
    QFETCH(QString, peak);
    CQuendraDlg window;
    window.InitModal();
    window.show();
    // Has to come before the two assignments below, which replace single values of the record it
    // fills.
    SetDefaultRecord(window.Params());
    window.Params().carrierAmplitude = amplitude;
    window.Params().simTime = simTime;
    window.ModulateAmplitude();

    const PaneView panes[] = {
        { "modulating", &window.ModulatingPane(), &window.Modulating() },
        { "carrier", &window.CarrierPane(), &window.Carrier() },
        { "modulated", &window.ModulatedPane(), &window.Modulated() },
    };
    QList<int> firstColumns, lastColumns;
    for (const PaneView& view : panes) {
        const CEditScope& pane = *view.pane;
        const CSignal& signal = *view.signal;
        // Grabbed from the window but cut to the pane, so column 0 of the image is the pane's left
        // edge and the layout's coordinates serve as pixel positions.
        const QImage image = window.grab(QRect(pane.mapTo(&window, QPoint(0, 0)), pane.size())).toImage();
        const ScopeLayout layout = pane.LayoutFor(QRectF(pane.rect()), &image);
        const ScopeMapping& map = layout.mapping;
        // Unsigned, so the signal needs at least one sample: 0 - 1 would wrap to a huge index.
        const unsigned last = signal.m_nPunti - 1;
        // Rounds down to the column holding the coordinate; a plain cast would move -0.4 to column
        // 0 instead of -1.
        const int first = static_cast<int>(std::floor(map.XToPixel(signal.m_pX[0])));
        const int end = static_cast<int>(std::floor(map.XToPixel(signal.m_pX[last])));
        const QString where = QString::fromLatin1(view.name);
        // The columns the mapping gives are where the trace is drawn.
        QVERIFY2(TraceInColumn(image, first, static_cast<int>(map.YToPixel(signal.m_pY[0]))), qPrintable(where));
        QVERIFY2(TraceInColumn(image, end, static_cast<int>(map.YToPixel(signal.m_pY[last]))), qPrintable(where));
        // Back to window coordinates, since equal columns inside panes placed differently would
        // prove nothing.
        firstColumns << pane.mapTo(&window, QPoint(first, 0)).x();
        lastColumns << pane.mapTo(&window, QPoint(end, 0)).x();

        const QFontMetricsF metrics(pane.LabelFont(), &image);
        QStringList texts;
        for (const auto& [value, text] : pane.Scale().YLabels(layout)) {
            texts << text;
            QVERIFY2(text.size() <= 9, qPrintable(where + QLatin1Char(' ') + text));
            QVERIFY2(metrics.horizontalAdvance(text) <= layout.labelRoom, qPrintable(where + QLatin1Char(' ') + text));
        }
        // No label runs off the pane's left edge.
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(image.pixel(0, y), ScopePalette::Margin);
        // The modulating pane shows 1.0 whatever the amplitude; the other two must reach the peak
        // on both sides of zero.
        if (view.pane != &window.ModulatingPane())
            QVERIFY2(texts.contains(peak) && texts.contains(QLatin1Char('-') + peak),
                     qPrintable(where + QLatin1Char(' ') + texts.join(QLatin1Char(' '))));
        else
            QVERIFY2(texts.contains(QStringLiteral("1.0")), qPrintable(texts.join(QLatin1Char(' '))));
    }
    // Index 0 is the modulating pane, by the order of the array above.
    QCOMPARE(firstColumns[1], firstColumns[0]);
    QCOMPARE(firstColumns[2], firstColumns[0]);
    QCOMPARE(lastColumns[1], lastColumns[0]);
    QCOMPARE(lastColumns[2], lastColumns[0]);
}

QTEST_MAIN(TestPanes)
#include "test_panes.moc"
