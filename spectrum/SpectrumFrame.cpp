/*
 * Turns harmonic amplitudes into the geometry of a spectrum plot: font, ticks, plot rectangle,
 * stems, alias band and labels, collected in one SpectrumFrame. LayOutSpectrum drives it, and each
 * stage reads what earlier ones stored. The font size gives the row heights, the y labels give the
 * left margin, and the plot rectangle with the two ranges gives the mapping. The x axis, the stems
 * and then the labels are placed through that mapping, so the stages cannot be reordered freely.
 */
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
constexpr double kDbRoomAbove = 14.0;  // dB over the strongest, for its label
constexpr double kDbFineStep = 10.0;
constexpr double kDbCoarseStep = 20.0;

// Device pixels per 96 dpi pixel, never under 1: 192 dpi gives 2, while 72 dpi or no device gives
// 1.
double UnitOf(const QPaintDevice* device)
{
    return device ? std::max(1.0, device->logicalDpiY() / 96.0) : 1.0;
}

std::vector<AxisTick> LinearTicks(const ValueRange& range, double divisions)
{
    // A very low plot can ask for less than one division; the bound keeps the step request at one
    // or more.
    const double step = NiceStepAtMost(range.Span(), std::max(divisions, 1.0));
    const TickFormat format(range, step);
    std::vector<AxisTick> ticks;
    for (const double v : TickValues(range, step))
        ticks.push_back({v, format.Label(v)});
    return ticks;
}

// With a line height of 12, a label takes 21.6 pixels, so the eight ten-decibel intervals need a
// plot of about 173 pixels; a lower one gets steps of twenty.
std::vector<AxisTick> DecibelTicks(double plotHeight, double lineHeight)
{
    // Ten-decibel steps where the labels have room, else twenty.
    const double step = plotHeight / (lineHeight * 1.8) >= -kDbFloor / kDbFineStep ? kDbFineStep : kDbCoarseStep;
    std::vector<AxisTick> ticks;
    // Both steps divide 80 and are whole, so the sum reaches 0 exactly and the cast to int loses
    // nothing.
    for (double v = kDbFloor; v <= 0.0; v += step)
        ticks.push_back({v, QString::number(static_cast<int>(v))});
    return ticks;
}

// The settings are in the pane's abscissas, 2k, so the range is fitted there and then halved into
// harmonic positions: a fitted end of 13.2 becomes 6.6.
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
    // The decibel window is fixed at -84 to 14, whatever the amplitudes and the scope settings
    // are.
    if (decibel)
        return {kDbFloor - kDbRoomBelow, kDbRoomAbove};
    std::vector<QPointF> values;
    values.reserve(amplitudes.size());
    for (std::size_t k = 0; k < amplitudes.size(); ++k)
        values.emplace_back(static_cast<double>(k), amplitudes[k]);
    return FitYRange(settings, DataExtent::Of(values));
}

double WidestLabel(const std::vector<AxisTick>& ticks, const QFontMetricsF& metrics)
{
    double widest = 0.0;
    for (const AxisTick& t : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(t.label));
    return widest;
}

// As many x ticks as leave every label room, so that all of them are
// written and none is left out between two others.
FrequencyAxis XAxisThatFits(const SpectrumFrame& frame, const SpectrumView& view, const QFontMetricsF& metrics)
{
    const ValueRange& x = frame.mapping.X();
    const double gap = 2.0 * metrics.averageCharWidth();
    double divisions = frame.plot.width() / (metrics.horizontalAdvance(QStringLiteral("000")) + gap);
    FrequencyAxis axis;
    // Each failed attempt halves the divisions requested. After eight the last axis is kept even
    // if its labels are still too wide, so the loop ends on a very narrow plot too.
    for (int attempt = 0; attempt < 8; ++attempt, divisions /= 2.0) {
        axis = view.hertz ? HertzAxis(x.lo, x.hi, view.firstHarmonicHz, divisions)
                          : HarmonicNumberAxis(x.lo, x.hi, divisions);
        if (axis.ticks.size() < 2)
            break;
        // Ticks lie on a constant step, so the first two give the spacing of all of them.
        const double spacing = std::fabs(frame.XToPixel(axis.ticks[1].position) - frame.XToPixel(axis.ticks[0].position));
        if (spacing >= WidestLabel(axis.ticks, metrics) + gap)
            break;
    }
    return axis;
}

void AddLines(SpectrumFrame& frame, const std::vector<double>& amplitudes, const SpectrumView& view)
{
    const double strongest = Strongest(amplitudes);
    const unsigned firstAlias = FirstAliasHarmonic(view.analysedPoints);
    // Set before the loop because every stem starts here; in decibels the foot is the floor at
    // -80, slightly above the plot's lower edge.
    frame.baseY = frame.YToPixel(view.decibel ? kDbFloor : 0.0);
    for (std::size_t k = 0; k < amplitudes.size(); ++k) {
        // Skipped values leave holes, so an index into frame.lines is not a harmonic number; use
        // the line's own k.
        if (!std::isfinite(amplitudes[k]))
            continue;
        const double value = view.decibel ? AmplitudeDb(amplitudes[k], strongest) : amplitudes[k];
        // AmplitudeDb clamps to the floor, so this drops zero and negative amplitudes as well as
        // very weak ones.
        if (view.decibel && value <= kDbFloor)
            continue;
        const double x = frame.XToPixel(static_cast<double>(k));
        frame.lines.push_back({static_cast<unsigned>(k), QLineF(x, frame.baseY, x, frame.YToPixel(value)),
                               firstAlias > 0 && k >= firstAlias});
    }
    frame.dense = static_cast<double>(amplitudes.size()) > frame.plot.width();
    // The band and legend appear only if an alias is among the harmonics given: 101 points put the
    // first alias at 50, so seven harmonics show neither.
    if (firstAlias > 0 && firstAlias < amplitudes.size()) {
        const double left = std::clamp(frame.XToPixel(AliasShadeStart(view.analysedPoints)), frame.plot.left(),
                                       frame.plot.right());
        frame.aliasBand = QRectF(QPointF(left, frame.plot.top()), frame.plot.bottomRight());
        frame.aliasLegend = Resources::LoadString(IDS_SPECTRUM_LEGEND_ALIAS).arg(firstAlias);
    }
}

// Above the top of the line, or beside it when the line reaches the top of
// the plot; always inside the plot.
QRectF LabelBox(const SpectrumFrame& frame, QPointF top, QSizeF size)
{
    const QRectF& plot = frame.plot;
    QPointF corner(top.x() - size.width() / 2.0, top.y() - frame.dotRadius - 2.0 - size.height());
    if (corner.y() < plot.top())
        corner = QPointF(top.x() + 2.0 * frame.dotRadius, std::max(top.y(), plot.top()));
    // The inner max keeps the upper bound from falling below the lower one when a label is wider
    // than the plot, which std::clamp does not allow.
    corner.setX(std::clamp(corner.x(), plot.left() + 2.0, std::max(plot.left() + 2.0, plot.right() - size.width() - 2.0)));
    return {corner, size};
}

// Must follow AddLines and the setting of dotRadius: label boxes are placed from the finished
// stems.
void AddLabels(SpectrumFrame& frame, const std::vector<double>& amplitudes, const SpectrumView& view,
               const QFontMetricsF& metrics)
{
    // Without the frequency of the first harmonic there is nothing to write.
    if (!(view.firstHarmonicHz > 0.0) || !std::isfinite(view.firstHarmonicHz))
        return;
    const double reference = view.peak > 0.0 && std::isfinite(view.peak) ? view.peak : Strongest(amplitudes);
    const double minAmplitude = kLabelFloorShare * reference;
    const unsigned firstAlias = FirstAliasHarmonic(view.analysedPoints);
    // Texts and boxes of the candidates only: measuring 100000 texts would
    // cost more than painting the lines.
    std::vector<QRectF> boxes(amplitudes.size());
    // A candidate without a line stands nowhere near any box.
    std::vector<QPointF> tops(amplitudes.size(), QPointF(-1e9, 1e9));
    std::vector<QString> texts(amplitudes.size());
    // Points into frame.lines, which must not grow while these pointers are in use.
    std::vector<const HarmonicLine*> lineOf(amplitudes.size(), nullptr);
    for (const HarmonicLine& line : frame.lines)
        lineOf[line.k] = &line;
    for (const unsigned k : LabelCandidates(amplitudes, firstAlias, minAmplitude)) {
        if (!lineOf[k])
            continue;  // at the dB floor: no line to label
        texts[k] = FrequencyText(HarmonicHz(k, view.firstHarmonicHz));
        tops[k] = lineOf[k]->stem.p2();
        boxes[k] = LabelBox(frame, tops[k], QSizeF(metrics.horizontalAdvance(texts[k]), metrics.height()));
    }
    // Takes the same alias limit and minimum amplitude as the candidate search above, since boxes
    // and tops are filled for those candidates only.
    for (const unsigned k : StrongestLineLabels(amplitudes, boxes, tops, metrics.averageCharWidth(), firstAlias,
                                                minAmplitude, kMaxLabels))
        frame.labels.push_back({k, tops[k], texts[k], boxes[k]});
}

}  // namespace

// The tighter dimension decides: 1200 x 450 allows 15.4 by width and 20.5 by height, giving 15.4.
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
    // Dividing by the unit makes 2400 x 900 pixels at 192 dpi count as 1200 x 450, so both get the
    // same point size.
    frame.font.setPointSizeF(LabelPointSize(target.size() / unit));
    const QFontMetricsF metrics = device ? QFontMetricsF(frame.font, device) : QFontMetricsF(frame.font);
    const double line = metrics.height();
    const double gap = metrics.averageCharWidth();
    const double tick = 4.0 * unit;

    // Rows of text: the y title and the legend above the plot, the x labels
    // and the x title below it.
    const double top = line + gap;
    const double bottom = tick + 2.0 * line + gap / 2.0;
    // At least one pixel, so that a target smaller than its margins still leaves a plot with a
    // positive height.
    const double plotHeight = std::max(1.0, target.height() - top - bottom);
    const ValueRange y = YWindow(amplitudes, settings, view.decibel);
    frame.yTicks = view.decibel ? DecibelTicks(plotHeight, line) : LinearTicks(y, plotHeight / (2.5 * line));
    frame.yTitle = Resources::LoadString(view.decibel ? IDS_SPECTRUM_AXIS_DECIBEL : IDS_SPECTRUM_AXIS_VOLTS);
    const double left = WidestLabel(frame.yTicks, metrics) + tick + 1.5 * gap;
    // Half a four-digit label, leaving room for an x label centred near the right edge.
    const double right = metrics.horizontalAdvance(QStringLiteral("0000")) / 2.0 + gap;
    frame.plot = QRectF(target.left() + left, target.top() + top, std::max(1.0, target.width() - left - right),
                        plotHeight);
    frame.mapping = ScopeMapping(frame.plot, XWindow(amplitudes, settings), y);

    frame.xAxis = XAxisThatFits(frame, view, metrics);

    // Whole widths of 1 to 3 units: a plot of 1200 x 450 gives min(2, 2.8), hence 2.
    frame.lineWidth = unit * std::clamp(std::round(std::min(frame.plot.width() / 600.0, frame.plot.height() / 160.0)),
                                        1.0, 3.0);
    frame.dotRadius = frame.lineWidth + 1.5 * unit;
    AddLines(frame, amplitudes, view);
    AddLabels(frame, amplitudes, view, metrics);
    return frame;
}

}  // namespace spectrum
