/*
 * Turns a laid-out frame into painter calls: positions come from the frame, and text offsets from
 * one set of font metrics. PaintSpectrum() runs the steps back to front, so the background, which
 * fills the whole target, has to come first. The helpers share the painter's pen, brush and
 * antialiasing, so a step that changes the brush or antialiasing must restore what the next ones
 * count on.
 */
#include "spectrum/SpectrumPaint.h"

#include "brevant/CEditScope.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace spectrum {

namespace {

QColor Colour(QRgb rgb)
{
    // fromRgba() keeps the alpha byte, which the QColor constructor taking a QRgb ignores.
    return QColor::fromRgba(rgb);
}

double Gap(const QFontMetricsF& metrics)
{
    // Spacing follows the font, so it grows with the text on a larger pane or a finer device.
    return metrics.averageCharWidth();
}

void PaintBack(QPainter& painter, const SpectrumFrame& frame)
{
    const QRectF& plot = frame.plot;
    painter.fillRect(frame.target, Colour(ScopePalette::Margin));
    painter.fillRect(plot, Colour(ScopePalette::Screen));
    if (frame.aliasBand) {
        painter.fillRect(*frame.aliasBand, Colour(kAliasBand));
        // The pattern brush paints only its diagonals; the solid fill below shows between them.
        painter.fillRect(*frame.aliasBand, QBrush(Colour(kAliasHatch), Qt::BDiagPattern));
    }
    const QColor graticule = Colour(ScopePalette::Graticule);
    for (const AxisTick& t : frame.xAxis.ticks)
        painter.fillRect(QRectF(std::floor(frame.XToPixel(t.position)), plot.top(), 1.0, plot.height()), graticule);
    for (const AxisTick& t : frame.yTicks)
        painter.fillRect(QRectF(plot.left(), std::floor(frame.YToPixel(t.position)), plot.width(), 1.0), graticule);
    // Drawn after the graticule, so that a tick at the base value does not cover it.
    painter.fillRect(QRectF(plot.left(), std::floor(frame.baseY), plot.width(), 1.0), Colour(ScopePalette::ZeroLine));
    // Width 0 is a cosmetic pen, one device pixel at any scale. Without NoBrush, drawRect() could
    // fill the plot just painted.
    painter.setPen(QPen(Colour(ScopePalette::Frame), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
}

// More lines than pixel columns: one column from the base to the highest
// line that falls in it, in the alias colour when an alias is highest.
void PaintDenseLines(QPainter& painter, const SpectrumFrame& frame)
{
    const int first = static_cast<int>(std::floor(frame.plot.left()));
    // Counts partly covered columns at both ends: a plot from 40.3 to 100.5 gives first = 40 and
    // width = 101 - 40 + 1 = 62.
    const int width = static_cast<int>(std::ceil(frame.plot.right())) - first + 1;
    struct Column {
        double top;
        bool alias;
    };
    // A column starts at the base row, which means empty; the drawing loop skips it if no line
    // rises above that.
    std::vector<Column> columns(static_cast<std::size_t>(std::max(width, 0)), Column{frame.baseY, false});
    for (const HarmonicLine& line : frame.lines) {
        const int at = static_cast<int>(std::floor(line.stem.x1())) - first;
        if (at < 0 || at >= width)
            continue;
        Column& column = columns[static_cast<std::size_t>(at)];
        // Rows grow downwards, so the smaller y is the higher line. With the base at 200, tops at
        // 150 and 120 in one column leave a bar 80 high in the second line's colour; on a tie the
        // earlier line keeps its colour.
        if (line.stem.y2() < column.top)
            column = {line.stem.y2(), line.alias};
    }
    const QColor normal = Colour(ScopePalette::Trace), alias = Colour(kAliasLine);
    for (int i = 0; i < width; ++i) {
        const Column& column = columns[static_cast<std::size_t>(i)];
        if (column.top < frame.baseY)
            painter.fillRect(QRectF(first + i, column.top, 1.0, frame.baseY - column.top), column.alias ? alias : normal);
    }
}

// Stems in two strokes (lines and aliases), then their heads.
void PaintLines(QPainter& painter, const SpectrumFrame& frame)
{
    // Leaves before antialiasing is switched on, as the columns are whole pixels wide.
    if (frame.dense) {
        PaintDenseLines(painter, frame);
        return;
    }
    std::vector<QLineF> stems[2];
    for (const HarmonicLine& line : frame.lines)
        stems[line.alias ? 1 : 0].push_back(line.stem);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRgb colours[2] = {ScopePalette::Trace, kAliasLine};
    // Heads closer than their size would merge into a bar: left out.
    const bool heads = frame.lines.size() < 2
                    || std::fabs(frame.lines[1].stem.x1() - frame.lines[0].stem.x1()) >= 3.0 * frame.dotRadius;
    for (int kind = 0; kind < 2; ++kind) {
        QPen pen(Colour(colours[kind]), frame.lineWidth);
        // A flat cap ends the stem exactly at its value; Qt's default square cap would add half
        // the line width.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLines(stems[kind].data(), static_cast<int>(stems[kind].size()));
        // The first two lines stand for the spacing: with a dot radius of 2 they must be at least
        // 6 units apart for heads to be drawn.
        if (!heads)
            continue;
        // Without a pen the head keeps the radius given; the next pass sets its own pen again.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Colour(colours[kind]));
        for (const QLineF& stem : stems[kind])
            painter.drawEllipse(stem.p2(), frame.dotRadius, frame.dotRadius);
    }
    // PaintLegend() outlines its swatch with the current brush, so a head colour left here would
    // cover the hatching.
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PaintXAxis(QPainter& painter, const SpectrumFrame& frame, const QFontMetricsF& metrics)
{
    const QRectF& plot = frame.plot;
    const double tick = 4.0 * frame.lineWidth;
    // Far left of any label, so that the first one never counts as touching a neighbour.
    double lastRight = -1e300;
    painter.setPen(Colour(ScopePalette::Label));
    for (const AxisTick& t : frame.xAxis.ticks) {
        const double x = frame.XToPixel(t.position);
        painter.fillRect(QRectF(std::floor(x), plot.bottom(), 1.0, tick), Colour(ScopePalette::Frame));
        const double width = metrics.horizontalAdvance(t.label);
        const double left = x - width / 2.0;
        // Relies on ticks running left to right. If the last drawn label ended at 100 and the gap
        // is 6, the next must start at 106 or later. The tick mark is already painted, so it stays
        // without its label.
        if (left < lastRight + Gap(metrics) || left + width > frame.target.right())
            continue;  // a label that would touch its neighbour is left out
        // drawText() takes the baseline, hence the ascent added to the top of the row.
        painter.drawText(QPointF(left, plot.bottom() + tick + metrics.ascent()), t.label);
        lastRight = left + width;
    }
    const double titleWidth = metrics.horizontalAdvance(frame.xAxis.title);
    // One text height below the tick labels, centred on the plot rather than on the target.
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
        // Right-aligned to the tick and centred on its row: with ascent 12 and height 16 the
        // baseline lies 4 below the tick.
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
    // The same baseline as the y title in PaintYAxis(); the two share this row from opposite ends.
    const double baseline = frame.target.top() + Gap(metrics) / 2.0 + metrics.ascent();
    const double textLeft = frame.plot.right() - width;
    const double side = metrics.ascent();
    // Placed leftwards from the text and standing on its baseline; an ascent of 10 gives a swatch
    // 16 by 10.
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
    // The layout has already chosen the boxes, so nothing is tested for overlap here.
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
    // Measured for the device being painted, so that widths match the drawn text on a printer as
    // well as on the screen.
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
