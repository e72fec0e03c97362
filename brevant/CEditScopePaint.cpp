// The painting of a scope pane, in three passes: the backdrop (margin,
// screen, graticule, zero line, frame, and the ticks and labels outside the
// plot), the trace, the marks of the cursors (ScopeOverlay.h). On screen the
// first two are painted once into a picture and copied (ScopeBackdrop.h).
#include "brevant/CEditScope.h"
#include "brevant/TraceDots.h"

#include "brevant/TimeTicks.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kLabelGap = 6.0;
constexpr double kTickLength = ScopeScale::kTickLength;

// Painter units per screen pixel at 96 dpi: 1 on ordinary screens, more on
// printers, whose painters work in device dots. Sizes of marks scale by it.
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

QPen CosmeticPen(QRgb colour, double width)
{
    QPen pen(QColor::fromRgba(colour), width);
    pen.setCosmetic(true);
    return pen;
}

// Lines along the axes, one unit thick on whole units, are filled as
// rectangles: the rasteriser fills a rectangle far faster than it strokes
// a line, and the result is the same pixels.
QRectF HorizontalLine(double left, double right, double y, double unit)
{
    return { left, std::floor(y / unit) * unit, right - left, unit };
}

QRectF VerticalLine(double x, double top, double bottom, double unit)
{
    return { std::floor(x / unit) * unit, top, unit, bottom - top };
}

} // namespace

const QStaticText& CEditScope::LabelTexts::Text(const QPainter& painter, const QString& text)
{
    if (painter.font() != m_font || painter.transform() != m_transform || m_texts.size() >= kMaxTexts) {
        m_texts.clear();
        m_font = painter.font();
        m_transform = painter.transform();
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        found = m_texts.insert(text, QStaticText(text));
        found->setTextFormat(Qt::PlainText);
        found->prepare(m_transform, m_font);
    }
    return *found;
}

void CEditScope::Render(QPainter& painter, const QRectF& target) const
{
    const ScopeLayout layout = LayoutFor(target, painter.device());
    LabelTexts labels;
    Paint(painter, target, layout,
          BuildTrace(m_points, m_settings.playMode, layout.mapping, Unit(painter.device()), DetailFor(painter)), labels);
}

void CEditScope::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF target(rect());
    const QPaintDevice* device = painter.device();
    const ScopeLayout layout = LayoutFor(target, device);
    if (DetailFor(painter) == TraceDetail::Exact) {
        // A picture or a print of the pane (QWidget::render): every sample,
        // and nothing kept from the screen.
        LabelTexts labels;
        Paint(painter, target, layout,
              BuildTrace(m_points, m_settings.playMode, layout.mapping, Unit(device), TraceDetail::Exact), labels);
        return;
    }
    if (!m_visibleX && m_overlay.IsEmpty()) {
        m_backdrop.Drop();
        const double unit = Unit(device);
        Paint(painter, target, layout, m_trace.Shape(m_points, m_settings.playMode, m_version, layout.mapping, unit),
              m_labels);
        return;
    }
    // Zoomed or with marks, repaints come often (every move of the mouse):
    // the pane without its marks is kept as a picture and copied.
    const ScopeBackdrop::Key key { m_version, layout.mapping, size(), device->devicePixelRatioF(),
                                   device->logicalDpiX(), device->logicalDpiY(), LabelFont() };
    const QImage& picture = m_backdrop.Picture(key, [&](QPainter& onImage) {
        const double unit = Unit(onImage.device());
        PaintBackdrop(onImage, target, layout, m_labels);
        PaintTraceIn(onImage, target, layout, m_trace.Shape(m_points, m_settings.playMode, m_version, layout.mapping, unit),
                     m_labels);
    });
    painter.drawImage(target.topLeft(), picture);
    PaintOverlay(painter, layout.mapping, m_overlay, Unit(device));
}

void CEditScope::PaintBackdrop(QPainter& painter, const QRectF& target, const ScopeLayout& layout,
                               LabelTexts& labels) const
{
    painter.save();
    const double unit = Unit(painter.device());
    PaintBack(painter, target, layout, BitMarksFor(layout, painter.device()), unit);
    if (layout.labels) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(LabelFont());
        PaintYLabels(painter, layout, unit, labels);
        PaintXLabels(painter, layout, unit, labels);
    }
    painter.restore();
}

BitMarkLayout CEditScope::BitMarksFor(const ScopeLayout& layout, const QPaintDevice* device) const
{
    if (!m_bitMarksShown)
        return {};
    return LayOutBitMarks(m_bitMarks, layout.mapping, Unit(device));
}

void CEditScope::PaintTraceIn(QPainter& painter, const QRectF& target, const ScopeLayout& layout,
                              const TraceShape& trace, LabelTexts& labels) const
{
    painter.save();
    if (m_visibleX) {
        // Lines run on to the samples beyond the visible range; the plot's
        // columns (frame columns included) hold them.
        const QRectF& plot = layout.mapping.Plot();
        const double unit = Unit(painter.device());
        painter.setClipRect(QRectF(plot.left(), target.top(), plot.width() + unit, target.height()), Qt::IntersectClip);
    }
    PaintTrace(painter, trace, PenScale(painter.device()));
    painter.restore();
    // The bits' values are written over the trace.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(LabelFont());
    PaintBitValues(painter, layout, BitMarksFor(layout, painter.device()), labels);
    painter.restore();
}

void CEditScope::Paint(QPainter& painter, const QRectF& target, const ScopeLayout& layout, const TraceShape& trace,
                       LabelTexts& labels) const
{
    PaintBackdrop(painter, target, layout, labels);
    PaintTraceIn(painter, target, layout, trace, labels);
    painter.save();
    PaintOverlay(painter, layout.mapping, m_overlay, Unit(painter.device()));
    painter.restore();
}

void CEditScope::PaintBack(QPainter& painter, const QRectF& target, const ScopeLayout& layout,
                           const BitMarkLayout& marks, double unit) const
{
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor margin = QColor::fromRgba(ScopePalette::Margin);
    painter.fillRect(QRectF(target.topLeft(), QPointF(target.right(), plot.top())), margin);
    painter.fillRect(QRectF(QPointF(target.left(), plot.bottom()), target.bottomRight()), margin);
    painter.fillRect(QRectF(QPointF(target.left(), plot.top()), plot.bottomLeft()), margin);
    painter.fillRect(QRectF(plot.topRight(), QPointF(target.right(), plot.bottom())), margin);
    painter.fillRect(plot, QColor::fromRgba(ScopePalette::Screen));

    const QColor graticule = QColor::fromRgba(ScopePalette::Graticule);
    if (m_settings.xGrid > 0.0) {
        for (const double x : TickValues(map.X(), layout.xStep))
            painter.fillRect(VerticalLine(map.XToPixel(x), plot.top(), plot.bottom(), unit), graticule);
    }
    if (m_settings.yGrid > 0.0) {
        for (const double y : TickValues(map.Y(), layout.yStep))
            painter.fillRect(HorizontalLine(plot.left(), plot.right(), map.YToPixel(y), unit), graticule);
    }
    // Over the graticule, under the zero line and the trace.
    const QColor bitLine = QColor::fromRgba(ScopePalette::BitLine);
    for (const double px : marks.lines)
        painter.fillRect(VerticalLine(px, plot.top(), plot.bottom(), unit), bitLine);
    painter.fillRect(HorizontalLine(plot.left(), plot.right(), map.YToPixel(0.0), unit),
                     QColor::fromRgba(ScopePalette::ZeroLine));
    // The frame goes under the trace: a sample at x = 0 sits on its left
    // edge and must stay visible.
    if (layout.labels) {
        const QColor frame = QColor::fromRgba(ScopePalette::Frame);
        painter.fillRect(HorizontalLine(plot.left(), plot.right() + unit, plot.top(), unit), frame);
        painter.fillRect(HorizontalLine(plot.left(), plot.right() + unit, plot.bottom(), unit), frame);
        painter.fillRect(VerticalLine(plot.left(), plot.top(), plot.bottom() + unit, unit), frame);
        painter.fillRect(VerticalLine(plot.right(), plot.top(), plot.bottom() + unit, unit), frame);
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
    DrawSampleDots(painter, trace.dots, trace.dotRadius, penScale, colour);
    painter.setBrush(Qt::NoBrush);
}

void CEditScope::PaintYLabels(QPainter& painter, const ScopeLayout& layout, double unit, LabelTexts& labels) const
{
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QColor frame = QColor::fromRgba(ScopePalette::Frame);
    for (const double y : TickValues(map.Y(), layout.yStep))
        painter.fillRect(HorizontalLine(plot.left() - kTickLength, plot.left(), map.YToPixel(y), unit), frame);
    painter.setPen(QColor::fromRgba(ScopePalette::Label));
    const double right = plot.left() - kTickLength - 2.0;
    for (const auto& [y, text] : Scale().YLabels(layout)) {
        const QStaticText& label = labels.Text(painter, text);
        painter.drawStaticText(QPointF(right - label.size().width(), map.YToPixel(y) - metrics.height() / 2.0), label);
    }
    PaintYTitle(painter, layout, labels);
}

void CEditScope::PaintXLabels(QPainter& painter, const ScopeLayout& layout, double unit, LabelTexts& labels) const
{
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double top = plot.bottom() + kTickLength + 1.0;
    const auto label = [&](double px, const QString& text) {
        const QStaticText& laidOut = labels.Text(painter, text);
        painter.drawStaticText(QPointF(px - laidOut.size().width() / 2.0, top), laidOut);
    };
    const QColor frame = QColor::fromRgba(ScopePalette::Frame);
    const auto tick = [&](double px, double length) {
        painter.fillRect(VerticalLine(px, plot.bottom(), plot.bottom() + length, unit), frame);
    };
    painter.setPen(QColor::fromRgba(ScopePalette::Label));

    if (m_settings.playMode == ScopeCode::PlayStems) {
        // Stems are labelled by their index: harmonic k is the k-th point.
        const double spacing = m_points.size() > 1 ? plot.width() / static_cast<double>(m_points.size()) : plot.width();
        const int stride = LabelStride(spacing, 3.0 * metrics.horizontalAdvance(QLatin1Char('0')) + kLabelGap);
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            if (!std::isfinite(m_points[i].x()))
                continue;
            const double px = map.XToPixel(m_points[i].x());
            const bool labelled = i % static_cast<std::size_t>(stride) == 0;
            if (labelled || (m_settings.xType == ScopeCode::XMinorTicks && spacing >= 3.0 * unit))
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
    std::optional<TimeTicks> time;
    if (Scale().InSeconds())
        time.emplace(Scale().TimeAxis(map));
    // The x title ends where the pane's right margin does; a tick label
    // that would run into it is left out.
    double titleLeft = std::numeric_limits<double>::infinity();
    if (time && !m_xTitle.isEmpty()) {
        const QString text = m_xTitle.contains(QLatin1String("%1")) ? m_xTitle.arg(time->Unit()) : m_xTitle;
        const QStaticText& title = labels.Text(painter, text);
        titleLeft = plot.right() + 2.0 * metrics.horizontalAdvance(QLatin1Char('0')) - title.size().width();
        painter.drawStaticText(QPointF(titleLeft, top), title);
    }
    const double labelRoom = 5.0 * metrics.horizontalAdvance(QLatin1Char('0')) + kLabelGap;
    const int stride = LabelStride(pixelsPerStep, labelRoom);
    for (const double x : TickValues(map.X(), layout.xStep)) {
        const double px = map.XToPixel(x);
        tick(px, kTickLength);
        if (std::fmod(std::fabs(std::round(x / layout.xStep)), static_cast<double>(stride)) != 0.0)
            continue;
        const QString text = time ? time->Label(x) : format.Label(x);
        if (px + metrics.horizontalAdvance(text) / 2.0 + kLabelGap <= titleLeft)
            label(px, text);
    }
}
