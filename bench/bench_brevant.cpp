// Spectrum and scope panes: each benchmark checks its answer before timing.
//
// DoSpettro(201) on 751 and 3000 samples (periods 750 and the prime 2999)
// with the plan kept, and with a plan made for every call, beside the bare
// fftw_execute of the same plan. One
// 3000-point pane (argument 0 the carrier, 1 the pulse train) painted into a
// 1000 x 200 image, as a screen repaint and afresh, beside a bare
// antialiased drawPolyline of the same points through the same mapping.
// And the whole path a user waits for, from an accepted record of 3000
// samples to the main window's three panes painted, timed call by call
// beside its floor: the same three panes' column spans, computed
// beforehand, painted alone.

#include "app/QuendraDlg.h"
#include "brevant/CEditScope.h"
#include "brevant/CSignal.h"
#include "brevant/ScopeTrace.h"
#include "brevant/SpectrumPlans.h"
#include "res/InstallResources.h"

#include "AskRecord.h"
#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr double kSampleStep = 0.25132741232;
constexpr double kXScaleFactor = 0.1269203432216;
constexpr unsigned kHarmonics = 201;

// The program's carrier at fp: y_j = sin(j * step), plus a slow ramp so
// that every harmonic has something to measure.
double Sample(unsigned j, unsigned points)
{
    return std::sin(j * kSampleStep) + 0.3 * static_cast<double>(j) / points;
}

CSignal MakeSignal(unsigned points)
{
    CSignal s;
    s.RedimXY(points);
    for (unsigned j = 0; j < points; ++j) {
        s.m_pX[j] = j * kSampleStep;
        s.m_pY[j] = Sample(j, points);
    }
    return s;
}

std::complex<double> DirectTerm(const double* y, unsigned period, unsigned k)
{
    std::complex<double> sum = 0.0;
    for (unsigned j = 0; j < period; ++j) {
        const double angle = -2.0 * std::numbers::pi * static_cast<double>((static_cast<unsigned long long>(k) * j) % period) / period;
        sum += y[j] * std::complex<double>(std::cos(angle), std::sin(angle));
    }
    return sum;
}

bool SpectrumIsRight(const CSignal& s)
{
    const unsigned period = s.m_nPunti - 1;
    for (const unsigned k : { 0u, 1u, 25u, 30u, 200u }) {
        const std::complex<double> x = (k == 0 ? 1.0 : 2.0) * DirectTerm(s.m_pY, period, k) / double(period);
        if (std::abs(std::polar(s.m_pArmAmpiezze[k], s.m_pArmFasi[k]) - x) > 1e-10)
            return false;
    }
    return true;
}

void BM_DoSpettro(benchmark::State& state)
{
    CSignal s = MakeSignal(static_cast<unsigned>(state.range(0)));
    s.RedimArmoniche(kHarmonics);
    s.DoSpettro(kHarmonics);
    if (!SpectrumIsRight(s)) {
        state.SkipWithError("spectrum differs from the direct sum");
        return;
    }
    for (auto _ : state) {
        s.DoSpettro(kHarmonics);
        benchmark::DoNotOptimize(s.m_pArmAmpiezze[kHarmonics - 1]);
    }
}
BENCHMARK(BM_DoSpettro)->Arg(751)->Arg(3000)->Unit(benchmark::kMicrosecond);

// A spectrum whose length has no plan yet, as when a signal of a new
// length is analysed: the plans are dropped (untimed) before every call.
void BM_DoSpettroNewPlan(benchmark::State& state)
{
    CSignal s = MakeSignal(static_cast<unsigned>(state.range(0)));
    s.RedimArmoniche(kHarmonics);
    SpectrumPlanCache::Instance().Clear();
    s.DoSpettro(kHarmonics);
    if (!SpectrumIsRight(s)) {
        state.SkipWithError("spectrum differs from the direct sum");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        SpectrumPlanCache::Instance().Clear();
        state.ResumeTiming();
        s.DoSpettro(kHarmonics);
        benchmark::DoNotOptimize(s.m_pArmAmpiezze[kHarmonics - 1]);
    }
}
BENCHMARK(BM_DoSpettroNewPlan)->Arg(751)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_FftwExecute(benchmark::State& state)
{
    const auto points = static_cast<unsigned>(state.range(0));
    const CSignal s = MakeSignal(points);
    SpectrumPlan& plan = SpectrumPlanCache::Instance().PlanFor(static_cast<int>(points - 1));
    std::copy_n(s.m_pY, points - 1, plan.Input());
    plan.Execute();
    const std::complex<double> first(plan.Output()[1][0], plan.Output()[1][1]);
    if (std::abs(first - DirectTerm(s.m_pY, points - 1, 1)) > 1e-9) {
        state.SkipWithError("transform differs from the direct sum");
        return;
    }
    for (auto _ : state) {
        plan.Execute();
        benchmark::DoNotOptimize(plan.Output()[1][0]);
    }
}
BENCHMARK(BM_FftwExecute)->Arg(751)->Arg(3000)->Unit(benchmark::kMicrosecond);

constexpr int kPanePoints = 3000;
const QSize kPaneSize(1000, 200);

// Range 0: the carrier pane (lines); 1: the pulse-train pane (steps).
void FeedPane(CEditScope& scope, int kind)
{
    std::vector<double> x(kPanePoints), y(kPanePoints);
    double t = 0.0;
    for (int j = 0; j < kPanePoints; ++j) {
        x[j] = t;
        y[j] = kind == 0 ? std::sin(t) : ((j / 375) % 2 ? 0.0 : 1.0);
        t = t + kSampleStep;
    }
    scope.SetYScaleTo(kind == 0 ? 2.2 : 1.2);
    scope.SetXScaleTo(static_cast<double>(2 * kPanePoints) * kXScaleFactor);
    scope.SetXGrid(5.0);
    scope.SetYGrid(5.0);
    scope.SetXType(kind == 0 ? 1 : 3);
    scope.SetYType(5);
    scope.SetPlayMode(kind == 0 ? 0 : 3);
    scope.PlaySignal(x.data(), y.data(), kPanePoints);
}

// The trace colour (warm, unlike the graticule) within a pixel of where
// the mapping puts sample 6.
bool PaneIsRight(const CEditScope& scope, const QImage& image)
{
    const ScopeMapping map = scope.MappingFor(QRectF(image.rect()), &image);
    const QPoint at = map.ToPixel(scope.Points()[6]).toPoint();
    if (!map.Plot().contains(at))
        return false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb pixel = image.pixel(at + QPoint(dx, dy));
            if (qRed(pixel) > 150 && qBlue(pixel) < 120)
                return true;
        }
    }
    return false;
}

// A repaint on screen: the widget's paint event through QWidget::render,
// with the trace kept from the first paint (nothing changed since).
void BM_PaintPane(benchmark::State& state)
{
    CEditScope scope;
    scope.resize(kPaneSize);
    FeedPane(scope, static_cast<int>(state.range(0)));
    QImage image(kPaneSize, QImage::Format_ARGB32_Premultiplied);
    scope.render(&image);
    if (!PaneIsRight(scope, image)) {
        state.SkipWithError("trace not where the mapping puts it");
        return;
    }
    for (auto _ : state)
        scope.render(&image);
}
BENCHMARK(BM_PaintPane)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Everything afresh, trace included, as for a printer or a test image.
void BM_RenderPaneAfresh(benchmark::State& state)
{
    CEditScope scope;
    FeedPane(scope, static_cast<int>(state.range(0)));
    QImage image(kPaneSize, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        scope.Render(painter, QRectF(image.rect()));
    }
    if (!PaneIsRight(scope, image)) {
        state.SkipWithError("trace not where the mapping puts it");
        return;
    }
    for (auto _ : state) {
        QPainter painter(&image);
        scope.Render(painter, QRectF(image.rect()));
    }
}
BENCHMARK(BM_RenderPaneAfresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BarePolyline(benchmark::State& state)
{
    CEditScope scope;
    FeedPane(scope, static_cast<int>(state.range(0)));
    QImage image(kPaneSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const ScopeMapping map = scope.MappingFor(QRectF(image.rect()), &image);
    QPolygonF line;
    for (const QPointF& p : scope.Points())
        line << map.ToPixel(p);
    if (line.size() != kPanePoints || !map.Plot().contains(line.boundingRect())) {
        state.SkipWithError("polyline outside the plot");
        return;
    }
    QPen pen(QColor(255, 211, 60), 1.0);
    pen.setCosmetic(true);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(pen);
        painter.drawPolyline(line);
    }
}
BENCHMARK(BM_BarePolyline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);


// The window's own child for one of its read-only panes, to paint it.
CEditScope* Painted(CQuendraDlg& window, const CEditScope& pane)
{
    for (CEditScope* child : window.findChildren<CEditScope*>()) {
        if (child == &pane)
            return child;
    }
    return nullptr;
}

// Per iteration: the engine run and the repaint of the three panes as the
// window shows them (each pane's paint event, through QWidget::render into
// an image of its size), then the floor: the three panes' column spans,
// computed before the loop, painted alone on a cleared image; then the
// three panes painted once more with nothing changed, as when the window is
// uncovered. The time is the path's; the counters give the means and the
// path's ratio to the floor, taken over the same iterations. Every
// iteration runs the same record, so the label texts come back and are
// drawn as kept; new labels are laid out once, about 10 us each.
void BM_ModulateToPainted(benchmark::State& state)
{
    InstallResources();
    CQuendraDlg window;
    window.InitModal();
    window.show();
    AcceptRecord(window.Params());
    window.ModulateAmplitude();
    CEditScope* panes[] = { Painted(window, window.ModulatingPane()), Painted(window, window.CarrierPane()),
                            Painted(window, window.ModulatedPane()) };
    QImage images[3], floorImages[3];
    std::vector<QRect> spans[3];
    for (int i = 0; i < 3; ++i) {
        if (!panes[i]) {
            state.SkipWithError("pane not found among the window's children");
            return;
        }
        images[i] = QImage(panes[i]->size(), QImage::Format_ARGB32_Premultiplied);
        floorImages[i] = images[i];
        panes[i]->render(&images[i]);
        const ScopeMapping map = panes[i]->MappingFor(QRectF(images[i].rect()), &images[i]);
        spans[i] = BuildTrace(panes[i]->Points(), panes[i]->Settings().playMode, map, 1.0).spans;
        if (panes[i]->Points().size() != 3000 || !PaneIsRight(*panes[i], images[i]) || spans[i].empty()) {
            state.SkipWithError("a pane does not show its 3000 samples as column spans");
            return;
        }
    }
    const QColor trace = QColor::fromRgba(ScopePalette::Trace);
    double path = 0.0, engine = 0.0, floor = 0.0, repaint = 0.0;
    for (auto _ : state) {
        const auto start = BenchClock::now();
        window.ModulateAmplitude();
        const auto modulated = BenchClock::now();
        for (int i = 0; i < 3; ++i)
            panes[i]->render(&images[i]);
        const auto painted = BenchClock::now();
        for (int i = 0; i < 3; ++i) {
            QPainter painter(&floorImages[i]);
            painter.fillRect(floorImages[i].rect(), Qt::black);
            painter.setPen(Qt::NoPen);
            painter.setBrush(trace);
            painter.drawRects(spans[i].data(), static_cast<int>(spans[i].size()));
        }
        const auto floored = BenchClock::now();
        for (int i = 0; i < 3; ++i)
            panes[i]->render(&images[i]);
        const auto repainted = BenchClock::now();
        state.SetIterationTime(Microseconds(painted - start) / 1e6);
        path += Microseconds(painted - start);
        engine += Microseconds(modulated - start);
        floor += Microseconds(floored - painted);
        repaint += Microseconds(repainted - floored);
    }
    for (int i = 0; i < 3; ++i) {
        if (!PaneIsRight(*panes[i], floorImages[i]))
            state.SkipWithError("the floor did not paint the trace");
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["path_us"] = path / iterations;
    state.counters["engine_us"] = engine / iterations;
    state.counters["floor_us"] = floor / iterations;
    state.counters["repaint_us"] = repaint / iterations;
    state.counters["ratio"] = path / floor;
}
BENCHMARK(BM_ModulateToPainted)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
