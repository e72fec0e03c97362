/*
 * Draws a pane of points as an oscilloscope-like picture on a screen, image or printer. The
 * constructor fits the value ranges once; MakeLayout then turns a target rectangle and font
 * metrics into margins, tick steps and a mapping. PaintBackdrop draws the ground, grid, frame and
 * labels from that layout, and PaintTrace draws the points over it through a mapping. MappingFor
 * runs the same layout, so its result matches the painted picture only for the same target and
 * device.
 */
#include "brevant/ScopePainter.h"

#include "brevant/ScopeTicks.h"
#include "brevant/ScopeTrace.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kXPixelsPerLabel = 80.0; // tick spacing when the grid is off
constexpr double kYPixelsPerLabel = 40.0;
constexpr double kMinLabelledWidth = 120.0; // smaller panes show no labels
constexpr double kMinLabelledHeight = 50.0;
constexpr double kLabelGap = 6.0;
constexpr double kTickLength = 4.0;
constexpr double kSampleMarkSpacing = 8.0; // mark samples spread wider than this

// Painter units per screen pixel at 96 dpi: 1 on screens, more on printers,
// whose painters work in device dots. Sizes of marks scale by it.
double DeviceScale(const QPaintDevice* device)
{
    // A 600 dpi printer gives 6.25; a device below 96 dpi, or none, gives 1, so marks never
    // shrink.
    return device ? std::max(1.0, device->logicalDpiY() / 96.0) : 1.0;
}

// Device pixels per screen pixel at 96 dpi, for cosmetic pen widths, which
// are in device pixels: on a high-density screen (pixel ratio 2) a one-pixel
// line is two device pixels wide, as thick as on an ordinary screen.
double PenScale(const QPaintDevice* device)
{
    return device ? DeviceScale(device) * std::max(1.0, device->devicePixelRatioF()) : 1.0;
}

// Centre of the device pixel row or column holding p, so that aliased
// one-pixel lines land on exactly one row or column.
double Snapped(double p)
{
    return std::floor(p) + 0.5;
}

QPen CosmeticPen(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(QColor::fromRgba(colour), width, style);
    pen.setCosmetic(true);
    return pen;
}

// Every `stride`-th tick (counted from zero) gets a label: the smallest
// stride of 1, 2, 5, 10, 20, ... that keeps labels `needed` pixels apart.
int LabelStride(double pixelsPerTick, double needed)
{
    // The negated test also catches a NaN or zero spacing, which would otherwise spoil the
    // division below.
    if (!(pixelsPerTick > 0.0) || pixelsPerTick >= needed)
        return 1;
    // The cap keeps the result within an int and makes the search end. Ticks 12 pixels apart that
    // need 50 want 4.17, which gives a stride of 5.
    const double wanted = std::min(needed / pixelsPerTick, 1e9);
    double decade = 1.0;
    while (true) {
        for (const double mantissa : { 1.0, 2.0, 5.0 }) {
            if (mantissa * decade >= wanted)
                return static_cast<int>(mantissa * decade);
        }
        decade *= 10.0;
    }
}

bool OnStride(double value, double step, int stride)
{
    // Tick values carry rounding errors, so the index is rounded before the test: 0.6 at step 0.2
    // is tick 3, which a stride of 2 skips, while 0.8 is tick 4 and is labelled. Counting from
    // zero rather than from the first visible tick keeps labels on the same values when the range
    // moves.
    const double index = std::round(value / step);
    return std::fmod(std::fabs(index), static_cast<double>(stride)) == 0.0;
}

} // namespace

struct ScopePainter::Layout {
    ScopeMapping mapping;
    bool labels = false;
    double xStep = 0.0;
    double yStep = 0.0;
    // MakeLayout leaves this at 1 because it sees no device; PaintBackdrop fills it in before
    // drawing.
    double penScale = 1.0; // PenScale of the device
};

ScopePainter::ScopePainter(const ScopeSettings& settings, const std::vector<QPointF>& points, const QFont& font)
    : m_settings(settings)
    , m_points(points)
    , m_font(font)
{
    const DataExtent extent = DataExtent::Of(points);
    m_xRange = FitXRange(settings, extent);
    m_yRange = FitYRange(settings, extent);
}

ScopeMapping ScopePainter::MappingFor(const QRectF& target, const QPaintDevice* device) const
{
    // The metrics must be those of the device painted on, since the label sizes set the margins
    // and so the plot.
    return MakeLayout(target, QFontMetricsF(m_font, device)).mapping;
}

ScopePainter::Layout ScopePainter::MakeLayout(const QRectF& target, const QFontMetricsF& metrics) const
{
    const bool labels = m_settings.axisMode != ScopeCode::AxisHidden
        && target.width() >= kMinLabelledWidth && target.height() >= kMinLabelledHeight;
    const double lineHeight = metrics.height();

    double left = 2.0, top = 2.0, right = 2.0, bottom = 2.0;
    // The y step is needed before the plot exists, because the left margin depends on the labels
    // that the step produces. The height is therefore worked out in advance and must agree with
    // the top and bottom margins below: at a line height of 16 they are 10 and 22, and 24 + 4 + 4
    // is the same 32.
    const double yPixels = target.height() - (labels ? lineHeight * 1.5 + kTickLength + 4.0 : 4.0);
    const double yStep = ChooseStep(m_yRange, m_settings.yGrid, yPixels, kYPixelsPerLabel);
    if (labels) {
        // A common least width keeps x = 0 at the same place on stacked
        // panes that share a time axis but not their y labels.
        double widest = metrics.horizontalAdvance(QStringLiteral("-00.0"));
        for (const double tick : TickValues(m_yRange, yStep))
            widest = std::max(widest, metrics.horizontalAdvance(TickLabel(tick, yStep)));
        left = widest + kTickLength + 4.0;
        top = lineHeight / 2.0 + 2.0;
        // Half a label's width, so that a label centred on the plot's right edge has room; the top
        // margin does the same for the highest y label.
        right = metrics.horizontalAdvance(QStringLiteral("0000")) / 2.0 + 2.0;
        bottom = lineHeight + kTickLength + 2.0;
    }
    QRectF plot = target.adjusted(left, top, -right, -bottom);
    // A target smaller than its margins would give a zero or negative size, and the mapping
    // divides by both width and height.
    plot.setWidth(std::max(plot.width(), 1.0));
    plot.setHeight(std::max(plot.height(), 1.0));

    Layout layout { ScopeMapping(plot, m_xRange, m_yRange) };
    layout.labels = labels;
    layout.yStep = yStep;
    // Chosen last, because the plot's width is known only once the y labels have set the left
    // margin.
    layout.xStep = ChooseStep(m_xRange, m_settings.xGrid, plot.width(), kXPixelsPerLabel);
    return layout;
}

void ScopePainter::Paint(QPainter& painter, const QRectF& target) const
{
    PaintBackdrop(painter, target);
    // The trace goes on last, over the frame and labels, through a mapping worked out again from
    // the same target and device.
    PaintTrace(painter, MappingFor(target, painter.device()));
}

void ScopePainter::PaintBackdrop(QPainter& painter, const QRectF& target) const
{
    painter.save();
    // The painter must use the font that the metrics measured, or the labels would not fit the
    // room kept for them.
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font, painter.device());
    Layout layout = MakeLayout(target, metrics);
    layout.penScale = PenScale(painter.device());
    PaintBack(painter, target, layout);
    PaintFront(painter, layout, metrics);
    painter.restore();
}

void ScopePainter::PaintBack(QPainter& painter, const QRectF& target, const Layout& layout) const
{
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(target, QColor::fromRgba(ScopePalette::Margin));
    painter.fillRect(plot, QColor::fromRgba(ScopePalette::Screen));

    painter.setPen(CosmeticPen(ScopePalette::Graticule, layout.penScale, Qt::DotLine));
    // A grid setting of zero or less draws no lines; the steps in the layout still serve the ticks
    // and labels.
    if (m_settings.xGrid > 0.0) {
        for (const double x : TickValues(map.X(), layout.xStep)) {
            // A line at 57.3 moves to 57.5, the middle of its pixel column.
            const double px = Snapped(map.XToPixel(x));
            painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
        }
    }
    if (m_settings.yGrid > 0.0) {
        for (const double y : TickValues(map.Y(), layout.yStep)) {
            const double py = Snapped(map.YToPixel(y));
            painter.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
        }
    }
    painter.setPen(CosmeticPen(ScopePalette::ZeroLine, layout.penScale));
    const double zero = Snapped(map.YToPixel(0.0));
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    // The frame goes under the trace: a sample at x = 0 sits on its left
    // edge and must stay visible.
    if (layout.labels) {
        painter.setPen(CosmeticPen(ScopePalette::Frame, layout.penScale));
        painter.drawRect(plot);
    }
}

void ScopePainter::PaintTrace(QPainter& painter, const ScopeMapping& map) const
{
    const double scale = DeviceScale(painter.device());
    painter.save();
    const QColor colour = QColor::fromRgba(ScopePalette::Trace);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(CosmeticPen(ScopePalette::Trace, PenScale(painter.device())));

    if (m_settings.playMode == ScopeCode::PlayStems) {
        const std::vector<QLineF> stems = BuildStems(map, m_points);
        painter.drawLines(stems.data(), static_cast<int>(stems.size()));
        // The dots shrink as stems crowd: 60 stems on 400 pixels are 6.7 apart and get a radius of
        // 2.2 before scaling. A lone stem has no spacing to measure, and 9 gives it the largest
        // radius, 3.
        const double spacing = stems.size() > 1 ? map.Plot().width() / static_cast<double>(stems.size()) : 9.0;
        const double radius = std::clamp(spacing / 3.0, 1.5, 3.0) * scale;
        painter.setBrush(colour);
        for (const QLineF& stem : stems)
            painter.drawEllipse(stem.p2(), radius, radius);
        painter.restore();
        return;
    }

    const bool steps = m_settings.playMode == ScopeCode::PlaySteps;
    TraceRuns runs = steps ? BuildStepTrace(map, m_points) : BuildLineTrace(map, m_points);
    // Comes before the loop because the spacing that decides on sample marks is measured on the
    // runs as this leaves them.
    DecimateDenseRuns(runs, map.Plot().width());
    painter.setBrush(colour);
    for (const QPolygonF& run : runs) {
        // A polyline of one point draws no line, so a lone sample becomes a dot. Leaving here also
        // keeps the division by size - 1 below from dividing by zero.
        if (run.size() == 1) {
            painter.drawEllipse(run.front(), 1.2 * scale, 1.2 * scale);
            continue;
        }
        painter.drawPolyline(run);
        // The average distance between neighbours: 101 points across 900 pixels are 9 apart,
        // enough for marks at scale 1.
        const double spacing = std::fabs(run.back().x() - run.front().x()) / static_cast<double>(run.size() - 1);
        if (!steps && spacing >= kSampleMarkSpacing * scale) {
            for (const QPointF& p : run)
                painter.drawEllipse(p, 1.6 * scale, 1.6 * scale);
        }
    }
    painter.restore();
}

void ScopePainter::PaintFront(QPainter& painter, const Layout& layout, const QFontMetricsF& metrics) const
{
    // Without labels there are no ticks either, as the margins have no room for them.
    if (!layout.labels)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintYLabels(painter, layout, metrics);
    PaintXLabels(painter, layout, metrics);
}

void ScopePainter::PaintYLabels(QPainter& painter, const Layout& layout, const QFontMetricsF& metrics) const
{
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    // Ticks 10 pixels apart with a line height of 16 need 18, so the stride is 2: each tick is
    // drawn, but every second one is labelled.
    const int stride = LabelStride(layout.yStep * map.YScale(), metrics.height() + 2.0);
    for (const double y : TickValues(map.Y(), layout.yStep)) {
        const double py = map.YToPixel(y);
        painter.setPen(CosmeticPen(ScopePalette::Frame, layout.penScale));
        painter.drawLine(QPointF(plot.left() - kTickLength, py), QPointF(plot.left(), py));
        if (!OnStride(y, layout.yStep, stride))
            continue;
        painter.setPen(QColor::fromRgba(ScopePalette::Label));
        // The box ends 2 units short of the tick's outer end, and right alignment lines the
        // numbers up there whatever their length.
        const QRectF box(0.0, py - metrics.height() / 2.0, plot.left() - kTickLength - 2.0, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, TickLabel(y, layout.yStep));
    }
}

void ScopePainter::PaintXLabels(QPainter& painter, const Layout& layout, const QFontMetricsF& metrics) const
{
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    const double top = plot.bottom() + kTickLength + 1.0;
    const auto label = [&](double px, const QString& text) {
        painter.setPen(QColor::fromRgba(ScopePalette::Label));
        const double width = metrics.horizontalAdvance(text) + 2.0;
        painter.drawText(QRectF(px - width / 2.0, top, width, metrics.height()), Qt::AlignCenter, text);
    };
    const auto tick = [&](double px, double length) {
        painter.setPen(CosmeticPen(ScopePalette::Frame, layout.penScale));
        painter.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + length));
    };
    const double labelRoom = metrics.horizontalAdvance(QStringLiteral("00000")) + kLabelGap;

    if (m_settings.playMode == ScopeCode::PlayStems) {
        // Stems are labelled by their index: harmonic k is the k-th point.
        const double spacing = m_points.size() > 1 ? plot.width() / static_cast<double>(m_points.size()) : plot.width();
        const int stride = LabelStride(spacing, metrics.horizontalAdvance(QStringLiteral("000")) + kLabelGap);
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            // A point without a finite x is skipped but still counted, so the labels after it keep
            // their index.
            if (!std::isfinite(m_points[i].x()))
                continue;
            const double px = map.XToPixel(m_points[i].x());
            const bool labelled = i % static_cast<std::size_t>(stride) == 0;
            // Stems without a label get a tick, at half length, only when minor ticks are switched
            // on.
            if (labelled || m_settings.xType == ScopeCode::XMinorTicks)
                tick(px, labelled ? kTickLength : kTickLength / 2.0);
            if (labelled)
                label(px, QString::number(i));
        }
        return;
    }

    const double pixelsPerStep = layout.xStep * map.XScale();
    // Five minor ticks go to a step, so a step of at least 20 pixels keeps them 4 or more apart.
    // Those that fall on a full step are overdrawn by the longer tick below.
    if (m_settings.xType == ScopeCode::XMinorTicks && pixelsPerStep >= 5.0 * 4.0) {
        for (const double x : TickValues(map.X(), layout.xStep / 5.0))
            tick(map.XToPixel(x), kTickLength / 2.0);
    }
    // Labels are thinned by the width of five digits plus a gap, while the loop still draws a tick
    // at each step.
    const int stride = LabelStride(pixelsPerStep, labelRoom);
    for (const double x : TickValues(map.X(), layout.xStep)) {
        const double px = map.XToPixel(x);
        tick(px, kTickLength);
        if (OnStride(x, layout.xStep, stride))
            label(px, TickLabel(x, layout.xStep));
    }
}
