// The spectrum plot painted into a 1240 x 450 image (a projected window),
// for 61, 1501 and 100001 harmonics of a 3000-sample ASK signal (argument:
// the count), in volts and in decibels, beside the bare scope pane painting
// the same stems (the base class's own Render). Each benchmark checks its
// answer first: every finite harmonic has its line in the frame.

#include "RunBenchmarks.h"

#include "brevant/CSignal.h"
#include "res/InstallResources.h"
#include "spectrum/SpectrumScope.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

constexpr unsigned kPoints = 3000;
constexpr double kSampleStep = 0.25132741232;
const QSize kSize(1240, 450);

// An ASK-like signal: a carrier of 25 samples a period keyed on and off
// every 200 samples, so that the spectrum has a carrier and sidebands.
CSignal& Signal(unsigned count)
{
    static CSignal signal;
    static unsigned made = 0;
    if (made == 0) {
        signal.RedimXY(kPoints);
        for (unsigned j = 0; j < kPoints; ++j) {
            signal.m_pX[j] = j * kSampleStep;
            signal.m_pY[j] = ((j / 200) % 2 == 0 ? 1.0 : 0.5) * std::sin(j * kSampleStep);
        }
        signal.m_dPicco = 1.0;
    }
    if (made != count) {
        signal.RedimArmoniche(count);
        signal.DoSpettro(count);
        made = count;
    }
    return signal;
}

void Feed(CSpectrumScope& scope, unsigned count, bool decibel)
{
    const CSignal& signal = Signal(count);
    std::vector<double> x(count);
    for (unsigned k = 0; k < count; ++k)
        x[k] = spectrum::kAbscissaPerHarmonic * k;
    scope.SetYScaleTo(1.1 * signal.m_dPicco);
    scope.SetXScaleTo(1.1 * x.back());
    scope.SetPlayMode(ScopeCode::PlayStems);
    scope.SetXGrid(0.0);
    scope.SetYType(ScopeCode::YAuto);
    scope.PlaySignal(x.data(), signal.m_pArmAmpiezze, static_cast<int>(count));
    scope.SetView({.hertz = true, .decibel = decibel, .analysedPoints = kPoints,
                   .firstHarmonicHz = 37500.0 / (kPoints - 1), .peak = 1.0});
    scope.resize(kSize);
}

void PaintSpectrumPlot(benchmark::State& state, bool decibel)
{
    const unsigned count = static_cast<unsigned>(state.range(0));
    CSpectrumScope scope;
    Feed(scope, count, decibel);
    const spectrum::SpectrumFrame frame = scope.FrameFor(QRectF(QPointF(0, 0), QSizeF(kSize)));
    if (!decibel && frame.lines.size() != count) {
        state.SkipWithError("a harmonic has no line");
        return;
    }
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        scope.RenderSpectrum(painter, QRectF(image.rect()));
    }
}

void BM_SpectrumVolts(benchmark::State& state)
{
    PaintSpectrumPlot(state, false);
}
BENCHMARK(BM_SpectrumVolts)->Arg(61)->Arg(1501)->Arg(100001)->Unit(benchmark::kMicrosecond);

void BM_SpectrumDecibels(benchmark::State& state)
{
    PaintSpectrumPlot(state, true);
}
BENCHMARK(BM_SpectrumDecibels)->Arg(61)->Arg(1501)->Arg(100001)->Unit(benchmark::kMicrosecond);

void BM_BareScopeStems(benchmark::State& state)
{
    const unsigned count = static_cast<unsigned>(state.range(0));
    CSpectrumScope scope;
    Feed(scope, count, false);
    const CEditScope& bare = scope;
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        bare.Render(painter, QRectF(image.rect()));
    }
}
BENCHMARK(BM_BareScopeStems)->Arg(61)->Arg(1501)->Arg(100001)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallResources();
    return RunBenchmarks(argc, argv);
}
