// The painting of a scope pane, in three passes: the back (margin, screen,
// graticule, zero line, frame), the trace, the front (ticks and labels,
// outside the plot).
#include "brevant/CEditScope.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLabelGap = 6.0;
constexpr double kTickLength = ScopeScale::kTickLength;

// Painter units per screen pixel at 96 dpi: 1 on screens, more on printers,
// whose painters work in device dots. Sizes of marks scale by it.
double Unit(const QPaintDevice* device)
{
    return device ? std::max(1.0, device->logicalDpiY() / 96.0) : 1.0;
}

// Device pixels per screen pixel at 96 dpi, for cosmetic pen widths, which
// are in device pixels: on a high-density screen (pixel ratio 2) a one-pixel
// line is two device pixels wide, as thick as on an ordinary screen.
double PenScale(const QPaintDevice* device)
{
    return device ? Unit(device) * std::max(1.0, device->devicePixelRatioF()) : 1.0;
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

} // namespace

void CEditScope::Render(QPainter& painter, const QRectF& target) const
{
    const ScopeLayout layout = LayoutFor(target, painter.device());
    Paint(painter, target, layout, BuildTrace(m_points, m_settings.playMode, layout.mapping, Unit(painter.device())));
}

void CEditScope::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF target(rect());
    const ScopeLayout layout = LayoutFor(target, painter.device());
    const double unit = Unit(painter.device());
    Paint(painter, target, layout, m_trace.Shape(m_points, m_generation, m_settings.playMode, layout.mapping, unit));
}

void CEditScope::Paint(QPainter& painter, const QRectF& target, const ScopeLayout& layout, const TraceShape& trace) const
{
    painter.save();
    const double penScale = PenScale(painter.device());
    PaintBack(painter, target, layout, penScale);
    PaintTrace(painter, trace, penScale);
    if (layout.labels) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(LabelFont());
        PaintYLabels(painter, layout, penScale);
        PaintXLabels(painter, layout, penScale);
    }
    painter.restore();
}

void CEditScope::PaintBack(QPainter& painter, const QRectF& target, const ScopeLayout& layout, double penScale) const
{
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(target, QColor::fromRgba(ScopePalette::Margin));
    painter.fillRect(plot, QColor::fromRgba(ScopePalette::Screen));

    painter.setPen(CosmeticPen(ScopePalette::Graticule, penScale, Qt::DotLine));
    if (m_settings.xGrid > 0.0) {
        for (const double x : TickValues(map.X(), layout.xStep)) {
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
    painter.setPen(CosmeticPen(ScopePalette::ZeroLine, penScale));
    const double zero = Snapped(map.YToPixel(0.0));
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    // The frame goes under the trace: a sample at x = 0 sits on its left
    // edge and must stay visible.
    if (layout.labels) {
        painter.setPen(CosmeticPen(ScopePalette::Frame, penScale));
        painter.drawRect(plot);
    }
}

void CEditScope::PaintTrace(QPainter& painter, const TraceShape& trace, double penScale)
{
    const QColor colour = QColor::fromRgba(ScopePalette::Trace);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(trace.spans.data(), static_cast<int>(trace.spans.size()));

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(CosmeticPen(ScopePalette::Trace, penScale));
    for (const QPolygonF& line : trace.lines)
        painter.drawPolyline(line);
    painter.drawLines(trace.stems.data(), static_cast<int>(trace.stems.size()));
    for (const QPointF& dot : trace.dots)
        painter.drawEllipse(dot, trace.dotRadius, trace.dotRadius);
    painter.setBrush(Qt::NoBrush);
}

void CEditScope::PaintYLabels(QPainter& painter, const ScopeLayout& layout, double penScale) const
{
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.setPen(CosmeticPen(ScopePalette::Frame, penScale));
    for (const double y : TickValues(map.Y(), layout.yStep)) {
        const double py = map.YToPixel(y);
        painter.drawLine(QPointF(plot.left() - kTickLength, py), QPointF(plot.left(), py));
    }
    painter.setPen(QColor::fromRgba(ScopePalette::Label));
    const double right = plot.left() - kTickLength - 2.0;
    for (const auto& [y, text] : Scale().YLabels(layout)) {
        const QRectF box(right - layout.labelRoom, map.YToPixel(y) - metrics.height() / 2.0, layout.labelRoom,
                         metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

void CEditScope::PaintXLabels(QPainter& painter, const ScopeLayout& layout, double penScale) const
{
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double top = plot.bottom() + kTickLength + 1.0;
    const auto label = [&](double px, const QString& text) {
        painter.setPen(QColor::fromRgba(ScopePalette::Label));
        const double width = metrics.horizontalAdvance(text) + 2.0;
        painter.drawText(QRectF(px - width / 2.0, top, width, metrics.height()), Qt::AlignCenter, text);
    };
    const auto tick = [&](double px, double length) {
        painter.setPen(CosmeticPen(ScopePalette::Frame, penScale));
        painter.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + length));
    };

    if (m_settings.playMode == ScopeCode::PlayStems) {
        // Stems are labelled by their index: harmonic k is the k-th point.
        const double spacing = m_points.size() > 1 ? plot.width() / static_cast<double>(m_points.size()) : plot.width();
        const int stride = LabelStride(spacing, metrics.horizontalAdvance(QStringLiteral("000")) + kLabelGap);
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            if (!std::isfinite(m_points[i].x()))
                continue;
            const double px = map.XToPixel(m_points[i].x());
            const bool labelled = i % static_cast<std::size_t>(stride) == 0;
            if (labelled || (m_settings.xType == ScopeCode::XMinorTicks && spacing >= 3.0))
                tick(px, labelled ? kTickLength : kTickLength / 2.0);
            if (labelled)
                label(px, QString::number(i));
        }
        return;
    }

    const double pixelsPerStep = layout.xStep * map.XScale();
    if (m_settings.xType == ScopeCode::XMinorTicks && pixelsPerStep >= 5.0 * 4.0) {
        for (const double x : TickValues(map.X(), layout.xStep / 5.0))
            tick(map.XToPixel(x), kTickLength / 2.0);
    }
    const TickFormat format(map.X(), layout.xStep);
    const double labelRoom = metrics.horizontalAdvance(QStringLiteral("00000")) + kLabelGap;
    const int stride = LabelStride(pixelsPerStep, labelRoom);
    for (const double x : TickValues(map.X(), layout.xStep)) {
        const double px = map.XToPixel(x);
        tick(px, kTickLength);
        if (std::fmod(std::fabs(std::round(x / layout.xStep)), static_cast<double>(stride)) == 0.0)
            label(px, format.Label(x));
    }
}
