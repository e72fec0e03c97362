#include "spectrum/SpectrumPaint.h"

#include "brevant/CEditScope.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <map>

namespace spectrum {

namespace {

QColor Colour(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

double Gap(const QFontMetricsF& metrics)
{
    return metrics.averageCharWidth();
}

void PaintBack(QPainter& painter, const SpectrumFrame& frame)
{
    const QRectF& plot = frame.plot;
    painter.fillRect(frame.target, Colour(ScopePalette::Margin));
    painter.fillRect(plot, Colour(ScopePalette::Screen));
    if (frame.aliasBand) {
        painter.fillRect(*frame.aliasBand, Colour(kAliasBand));
        painter.fillRect(*frame.aliasBand, QBrush(Colour(kAliasHatch), Qt::BDiagPattern));
    }
    const QColor graticule = Colour(ScopePalette::Graticule);
    for (const AxisTick& t : frame.xAxis.ticks)
        painter.fillRect(QRectF(std::floor(frame.XToPixel(t.position)), plot.top(), 1.0, plot.height()), graticule);
    for (const AxisTick& t : frame.yTicks)
        painter.fillRect(QRectF(plot.left(), std::floor(frame.YToPixel(t.position)), plot.width(), 1.0), graticule);
    painter.fillRect(QRectF(plot.left(), std::floor(frame.baseY), plot.width(), 1.0), Colour(ScopePalette::ZeroLine));
    painter.setPen(QPen(Colour(ScopePalette::Frame), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
}

// More lines than pixel columns: one column from the base to the highest
// line that falls in it.
void PaintDenseLines(QPainter& painter, const SpectrumFrame& frame)
{
    std::map<int, std::pair<double, bool>> columns;  // column -> highest top, alias
    for (const HarmonicLine& line : frame.lines) {
        const int column = static_cast<int>(std::floor(line.stem.x1()));
        auto [it, fresh] = columns.try_emplace(column, line.stem.y2(), line.alias);
        if (!fresh)
            it->second.first = std::min(it->second.first, line.stem.y2());
    }
    const double base = frame.baseY;
    for (const auto& [column, top] : columns) {
        painter.fillRect(QRectF(QPointF(column, std::min(top.first, base)), QPointF(column + 1.0, std::max(top.first, base))),
                         Colour(top.second ? kAliasLine : ScopePalette::Trace));
    }
}

void PaintLines(QPainter& painter, const SpectrumFrame& frame)
{
    if (frame.dense) {
        PaintDenseLines(painter, frame);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const HarmonicLine& line : frame.lines) {
        const QColor colour = Colour(line.alias ? kAliasLine : ScopePalette::Trace);
        QPen pen(colour, frame.lineWidth);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(line.stem);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(line.stem.p2(), frame.dotRadius, frame.dotRadius);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PaintXAxis(QPainter& painter, const SpectrumFrame& frame, const QFontMetricsF& metrics)
{
    const QRectF& plot = frame.plot;
    const double tick = 4.0 * frame.lineWidth;
    double lastRight = -1e300;
    painter.setPen(Colour(ScopePalette::Label));
    for (const AxisTick& t : frame.xAxis.ticks) {
        const double x = frame.XToPixel(t.position);
        painter.fillRect(QRectF(std::floor(x), plot.bottom(), 1.0, tick), Colour(ScopePalette::Frame));
        const double width = metrics.horizontalAdvance(t.label);
        const double left = x - width / 2.0;
        if (left < lastRight + Gap(metrics) || left + width > frame.target.right())
            continue;  // a label that would touch its neighbour is left out
        painter.drawText(QPointF(left, plot.bottom() + tick + metrics.ascent()), t.label);
        lastRight = left + width;
    }
    const double titleWidth = metrics.horizontalAdvance(frame.xAxis.title);
    painter.drawText(QPointF(plot.center().x() - titleWidth / 2.0, plot.bottom() + tick + metrics.height() + metrics.ascent()),
                     frame.xAxis.title);
}

void PaintYAxis(QPainter& painter, const SpectrumFrame& frame, const QFontMetricsF& metrics)
{
    const QRectF& plot = frame.plot;
    const double tick = 4.0 * frame.lineWidth;
    painter.setPen(Colour(ScopePalette::Label));
    for (const AxisTick& t : frame.yTicks) {
        const double y = frame.YToPixel(t.position);
        painter.fillRect(QRectF(plot.left() - tick, std::floor(y), tick, 1.0), Colour(ScopePalette::Frame));
        const double width = metrics.horizontalAdvance(t.label);
        painter.drawText(QPointF(plot.left() - tick - Gap(metrics) / 2.0 - width, y - metrics.height() / 2.0 + metrics.ascent()),
                         t.label);
    }
    painter.drawText(QPointF(frame.target.left() + Gap(metrics), frame.target.top() + Gap(metrics) / 2.0 + metrics.ascent()),
                     frame.yTitle);
}

// The legend of the alias band, at the right end of the row above the plot:
// a hatched swatch and its text.
void PaintLegend(QPainter& painter, const SpectrumFrame& frame, const QFontMetricsF& metrics)
{
    if (frame.aliasLegend.isEmpty())
        return;
    const double width = metrics.horizontalAdvance(frame.aliasLegend);
    const double baseline = frame.target.top() + Gap(metrics) / 2.0 + metrics.ascent();
    const double textLeft = frame.plot.right() - width;
    const double side = metrics.ascent();
    const QRectF box(textLeft - Gap(metrics) - 1.6 * side, baseline - side, 1.6 * side, side);
    painter.fillRect(box, Colour(kAliasBand));
    painter.fillRect(box, QBrush(Colour(kAliasHatch), Qt::BDiagPattern));
    painter.setPen(QPen(Colour(kAliasLine), 0));
    painter.drawRect(box);
    painter.setPen(Colour(ScopePalette::Label));
    painter.drawText(QPointF(textLeft, baseline), frame.aliasLegend);
}

void PaintLineLabels(QPainter& painter, const SpectrumFrame& frame, const QFontMetricsF& metrics)
{
    painter.setPen(Colour(kLineLabel));
    for (const LineLabel& label : frame.labels)
        painter.drawText(QPointF(label.box.left(), label.box.top() + metrics.ascent()), label.text);
}

}  // namespace

void PaintSpectrum(QPainter& painter, const SpectrumFrame& frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(frame.font);
    const QFontMetricsF metrics(frame.font, painter.device());
    PaintBack(painter, frame);
    PaintLines(painter, frame);
    PaintXAxis(painter, frame, metrics);
    PaintYAxis(painter, frame, metrics);
    PaintLegend(painter, frame, metrics);
    PaintLineLabels(painter, frame, metrics);
    painter.restore();
}

}  // namespace spectrum
