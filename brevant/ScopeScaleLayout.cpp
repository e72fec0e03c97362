// The value/pixel mapping and the layout of a pane in a target rectangle.
#include "brevant/ScopeScale.h"

#include "brevant/TimeTicks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr double kXPixelsPerLabel = 80.0; // tick spacing when the grid is off
constexpr double kYPixelsPerLabel = 40.0;
constexpr double kMinLabelledWidth = 120.0; // smaller panes show no labels
constexpr double kMinLabelledHeight = 50.0;
constexpr double kBorder = 2.0;

// The width of `text` from its characters' advances, for room that needs
// no exact text layout (cheaper: no shaping).
double CharsWidth(const QFontMetricsF& metrics, std::string_view text)
{
    double width = 0.0;
    for (const char c : text)
        width += metrics.horizontalAdvance(QLatin1Char(c));
    return width;
}

bool OnStride(double value, double step, int stride)
{
    // Rounding recovers the whole tick index from a quotient such as 2.9999999. The step is not
    // zero here, as TickValues() yields no ticks for such a step.
    const double index = std::round(value / step);
    return std::fmod(std::fabs(index), static_cast<double>(stride)) == 0.0;
}

} // namespace

// Each offset uses its scale, so the scales must stay declared before the offsets in the class.
// The y scale is negative because device pixels grow downwards: a plot with bottom 110 and height
// 100 showing -1 to 1 has scale -50 and offset 60, so y = 1 lands at 10. Both ranges need a span
// other than zero.
ScopeMapping::ScopeMapping(const QRectF& plot, const ValueRange& x, const ValueRange& y)
    : m_plot(plot)
    , m_x(x)
    , m_y(y)
    , m_xScale(plot.width() / x.Span())
    , m_xOffset(plot.left() - x.lo * m_xScale)
    , m_yScale(-plot.height() / y.Span())
    , m_yOffset(plot.bottom() - y.lo * m_yScale)
{
}

// Compares the numbers exactly, where QRectF's own operator== is approximate. Scales and offsets
// follow from the plot and ranges, so they need no test.
bool ScopeMapping::operator==(const ScopeMapping& other) const
{
    const auto same = [](const ValueRange& a, const ValueRange& b) { return a.lo == b.lo && a.hi == b.hi; };
    return m_plot.x() == other.m_plot.x() && m_plot.y() == other.m_plot.y()
        && m_plot.width() == other.m_plot.width() && m_plot.height() == other.m_plot.height()
        && same(m_x, other.m_x) && same(m_y, other.m_y);
}

ScopeScale::ScopeScale(const ScopeSettings& settings, const DataExtent& data)
    : m_settings(settings)
    , m_peak(data.Peak())
    , m_x(FitXRange(settings, data))
    , m_y(FitYRange(settings, data))
{
}

// Tests the target rather than the plot, so the answer cannot depend on the margins that it
// decides itself.
bool ScopeScale::ShowsLabels(const QRectF& target) const
{
    return m_settings.axisMode != ScopeCode::AxisHidden && target.width() >= kMinLabelledWidth
        && target.height() >= kMinLabelledHeight;
}

QRectF ScopeScale::PlotBox(const QRectF& target, const QFontMetricsF& metrics, double left) const
{
    double top = kBorder, right = kBorder, bottom = kBorder;
    if (ShowsLabels(target)) {
        top = metrics.height() / 2.0 + kBorder;
        right = CharsWidth(metrics, "00") + kBorder;
        bottom = metrics.height() + kTickLength + kBorder;
    }
    // Edges on whole pixels: the frame and a sample at x = 0 land on one
    // pixel column each, crisp.
    const QPointF topLeft(std::ceil(target.left() + std::max(left, kBorder)), std::ceil(target.top() + top));
    const QPointF bottomRight(std::floor(target.right() - right), std::floor(target.bottom() - bottom));
    // At least one pixel each way, so the mapping's scales are never zero and PixelToX() and
    // PixelToY() can divide by them.
    return QRectF(topLeft, QSizeF(std::max(bottomRight.x() - topLeft.x(), 1.0), std::max(bottomRight.y() - topLeft.y(), 1.0)));
}

ScopeScale::YTicks ScopeScale::YTicksFor(double plotHeight, const QFontMetricsF& metrics) const
{
    YTicks ticks;
    ticks.step = ChooseStep(m_y, m_settings.yGrid, plotHeight, kYPixelsPerLabel);
    long long anchor = PeakTick(m_peak, ticks.step);
    // PeakTick() rounds to the nearest tick, which may lie just outside the window; such a tick is
    // not listed and must not steer the stride. copysign puts the tick on the peak's side of zero.
    if (!m_y.Contains(std::copysign(static_cast<double>(anchor) * ticks.step, m_peak)))
        anchor = 0;
    // The first argument is pixels per tick: step 0.2 on 180 pixels showing a span of 2.4 gives
    // 15.
    ticks.stride = LabelStride(ticks.step * plotHeight / m_y.Span(), metrics.height() + 2.0, anchor);
    return ticks;
}

double ScopeScale::LeftMargin(const QRectF& target, const QFontMetricsF& metrics) const
{
    if (!ShowsLabels(target))
        return kBorder;
    // The plot's height does not depend on its left edge, so 0.0 will do while the margin is still
    // unknown.
    const YTicks ticks = YTicksFor(PlotBox(target, metrics, 0.0).height(), metrics);
    // YLabels() reads only the step and stride of the probe; the mapping merely fills the struct.
    ScopeLayout probe { ScopeMapping(target, m_x, m_y) };
    probe.yStep = ticks.step;
    probe.yStride = ticks.stride;
    // A least width keeps small changes of the labels from moving the plot.
    double widest = CharsWidth(metrics, "-00.0");
    for (const auto& [value, text] : YLabels(probe))
        widest = std::max(widest, CharsWidth(metrics, text.toLatin1().toStdString()));
    return widest + kTickLength + kBorder * 2.0;
}

ScopeLayout ScopeScale::LayOut(const QRectF& target, const QFontMetricsF& metrics, double leftMargin) const
{
    const QRectF plot = PlotBox(target, metrics, leftMargin);
    const YTicks ticks = YTicksFor(plot.height(), metrics);
    ScopeLayout layout { ScopeMapping(plot, m_x, m_y) };
    layout.labels = ShowsLabels(target);
    layout.yStep = ticks.step;
    layout.yStride = ticks.stride;
    // The time axis takes its range and width from the mapping, so the layout must be built before
    // this step is chosen.
    layout.xStep = InSeconds() ? TimeAxis(layout.mapping).StepX()
                               : ChooseStep(m_x, m_settings.xGrid, plot.width(), kXPixelsPerLabel);
    // Undoes part of LeftMargin(): labels 30 wide give a margin of 38 and, with a target starting
    // on a whole pixel, a room of 32. It has meaning only when labels are shown.
    layout.labelRoom = plot.left() - target.left() - kTickLength - kBorder;
    return layout;
}

bool ScopeScale::InSeconds() const
{
    return TimeTicks::Usable(m_settings.secondsPerX);
}

// Takes the range from the map and not from m_x, so a mapping of another window gets ticks of its
// own.
TimeTicks ScopeScale::TimeAxis(const ScopeMapping& map) const
{
    return TimeTicks(map.X(), m_settings.secondsPerX, m_settings.xGrid, map.Plot().width(), kXPixelsPerLabel);
}

// The values come from m_y and the layout's step and stride, so the layout should be one made by
// this scale.
std::vector<std::pair<double, QString>> ScopeScale::YLabels(const ScopeLayout& layout) const
{
    std::vector<std::pair<double, QString>> labels;
    const TickFormat format(m_y, layout.yStep);
    for (const double y : TickValues(m_y, layout.yStep)) {
        if (OnStride(y, layout.yStep, layout.yStride))
            labels.emplace_back(y, format.Label(y));
    }
    return labels;
}
