// Zoom, pan and cursors of the main window's three panes: the arithmetic
// of the visible window, the values read off a trace, the trace of a zoomed
// pane, and the mouse, wheel and keys driving the three panes together.
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/CursorReadout.h"
#include "app/PaneGroup.h"
#include "app/QuendraDlg.h"
#include "brevant/CEditScope.h"
#include "brevant/ScopeReadout.h"
#include "brevant/ScopeTrace.h"
#include "brevant/ScopeZoom.h"
#include "brevant/TraceDots.h"
#include "engine/EngineConstants.h"
#include "platform/Ids.h"
#include "res/resource.h"

#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <vector>

namespace {

using engine::SAMPLE_STEP;

// A zoom over [0, 100] whose narrowest window is 2.
XZoom Hundred()
{
    XZoom zoom;
    zoom.SetLimits({ 0.0, 100.0 }, 2.0);
    return zoom;
}

std::vector<QPointF> Points(std::initializer_list<QPointF> points)
{
    return std::vector<QPointF>(points);
}

// The window's column (in window coordinates) of time t on `pane`.
double WindowColumn(const CQuendraDlg& window, const CEditScope& pane, double t)
{
    const double px = pane.MappingFor(QRectF(pane.rect()), &pane).XToPixel(t);
    return pane.mapTo(&window, QPointF(px, 0.0)).x();
}

double PaneColumn(const CEditScope& pane, double t)
{
    return pane.MappingFor(QRectF(pane.rect()), &pane).XToPixel(t);
}

void Wheel(CEditScope& pane, double px, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(px, pane.height() / 2.0);
    QWheelEvent wheel(at, pane.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&pane, &wheel);
}

// A move with no button held (QTest moves the system cursor for that,
// which the offscreen platform has not).
void Hover(CEditScope& pane, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), pane.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&pane, &move);
}

CEditScope& Mutable(const CEditScope& pane)
{
    return const_cast<CEditScope&>(pane);
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }

    void zoomKeepsAnchorAndLimits_data();
    void zoomKeepsAnchorAndLimits();
    void panStopsAtTheEnds();
    void traceValues_data();
    void traceValues();
    void readoutText();
    void zoomedTraceKeepsFullDetail();
    void sampleDotsMatchEllipses();
    void keptPictureEqualsPaintingAfresh();
    void wheelZoomsThreePanesAlike();
    void keysZoomAndPan();
    void zoomStopsAtAFewSamplesAndAtTheWholeSignal();
    void dragZoomsToBandAndPans();
    void cursorsReadTheSamples();
    void escapeClearsCursorsThenCloses();
    void menuShowsWholeSignal();
    void newRunKeepsOrResetsZoom();
};

void TestZoom::zoomKeepsAnchorAndLimits_data()
{
    QTest::addColumn<double>("anchor");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    // Worked by hand: the anchor keeps its fraction of the window.
    QTest::newRow("2x about the middle") << 50.0 << 2.0 << 25.0 << 75.0;
    QTest::newRow("4x about 20") << 20.0 << 4.0 << 15.0 << 40.0;
    QTest::newRow("4x about 0, left end stays") << 0.0 << 4.0 << 0.0 << 25.0;
    QTest::newRow("4x about 100, right end stays") << 100.0 << 4.0 << 75.0 << 100.0;
    QTest::newRow("narrower than 2 stops at 2") << 10.0 << 1000.0 << 9.8 << 11.8;
    QTest::newRow("wider than all shows all") << 50.0 << 0.5 << 0.0 << 100.0;
    QTest::newRow("factor 0 does nothing") << 50.0 << 0.0 << 0.0 << 100.0;
    QTest::newRow("factor nan does nothing") << 50.0 << std::nan("") << 0.0 << 100.0;
}

void TestZoom::zoomKeepsAnchorAndLimits()
{
    QFETCH(double, anchor);
    QFETCH(double, factor);
    QFETCH(double, lo);
    QFETCH(double, hi);
    XZoom zoom = Hundred();
    zoom.ZoomAt(anchor, factor);
    QVERIFY2(std::fabs(zoom.Visible().lo - lo) < 1e-12, qPrintable(QString::number(zoom.Visible().lo)));
    QVERIFY2(std::fabs(zoom.Visible().hi - hi) < 1e-12, qPrintable(QString::number(zoom.Visible().hi)));
    QCOMPARE(zoom.IsZoomed(), hi - lo < 100.0);
}

void TestZoom::panStopsAtTheEnds()
{
    XZoom zoom = Hundred();
    zoom.PanBy(10.0);
    QVERIFY(!zoom.IsZoomed());  // the whole signal does not move

    zoom.ZoomTo(40.0, 30.0);  // either order
    QCOMPARE(zoom.Visible().lo, 30.0);
    QCOMPARE(zoom.Visible().hi, 40.0);
    zoom.PanBy(5.0);
    QCOMPARE(zoom.Visible().lo, 35.0);
    zoom.PanBy(1000.0);
    QCOMPARE(zoom.Visible().lo, 90.0);
    QCOMPARE(zoom.Visible().hi, 100.0);
    zoom.PanBy(-1000.0);
    QCOMPARE(zoom.Visible().lo, 0.0);
    QCOMPARE(zoom.Visible().hi, 10.0);

    zoom.ZoomTo(50.0, 50.5);  // a band narrower than the limit widens about its centre
    QCOMPARE(zoom.Visible().lo, 49.25);
    QCOMPARE(zoom.Visible().hi, 51.25);
    zoom.ZoomTo(99.9, 99.95);  // and stays inside the signal
    QCOMPARE(zoom.Visible().lo, 98.0);
    QCOMPARE(zoom.Visible().hi, 100.0);
    zoom.ShowAll();
    QVERIFY(!zoom.IsZoomed());

    XZoom bad;
    bad.SetLimits({ 5.0, 5.0 }, 1.0);  // empty: shows [0, 1]
    QCOMPARE(bad.Full().lo, 0.0);
    QCOMPARE(bad.Full().hi, 1.0);
}

void TestZoom::traceValues_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("steps");
    QTest::addColumn<double>("expected");  // nan: no value
    const double none = std::nan("");
    QTest::newRow("line, at a sample") << 1.0 << false << 3.0;
    QTest::newRow("line, a quarter of the way") << 1.25 << false << 2.5;
    QTest::newRow("line, at the last sample") << 3.0 << false << -4.0;
    QTest::newRow("line, before the first") << -0.5 << false << none;
    QTest::newRow("line, after the last") << 3.5 << false << none;
    QTest::newRow("line, beside a gap") << 2.5 << false << none;
    QTest::newRow("steps, held from the sample before") << 1.75 << true << 3.0;
    QTest::newRow("steps, at a sample") << 0.0 << true << 1.0;
    QTest::newRow("steps, at the last sample") << 3.0 << true << -4.0;
}

void TestZoom::traceValues()
{
    QFETCH(double, x);
    QFETCH(bool, steps);
    QFETCH(double, expected);
    const auto points = Points({ { 0.0, 1.0 }, { 1.0, 3.0 }, { 2.0, 1.0 }, { 2.5, std::nan("") }, { 3.0, -4.0 } });
    const std::optional<double> value = TraceValueAt(points, x, steps);
    if (std::isnan(expected)) {
        QVERIFY(!value);
    } else {
        QVERIFY(value);
        QCOMPARE(*value, expected);
    }
}

void TestZoom::readoutText()
{
    CursorReading reading { 12.566370614, 1.0, 0.70710678, -1.5e-17, std::nullopt };
    QCOMPARE(CursorReadoutText(reading),
             QStringLiteral("t = 12.57 rad   Vm = 1 V   Vp = 0.7071 V   Vmto = -1.5e-17 V"));
    reading.modulating.reset();
    reading.interval = -0.5;  // the order of the cursors does not matter
    QCOMPARE(CursorReadoutText(reading), QStringLiteral("t = 12.57 rad   Vm = \u2014   Vp = 0.7071 V   "
                                                        "Vmto = -1.5e-17 V   \u0394t = 0.5 rad   1/\u0394t = 2 1/rad"));
    reading.interval = 0.0;
    QVERIFY(CursorReadoutText(reading).endsWith(QStringLiteral("\u0394t = 0 rad   1/\u0394t = \u2014")));

    // With the panes in seconds: the unit's prefix follows the magnitude.
    // One carrier period of 1500 Hz is 666.7 µs; three of them 2 ms, 500 Hz.
    const double perX = (1.0 / 1500.0) / 6.283185308;
    CursorReading timed { 6.283185308, 1.0, std::nullopt, std::nullopt, 3 * 6.283185308, perX };
    QCOMPARE(CursorReadoutText(timed), QStringLiteral("t = 666.7 \u00b5s   Vm = 1 V   Vp = \u2014   Vmto = \u2014   "
                                                      "\u0394t = 2 ms   1/\u0394t = 500 Hz"));
    QCOMPARE(CursorTimeText(1.0, 2e-9), QStringLiteral("2 ns"));
    QCOMPARE(CursorRateText(1.0, 2e-9), QStringLiteral("500 MHz"));
    QCOMPARE(CursorTimeText(1.0, 1500.0), QStringLiteral("1500 s"));
    QCOMPARE(CursorRateText(1.0, 1500.0), QStringLiteral("0.0006667 Hz"));
    QCOMPARE(CursorRateText(1.0, 1e-12), QStringLiteral("1000 GHz"));
    QCOMPARE(CursorTimeText(0.0, 1e-3), QStringLiteral("0 ns"));
}

// 3000 samples of a sine through a 1000-pixel pane zoomed 8 times: the
// trace is the polyline of the samples in the window and one beyond each
// end, every one where the mapping puts it; zoomed 2 times it is still
// dense, one column span per pixel column of the plot.
void TestZoom::zoomedTraceKeepsFullDetail()
{
    CEditScope pane;
    pane.resize(1000, 200);
    std::vector<double> x(3000), y(3000);
    for (int j = 0; j < 3000; ++j) {
        x[j] = j * SAMPLE_STEP;
        y[j] = std::sin(x[j]);
    }
    pane.SetXScaleTo(engine::XFullScale(3000));
    pane.SetYScaleTo(2.2);
    pane.PlaySignal(x.data(), y.data(), 3000);
    const ValueRange full = pane.FullXRange();

    const ValueRange eighth { full.Span() * 0.5, full.Span() * 0.5 + full.Span() / 8.0 };
    pane.SetVisibleXRange(eighth);
    ScopeMapping map = pane.MappingFor(QRectF(pane.rect()), &pane);
    QCOMPARE(map.X().lo, eighth.lo);
    QCOMPARE(map.X().hi, eighth.hi);
    TraceShape shape = BuildTrace(pane.Points(), ScopeCode::PlayLine, map, 1.0);
    QVERIFY(shape.spans.empty());
    QCOMPARE(shape.lines.size(), std::size_t(1));
    const QPolygonF& line = shape.lines.front();
    const int first = static_cast<int>(std::ceil(eighth.lo / SAMPLE_STEP)) - 1;
    const int last = static_cast<int>(std::floor(eighth.hi / SAMPLE_STEP)) + 1;
    QCOMPARE(line.size(), last - first + 1);
    for (int j = first; j <= last; ++j) {
        const QPointF expected = map.ToPixel(pane.Points()[static_cast<std::size_t>(j)]);
        QVERIFY(std::fabs(line[j - first].x() - expected.x()) < 1e-9);
        QVERIFY(std::fabs(line[j - first].y() - expected.y()) < 1e-9);
    }
    QVERIFY(line.front().x() < map.Plot().left() && line.back().x() > map.Plot().right());

    pane.SetVisibleXRange(ValueRange { 0.0, full.Span() / 2.0 });
    map = pane.MappingFor(QRectF(pane.rect()), &pane);
    shape = BuildTrace(pane.Points(), ScopeCode::PlayLine, map, 1.0);
    QVERIFY(shape.lines.empty());
    const int columns = static_cast<int>(map.Plot().width());
    QVERIFY2(std::abs(static_cast<int>(shape.spans.size()) - columns) <= 2, qPrintable(QString::number(shape.spans.size())));
    for (const QRect& span : shape.spans)
        QVERIFY(span.left() >= map.Plot().left() - 1 && span.left() <= map.Plot().right() + 1);
}

// The copied dot pictures land where the ellipses they replace would: on
// centres at every quarter pixel and between, no pixel differs by more
// than antialiasing at an eighth of a pixel can make it.
void TestZoom::sampleDotsMatchEllipses()
{
    std::vector<QPointF> centres;
    for (int i = 0; i < 12; ++i)
        centres.emplace_back(10.0 + 12.0 * i + 0.13 * i, 10.0 + 0.37 * i);
    const QColor colour = QColor::fromRgba(ScopePalette::Trace);
    QImage pictures(180, 30, QImage::Format_ARGB32_Premultiplied);
    QImage ellipses = pictures;
    pictures.fill(Qt::black);
    ellipses.fill(Qt::black);
    {
        QPainter painter(&pictures);
        DrawSampleDots(painter, centres, 1.6, 1.0, colour);
    }
    {
        QPainter painter(&ellipses);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colour, 1.0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(colour);
        for (const QPointF& centre : centres)
            painter.drawEllipse(centre, 1.6, 1.6);
    }
    int worst = 0;
    long long lit = 0;
    for (int y = 0; y < pictures.height(); ++y) {
        for (int x = 0; x < pictures.width(); ++x) {
            const QRgb a = pictures.pixel(x, y), b = ellipses.pixel(x, y);
            worst = std::max(worst, std::abs(qRed(a) - qRed(b)));
            lit += qRed(a) > 100;
        }
    }
    QVERIFY2(worst <= 80, qPrintable(QString::number(worst)));
    QVERIFY(lit >= 12 * 9);  // each dot some 3 pixels across at least
}

// While zoomed with cursors a pane repaints from its kept picture; the
// screen shows what Render() paints afresh, pixel for pixel, and a moved
// cursor leaves nothing behind.
void TestZoom::keptPictureEqualsPaintingAfresh()
{
    CEditScope pane;
    pane.resize(640, 160);
    std::vector<double> x(400), y(400);
    for (int j = 0; j < 400; ++j) {
        x[j] = j * SAMPLE_STEP;
        y[j] = std::sin(x[j]);
    }
    pane.SetXScaleTo(engine::XFullScale(400));
    pane.SetYScaleTo(2.2);
    pane.PlaySignal(x.data(), y.data(), 400);
    pane.SetVisibleXRange(ValueRange { 20.0, 35.0 });
    ScopeOverlay marks;
    marks.hover = 30.0;
    marks.first = 22.5;
    pane.SetOverlay(marks);

    QImage screen(pane.size(), QImage::Format_ARGB32_Premultiplied);
    pane.render(&screen);  // builds the picture
    marks.hover = 31.0;
    pane.SetOverlay(marks);
    pane.render(&screen);  // copies it, the cursor one step on

    QImage afresh(pane.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&afresh);
        pane.Render(painter, QRectF(afresh.rect()));
    }
    QCOMPARE(screen, afresh);
}

void TestZoom::wheelZoomsThreePanesAlike()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    Modulate(window);
    const PaneGroup& panes = window.Panes();
    QVERIFY(!panes.Zoom().IsZoomed());
    CEditScope& carrier = Mutable(window.CarrierPane());

    const double px = carrier.width() * 0.4;
    const double under = PaneColumn(carrier, 0.0) < px ? carrier.MappingFor(QRectF(carrier.rect()), &carrier).PixelToX(px) : 0.0;
    Wheel(carrier, px, 2 * 120);  // two notches away from the user: 1.25^2 larger
    const ValueRange& v = panes.Zoom().Visible();
    const ValueRange& full = panes.Zoom().Full();
    QVERIFY(std::fabs(v.Span() - full.Span() / 1.5625) < 1e-9);
    // The time under the mouse stays under it.
    QVERIFY(std::fabs(PaneColumn(carrier, under) - px) < 1e-6);
    // One window on all three panes, so one column for one time.
    for (const CEditScope* pane : { &window.ModulatingPane(), &window.CarrierPane(), &window.ModulatedPane() }) {
        QVERIFY(pane->VisibleXRange());
        QCOMPARE(pane->VisibleXRange()->lo, v.lo);
        QCOMPARE(pane->VisibleXRange()->hi, v.hi);
    }
    for (const double t : { v.lo, under, v.hi, v.lo + v.Span() / 3.0 }) {
        const double top = WindowColumn(window, window.ModulatingPane(), t);
        QCOMPARE(WindowColumn(window, window.CarrierPane(), t), top);
        QCOMPARE(WindowColumn(window, window.ModulatedPane(), t), top);
    }

    Wheel(carrier, px, -2 * 120);
    QVERIFY(!panes.Zoom().IsZoomed());
    QVERIFY(!window.ModulatedPane().VisibleXRange());

    Wheel(carrier, px, 120 * 4);
    const double lo = panes.Zoom().Visible().lo;
    Wheel(carrier, px, -120, Qt::ShiftModifier);  // shift-wheel pans a tenth of the window
    QVERIFY(std::fabs(panes.Zoom().Visible().lo - (lo + panes.Zoom().Visible().Span() * 0.1)) < 1e-9);
}

void TestZoom::keysZoomAndPan()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Modulate(window);
    const XZoom& zoom = window.Panes().Zoom();
    const double full = zoom.Full().Span();

    QTest::keyClick(&window, Qt::Key_Plus);
    QVERIFY(std::fabs(zoom.Visible().Span() - full / 2.0) < 1e-9);
    QVERIFY(std::fabs(zoom.Visible().lo - full / 4.0) < 1e-9);  // about the middle
    QTest::keyClick(&window, Qt::Key_Right);
    QVERIFY(std::fabs(zoom.Visible().lo - (full / 4.0 + full / 20.0)) < 1e-9);
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Left);
    QVERIFY(std::fabs(zoom.Visible().lo - (full / 4.0 - full / 20.0)) < 1e-9);
    QTest::keyClick(&window, Qt::Key_Minus);
    QVERIFY(!zoom.IsZoomed());
    QTest::keyClick(&window, Qt::Key_Plus);
    QTest::keyClick(&window, Qt::Key_Home);
    QVERIFY(!zoom.IsZoomed());
    QVERIFY(window.isVisible());
}

void TestZoom::zoomStopsAtAFewSamplesAndAtTheWholeSignal()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    Modulate(window);
    const XZoom& zoom = window.Panes().Zoom();
    QCOMPARE(zoom.Full().lo, 0.0);
    QCOMPARE(zoom.Full().hi, engine::XFullScale(window.Modulated().m_nPunti));
    for (int i = 0; i < 40; ++i)
        window.ExecuteCommand(ID_VIEW_ZOOM_IN);
    QVERIFY(std::fabs(zoom.Visible().Span() - XZoom::kMinSamples * SAMPLE_STEP) < 1e-9);
    window.UpdateAllCommandUI();
    QVERIFY(!ActionOf(window, ID_VIEW_ZOOM_IN)->isEnabled());
    QVERIFY(ActionOf(window, ID_VIEW_ZOOM_OUT)->isEnabled());
    for (int i = 0; i < 40; ++i)
        window.ExecuteCommand(ID_VIEW_ZOOM_OUT);
    QVERIFY(!zoom.IsZoomed());
    window.UpdateAllCommandUI();
    QVERIFY(!ActionOf(window, ID_VIEW_ZOOM_OUT)->isEnabled());
    QVERIFY(!ActionOf(window, ID_VIEW_SHOW_ALL)->isEnabled());
}

void TestZoom::dragZoomsToBandAndPans()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    Modulate(window);
    CEditScope& modulated = Mutable(window.ModulatedPane());
    const ScopeMapping map = modulated.MappingFor(QRectF(modulated.rect()), &modulated);
    const int y = modulated.height() / 2;
    const int from = static_cast<int>(map.Plot().left() + map.Plot().width() * 0.2);
    const int to = static_cast<int>(map.Plot().left() + map.Plot().width() * 0.6);

    QTest::mousePress(&modulated, Qt::LeftButton, {}, QPoint(from, y));
    QTest::mouseMove(&modulated, QPoint(from + 30, y));
    QTest::mouseMove(&modulated, QPoint(to, y));
    // The band shows on all three panes while it is dragged.
    QVERIFY(window.CarrierPane().Overlay().band);
    QCOMPARE(window.ModulatingPane().Overlay().band->lo, map.PixelToX(from));
    QTest::mouseRelease(&modulated, Qt::LeftButton, {}, QPoint(to, y));
    const XZoom& zoom = window.Panes().Zoom();
    QCOMPARE(zoom.Visible().lo, map.PixelToX(from));
    QCOMPARE(zoom.Visible().hi, map.PixelToX(to));
    QVERIFY(!window.CarrierPane().Overlay().band);
    QVERIFY(!window.CarrierPane().Overlay().first);  // a drag sets no cursor

    // A right drag takes the trace along: the time under the mouse stays under it.
    const double grabbed = modulated.MappingFor(QRectF(modulated.rect()), &modulated).PixelToX(to);
    QTest::mousePress(&modulated, Qt::RightButton, {}, QPoint(to, y));
    QTest::mouseMove(&modulated, QPoint(from, y));
    QTest::mouseRelease(&modulated, Qt::RightButton, {}, QPoint(from, y));
    QVERIFY(std::fabs(PaneColumn(modulated, grabbed) - from) < 1e-6);
    QVERIFY(std::fabs(PaneColumn(Mutable(window.ModulatingPane()), grabbed) - from) < 1e-6);

    QTest::mouseDClick(&modulated, Qt::LeftButton, {}, QPoint(from, y));
    QVERIFY(!zoom.IsZoomed());
}

// The mouse over a pane reads the three signals at its time: at a sample's
// column the values are the samples' (up to the 4 digits shown); the fixed
// cursors give the time between them.
void TestZoom::cursorsReadTheSamples()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    Modulate(window);
    window.ExecuteCommand(ID_VIEW_ZOOM_IN);
    window.ExecuteCommand(ID_VIEW_ZOOM_IN);
    CEditScope& carrier = Mutable(window.CarrierPane());
    const ScopeMapping map = carrier.MappingFor(QRectF(carrier.rect()), &carrier);
    const int y = carrier.height() / 2;
    const unsigned j = static_cast<unsigned>(std::ceil(map.X().lo / SAMPLE_STEP)) + 17;
    const double t = window.Carrier().m_pX[j];
    const int column = static_cast<int>(std::round(map.XToPixel(t)));
    const double at = map.PixelToX(column);

    Hover(carrier, QPoint(column, y));
    const ScopeOverlay& marks = window.ModulatedPane().Overlay();
    QVERIFY(marks.hover);
    QCOMPARE(*marks.hover, at);
    // Within a pixel of sample j: on the carrier's line between the samples
    // either side, the pulse train's level at sample j.
    const CSignal& vp = window.Carrier();
    const unsigned a = at >= t ? j : j - 1;
    const double onLine = vp.m_pY[a] + (at - vp.m_pX[a]) / (vp.m_pX[a + 1] - vp.m_pX[a]) * (vp.m_pY[a + 1] - vp.m_pY[a]);
    const CursorReading expected { at, window.Modulating().m_pY[j], onLine,
                                   *TraceValueAt(window.ModulatedPane().Points(), at, false), std::nullopt,
                                   carrier.Settings().secondsPerX };
    // The panes show time in seconds by default, and the readout with them.
    QCOMPARE(carrier.Settings().secondsPerX, (1.0 / window.Params().carrierFrequency) / engine::PHASE_PERIOD);
    QCOMPARE(window.Panes().Readout(), CursorReadoutText(expected));
    QStatusBar* bar = window.Bars().StatusBar();
    QCOMPARE(bar->currentMessage(), window.Panes().Readout());
    QVERIFY(window.Panes().Readout().contains(QStringLiteral("Vm = %1 V").arg(window.Modulating().m_pY[j])));

    QTest::mouseClick(&carrier, Qt::LeftButton, {}, QPoint(column, y));
    QTest::mouseClick(&carrier, Qt::LeftButton, Qt::ShiftModifier, QPoint(column + 50, y));
    QCOMPARE(*window.ModulatingPane().Overlay().first, at);
    const double second = map.PixelToX(column + 50);
    QCOMPARE(*window.ModulatingPane().Overlay().second, second);
    const double perX = carrier.Settings().secondsPerX;
    const QString interval =
        CursorReadoutText({ second, {}, {}, {}, second - at, perX }).section(QStringLiteral("   "), 4);
    QVERIFY2(window.Panes().Readout().endsWith(interval), qPrintable(window.Panes().Readout()));
    // 50 pixels of a 8-times zoom at the default 1500 Hz: some tens of µs.
    QVERIFY(interval.contains(QStringLiteral("1/\u0394t = %1 kHz").arg(QString::number(1e-3 / ((second - at) * perX), 'g', 4))));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&carrier, &leave);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Pronto"));
    QVERIFY(!window.CarrierPane().Overlay().hover);
    QVERIFY(window.CarrierPane().Overlay().first);  // the fixed cursors stay
}

void TestZoom::escapeClearsCursorsThenCloses()
{
    ScriptedDialogHost host;
    CQuendraDlg window;
    window.InitModal();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Modulate(window);
    CEditScope& carrier = Mutable(window.CarrierPane());
    QTest::mouseClick(&carrier, Qt::LeftButton, {}, QPoint(carrier.width() / 2, carrier.height() / 2));
    QVERIFY(window.CarrierPane().Overlay().first);

    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.CarrierPane().Overlay().first);
    QVERIFY(host.messages.empty());

    // No cursor left: Escape is the window's own, which asks about saving.
    host.messageAnswers.push_back(IDCANCEL);
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(host.messages.size(), std::size_t(1));
    QCOMPARE(host.messages.front().text, ResourceText(IDS_QUERY_SAVE_MODULATING));
    QVERIFY(window.isVisible());
}

void TestZoom::menuShowsWholeSignal()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    window.UpdateAllCommandUI();
    QVERIFY(!ActionOf(window, ID_VIEW_ZOOM_IN)->isEnabled());  // nothing to zoom yet
    Modulate(window);
    QVERIFY(ActionOf(window, ID_VIEW_ZOOM_IN)->isEnabled());
    window.ExecuteCommand(ID_VIEW_ZOOM_IN);
    CEditScope& carrier = Mutable(window.CarrierPane());
    QTest::mouseClick(&carrier, Qt::LeftButton, {}, QPoint(carrier.width() / 2, carrier.height() / 2));
    window.UpdateAllCommandUI();
    QAction* showAll = ActionOf(window, ID_VIEW_SHOW_ALL);
    QVERIFY(showAll->isEnabled());
    QCOMPARE(showAll->text(), QStringLiteral("M&ostra tutto il segnale"));
    showAll->trigger();
    QVERIFY(!window.Panes().Zoom().IsZoomed());
    QVERIFY(!window.ModulatedPane().Overlay().first);
    QVERIFY(!window.ModulatedPane().VisibleXRange());
}

void TestZoom::newRunKeepsOrResetsZoom()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    Modulate(window);
    window.ExecuteCommand(ID_VIEW_ZOOM_IN);
    CEditScope& carrier = Mutable(window.CarrierPane());
    QTest::mouseClick(&carrier, Qt::LeftButton, {}, QPoint(carrier.width() / 2, carrier.height() / 2));
    const ValueRange before = window.Panes().Zoom().Visible();

    Modulate(window, QStringLiteral("11001100"));  // same length: same window, same cursor
    QCOMPARE(window.Panes().Zoom().Visible().lo, before.lo);
    QCOMPARE(window.ModulatedPane().VisibleXRange()->hi, before.hi);
    QVERIFY(window.ModulatedPane().Overlay().first);

    Modulate(window, QStringLiteral("1100"), 0.01);  // another length: the whole signal
    QVERIFY(!window.Panes().Zoom().IsZoomed());
    QVERIFY(!window.ModulatedPane().Overlay().first);
    QCOMPARE(window.Panes().Zoom().Full().hi, engine::XFullScale(window.Modulated().m_nPunti));
}

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
