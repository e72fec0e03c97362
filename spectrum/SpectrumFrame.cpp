#include "spectrum/SpectrumFrame.h"

#include "platform/Resources.h"
#include "res/resource.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace spectrum {

namespace {

constexpr double kMinPointSize = 8.0;
constexpr double kMaxPointSize = 16.0;
// Pixels of pane per point of font: the template's pane (about 620 x 170)
// gets the least size, a projected one (1200 x 450) about 15 points.
constexpr double kWidthPerPoint = 78.0;
constexpr double kHeightPerPoint = 22.0;
constexpr double kDbRoomBelow = 4.0;   // dB under the floor, so its lines show
constexpr double kDbRoomAbove = 10.0;  // dB over the strongest, for its label
constexpr double kDbFineStep = 10.0;
constexpr double kDbCoarseStep = 20.0;

double UnitOf(const QPaintDevice* device)
{
    return device ? std::max(1.0, device->logicalDpiY() / 96.0) : 1.0;
}

std::vector<AxisTick> LinearTicks(const ValueRange& range, double divisions)
{
    const double step = NiceStepAtMost(range.Span(), std::max(divisions, 1.0));
    const TickFormat format(range, step);
    std::vector<AxisTick> ticks;
    for (const double v : TickValues(range, step))
        ticks.push_back({v, format.Label(v)});
    return ticks;
}

std::vector<AxisTick> DecibelTicks(double plotHeight, double lineHeight)
{
    // Ten-decibel steps where the labels have room, else twenty.
    const double step = plotHeight / (lineHeight * 1.8) >= -kDbFloor / kDbFineStep ? kDbFineStep : kDbCoarseStep;
    std::vector<AxisTick> ticks;
    for (double v = kDbFloor; v <= 0.0; v += step)
        ticks.push_back({v, QString::number(static_cast<int>(v))});
    return ticks;
}

ValueRange XWindow(const std::vector<double>& amplitudes, const ScopeSettings& settings)
{
    std::vector<QPointF> abscissas;
    abscissas.reserve(amplitudes.size());
    for (std::size_t k = 0; k < amplitudes.size(); ++k)
        abscissas.emplace_back(kAbscissaPerHarmonic * static_cast<double>(k), amplitudes[k]);
    const ValueRange x = FitXRange(settings, DataExtent::Of(abscissas));
    return {x.lo / kAbscissaPerHarmonic, x.hi / kAbscissaPerHarmonic};
}

ValueRange YWindow(const std::vector<double>& amplitudes, const ScopeSettings& settings, bool decibel)
{
    if (decibel)
        return {kDbFloor - kDbRoomBelow, kDbRoomAbove};
    std::vector<QPointF> values;
    values.reserve(amplitudes.size());
    for (std::size_t k = 0; k < amplitudes.size(); ++k)
        values.emplace_back(static_cast<double>(k), amplitudes[k]);
    return FitYRange(settings, DataExtent::Of(values));
}

void AddLines(SpectrumFrame& frame, const std::vector<double>& amplitudes, const SpectrumView& view)
{
    const double strongest = Strongest(amplitudes);
    const unsigned firstAlias = FirstAliasHarmonic(view.analysedPoints);
    const double base = frame.YToPixel(view.decibel ? kDbFloor : 0.0);
    for (std::size_t k = 0; k < amplitudes.size(); ++k) {
        if (!std::isfinite(amplitudes[k]))
            continue;
        const double value = view.decibel ? AmplitudeDb(amplitudes[k], strongest) : amplitudes[k];
        const double x = frame.XToPixel(static_cast<double>(k));
        frame.lines.push_back({static_cast<unsigned>(k), QLineF(x, base, x, frame.YToPixel(value)),
                               firstAlias > 0 && k >= firstAlias});
    }
    frame.dense = static_cast<double>(amplitudes.size()) > frame.plot.width();
    if (firstAlias > 0 && firstAlias < amplitudes.size()) {
        const double left = std::clamp(frame.XToPixel(AliasShadeStart(view.analysedPoints)), frame.plot.left(),
                                       frame.plot.right());
        frame.aliasBand = QRectF(QPointF(left, frame.plot.top()), frame.plot.bottomRight());
        frame.aliasLegend = Resources::LoadString(IDS_SPECTRUM_LEGEND_ALIAS).arg(firstAlias);
    }
}

void AddLabels(SpectrumFrame& frame, const std::vector<double>& amplitudes, const SpectrumView& view,
               const QFontMetricsF& metrics)
{
    std::vector<double> pixelX(amplitudes.size());
    for (std::size_t k = 0; k < amplitudes.size(); ++k)
        pixelX[k] = frame.XToPixel(static_cast<double>(k));
    const double reference = view.peak > 0.0 && std::isfinite(view.peak) ? view.peak : Strongest(amplitudes);
    const double spacing = metrics.horizontalAdvance(QStringLiteral("000.0 kHz")) + metrics.averageCharWidth();
    const std::vector<unsigned> chosen = StrongestLineLabels(
        amplitudes, pixelX, spacing, FirstAliasHarmonic(view.analysedPoints), kLabelFloorShare * reference, kMaxLabels);
    for (const unsigned k : chosen) {
        const auto line = std::find_if(frame.lines.begin(), frame.lines.end(),
                                       [k](const HarmonicLine& l) { return l.k == k; });
        if (line != frame.lines.end())
            frame.labels.push_back({k, line->stem.p2(), FrequencyText(HarmonicHz(k, view.firstHarmonicHz))});
    }
}

}  // namespace

double LabelPointSize(QSizeF size)
{
    const double fits = std::min(size.width() / kWidthPerPoint, size.height() / kHeightPerPoint);
    return std::clamp(fits, kMinPointSize, kMaxPointSize);
}

SpectrumFrame LayOutSpectrum(const std::vector<double>& amplitudes, const ScopeSettings& settings,
                             const SpectrumView& view, const QRectF& target, const QFont& baseFont,
                             const QPaintDevice* device)
{
    SpectrumFrame frame;
    frame.target = target;
    const double unit = UnitOf(device);
    frame.font = baseFont;
    frame.font.setPointSizeF(LabelPointSize(target.size() / unit));
    const QFontMetricsF metrics = device ? QFontMetricsF(frame.font, device) : QFontMetricsF(frame.font);
    const double line = metrics.height();
    const double gap = metrics.averageCharWidth();
    const double tick = 4.0 * unit;

    // Rows of text: the y title and the legend above the plot, the x labels
    // and the x title below it.
    const double top = line + gap;
    const double bottom = tick + 2.0 * line + gap / 2.0;
    const double plotHeight = std::max(1.0, target.height() - top - bottom);
    const ValueRange y = YWindow(amplitudes, settings, view.decibel);
    frame.yTicks = view.decibel ? DecibelTicks(plotHeight, line) : LinearTicks(y, plotHeight / (2.5 * line));
    frame.yTitle = Resources::LoadString(view.decibel ? IDS_SPECTRUM_AXIS_DECIBEL : IDS_SPECTRUM_AXIS_VOLTS);
    double labelWidth = 0.0;
    for (const AxisTick& t : frame.yTicks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(t.label));
    const double left = labelWidth + tick + 1.5 * gap;
    const double right = metrics.horizontalAdvance(QStringLiteral("0000")) / 2.0 + gap;
    frame.plot = QRectF(target.left() + left, target.top() + top, std::max(1.0, target.width() - left - right),
                        plotHeight);
    frame.mapping = ScopeMapping(frame.plot, XWindow(amplitudes, settings), y);

    const double xLabelRoom = metrics.horizontalAdvance(QStringLiteral("00000")) + 2.0 * gap;
    const double divisions = frame.plot.width() / xLabelRoom;
    const ValueRange& x = frame.mapping.X();
    frame.xAxis = view.hertz ? HertzAxis(x.lo, x.hi, view.firstHarmonicHz, divisions)
                             : HarmonicNumberAxis(x.lo, x.hi, divisions);

    frame.lineWidth = unit * std::clamp(std::round(std::min(frame.plot.width() / 600.0, frame.plot.height() / 160.0)),
                                        1.0, 3.0);
    frame.dotRadius = frame.lineWidth + 1.5 * unit;
    AddLines(frame, amplitudes, view);
    AddLabels(frame, amplitudes, view, metrics);
    return frame;
}

}  // namespace spectrum
