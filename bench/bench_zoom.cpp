// The main window's three panes zoomed, and with the cursor moving, beside
// the floor a user could not go below: the bare antialiased polylines of
// the samples each pane shows, drawn with the trace's pen through the same
// mapping onto an image of the pane's size.
//
// Every benchmark checks first that each pane shows its trace where the
// mapping puts it and that the floor drew the same samples. Per iteration
// the path is timed, then the floor; the counters give both means and the
// ratio path / floor over the same iterations (the figure to hold under
// 1.5). Argument: the zoom factor about the middle of a 3000-sample run.
//
//   BM_RepaintZoomed   the three panes repainted with nothing changed, as
//                      when the window is uncovered (traces kept)
//   BM_ZoomStep        a wheel notch in and one out (traces rebuilt for
//                      the new window), then the three panes repainted
//   BM_CursorMoves     the mouse one column on (cursor, readout in the
//                      status bar), then the three panes repainted whole
//   BM_CursorMovesDirty the same, repainting only what the window would:
//                      the columns the cursor leaves and reaches

#include "AskRecord.h"
#include "RunBenchmarks.h"

#include "app/QuendraDlg.h"
#include "brevant/CEditScope.h"
#include "brevant/ScopeOverlay.h"
#include "res/InstallResources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>

namespace {


// The window of a run, zoomed `factor` times about the middle, and its
// three panes with an image of each one's size.
struct ZoomedWindow {
    CQuendraDlg window;
    std::array<CEditScope*, 3> panes {};
    std::array<QImage, 3> images, floorImages;
    std::array<QPolygonF, 3> visible;  // the floor's lines, in pixels

    explicit ZoomedWindow(double factor)
    {
        window.InitModal();
        window.resize(1000, 640);
        window.show();
        AcceptRecord(window.Params());
        window.ModulateAmplitude();
        const ValueRange full = window.Panes().Zoom().Full();
        const double span = full.Span() / factor;
        window.Panes().ShowRange(full.Span() / 2.0 - span / 2.0, full.Span() / 2.0 + span / 2.0);
        const CEditScope* own[] = { &window.ModulatingPane(), &window.CarrierPane(), &window.ModulatedPane() };
        for (int i = 0; i < 3; ++i) {
            panes[i] = const_cast<CEditScope*>(own[i]);
            images[i] = QImage(panes[i]->size(), QImage::Format_ARGB32_Premultiplied);
            floorImages[i] = QImage(panes[i]->size(), QImage::Format_ARGB32_Premultiplied);
            floorImages[i].fill(Qt::black);
            panes[i]->render(&images[i]);
        }
        MakeFloor();
    }

    // The samples inside the visible window and one beyond each end, mapped.
    void MakeFloor()
    {
        for (int i = 0; i < 3; ++i) {
            const ScopeMapping map = panes[i]->MappingFor(QRectF(images[i].rect()), &images[i]);
            const auto& points = panes[i]->Points();
            visible[i].clear();
            for (std::size_t j = 0; j < points.size(); ++j) {
                const bool inside = map.X().Contains(points[j].x());
                const bool neighbour = (j + 1 < points.size() && map.X().Contains(points[j + 1].x()))
                    || (j > 0 && map.X().Contains(points[j - 1].x()));
                if (inside || neighbour)
                    visible[i] << map.ToPixel(points[j]);
            }
        }
    }

    void PaintFloor()
    {
        QPen pen(QColor::fromRgba(ScopePalette::Trace), 1.0);
        pen.setCosmetic(true);
        for (int i = 0; i < 3; ++i) {
            QPainter painter(&floorImages[i]);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(pen);
            painter.drawPolyline(visible[i]);
        }
    }

    void Repaint()
    {
        for (int i = 0; i < 3; ++i)
            panes[i]->render(&images[i]);
    }
};

bool IsTrace(QRgb pixel)
{
    return qRed(pixel) > 150 && qBlue(pixel) < 120;
}

// The trace colour within a pixel of the middle visible sample on the
// pane's image, and the floor's line there on its black image.
bool ShowsTrace(const ZoomedWindow& w)
{
    for (int i = 0; i < 3; ++i) {
        const QPolygonF& line = w.visible[i];
        if (line.size() < 3)
            return false;
        const QPoint at = line[line.size() / 2].toPoint();
        bool onPane = false, onFloor = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                onPane |= IsTrace(w.images[i].pixel(at + QPoint(dx, dy)));
                onFloor |= qRed(w.floorImages[i].pixel(at + QPoint(dx, dy))) > 80;
            }
        }
        if (!onPane || !onFloor) {
            qWarning("pane %d: %s%s at %d,%d", i, onPane ? "" : "pane ", onFloor ? "" : "floor ", at.x(), at.y());
            return false;
        }
    }
    return true;
}

void Report(benchmark::State& state, double path, double floor, const ZoomedWindow& w)
{
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["path_us"] = path / iterations;
    state.counters["floor_us"] = floor / iterations;
    state.counters["ratio"] = path / floor;
    state.counters["visible_samples"] = static_cast<double>(w.visible[1].size());
}

template <class Step>
void TimeAgainstFloor(benchmark::State& state, ZoomedWindow& w, Step step)
{
    w.PaintFloor();
    if (!ShowsTrace(w)) {
        state.SkipWithError("a pane or the floor does not show the trace where the mapping puts it");
        return;
    }
    double path = 0.0, floor = 0.0;
    for (auto _ : state) {
        const auto start = BenchClock::now();
        step();
        const auto painted = BenchClock::now();
        w.PaintFloor();
        const auto floored = BenchClock::now();
        state.SetIterationTime(Microseconds(painted - start) / 1e6);
        path += Microseconds(painted - start);
        floor += Microseconds(floored - painted);
    }
    Report(state, path, floor, w);
}

void BM_RepaintZoomed(benchmark::State& state)
{
    InstallResources();
    ZoomedWindow w(static_cast<double>(state.range(0)));
    TimeAgainstFloor(state, w, [&w] { w.Repaint(); });
}
BENCHMARK(BM_RepaintZoomed)->Arg(1)->Arg(2)->Arg(8)->Arg(32)->Arg(128)->UseManualTime()->Unit(benchmark::kMicrosecond);

void SendWheel(CEditScope& pane, int delta)
{
    const QPointF at(pane.width() / 2.0, pane.height() / 2.0);
    QWheelEvent wheel(at, pane.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&pane, &wheel);
}

void BM_ZoomStep(benchmark::State& state)
{
    InstallResources();
    ZoomedWindow w(static_cast<double>(state.range(0)));
    TimeAgainstFloor(state, w, [&w] {
        SendWheel(*w.panes[1], 120);
        w.Repaint();
        SendWheel(*w.panes[1], -120);
        w.Repaint();
    });
    // Two repaints per iteration: the floor is counted twice.
    state.counters["ratio"] = state.counters["ratio"] / 2.0;
}
BENCHMARK(BM_ZoomStep)->Arg(2)->Arg(8)->Arg(32)->UseManualTime()->Unit(benchmark::kMicrosecond);

void SendMove(CEditScope& pane, double x)
{
    const QPointF at(x, pane.height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, pane.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&pane, &move);
}

// Argument 0: the panes repainted whole; 1: only the region the window
// would repaint, the columns the cursor leaves and reaches.
void CursorMoves(benchmark::State& state, bool dirtyOnly)
{
    InstallResources();
    ZoomedWindow w(static_cast<double>(state.range(0)));
    CEditScope& carrier = *w.panes[1];
    const QRectF plot = carrier.MappingFor(QRectF(carrier.rect()), &carrier).Plot();
    double x = plot.left() + 1.0;
    TimeAgainstFloor(state, w, [&] {
        x = x + 1.0 < plot.right() ? x + 1.0 : plot.left() + 1.0;
        std::array<ScopeOverlay, 3> before;
        for (int i = 0; i < 3; ++i)
            before[i] = w.panes[i]->Overlay();
        SendMove(carrier, x);
        for (int i = 0; i < 3; ++i) {
            if (!dirtyOnly) {
                w.panes[i]->render(&w.images[i]);
                continue;
            }
            const ScopeMapping map = w.panes[i]->MappingFor(QRectF(w.panes[i]->rect()), w.panes[i]);
            const QRegion dirty = OverlayRegion(map, before[i]) + OverlayRegion(map, w.panes[i]->Overlay());
            w.panes[i]->render(&w.images[i], QPoint(), dirty);
        }
    });
    if (!carrier.Overlay().hover)
        state.SkipWithError("the cursor did not follow the mouse");
}

void BM_CursorMoves(benchmark::State& state)
{
    CursorMoves(state, false);
}
BENCHMARK(BM_CursorMoves)->Arg(1)->Arg(8)->Arg(32)->Arg(128)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CursorMovesDirty(benchmark::State& state)
{
    CursorMoves(state, true);
}
BENCHMARK(BM_CursorMovesDirty)->Arg(1)->Arg(8)->Arg(32)->Arg(128)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
