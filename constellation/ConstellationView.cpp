/*
 * Paints the constellation plot and lays out the text around it. The setters store points or
 * caption and request a repaint; paintEvent then computes one scale from the widget's size, the
 * font and the points' reach, and hands it to the axes, the path and the points, painted in that
 * order so that the markers end up on top. Both the path and the highlighting read the list of
 * sent symbols, whose entries are indexes into the points. The layout is not cached, so a resize
 * needs no extra bookkeeping.
 */
#include "constellation/ConstellationView.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace constellation {

namespace {

const QColor kGrid(225, 225, 225);
const QColor kIdle(120, 120, 120);
const QColor kSent(0, 90, 200);
const QColor kPath(0, 90, 200, 70);

QString VoltText(double volts)
{
    // Ticks are whole multiples of a 1-2-5 step (0 itself exactly): 12
    // digits remove the rounding of k * step without hiding a real digit.
    return QLocale::c().toString(volts, 'g', 12);
}

} // namespace

// Counts every match but keeps only the first maxShown. With sent {0, 1, 0} and point 0 the text
// is "1, 3"; ten matches with maxShown 8 give eight numbers followed by ", … (10)". A point that
// was not sent gives an empty string.
QString SymbolNumbers(const std::vector<std::size_t>& sent, std::size_t point, int maxShown)
{
    QStringList numbers;
    int total = 0;
    for (std::size_t k = 0; k < sent.size(); ++k) {
        if (sent[k] != point)
            continue;
        ++total;
        if (numbers.size() < maxShown)
            numbers << QString::number(k + 1);
    }
    QString text = numbers.join(QStringLiteral(", "));
    if (total > maxShown)
        text += QStringLiteral(", … (%1)").arg(total);
    return text;
}

ConstellationView::ConstellationView(QWidget* parent) : QWidget(parent)
{
    // Qt then skips erasing the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ConstellationView::SetConstellation(Constellation constellation, const QString& caption)
{
    m_constellation = std::move(constellation);
    m_caption = caption;
    update();
}

void ConstellationView::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

Margins ConstellationView::PlotMargins() const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double tickWidth = metrics.horizontalAdvance(QStringLiteral("-0.000"));
    return {tickWidth + line, 3.5 * line, line * 2.0, 2.5 * line};
}

ConstellationScale ConstellationView::Scale() const
{
    return ConstellationScale(size(), PlotMargins(), m_constellation.Reach());
}

void ConstellationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const ConstellationScale scale = Scale();

    painter.setPen(Qt::black);
    const QRectF captionRect(0.0, 2.0, width(), 2.0 * QFontMetricsF(font()).height());
    painter.drawText(captionRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_caption);

    PaintAxes(painter, scale);
    PaintPath(painter, scale);
    PaintPoints(painter, scale);
}

void ConstellationView::PaintAxes(QPainter& painter, const ConstellationScale& scale) const
{
    const QRectF plot = scale.Plot();
    const QFontMetricsF metrics(font());
    for (double tick : scale.Ticks()) {
        // The scale is the same on both axes, so one point on the diagonal gives the x of the
        // vertical line and the y of the horizontal one.
        const QPointF at = scale.ToPixel(tick, tick);
        painter.setPen(QPen(kGrid, 1.0));
        painter.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
        painter.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
        painter.setPen(Qt::black);
        const QString text = VoltText(tick);
        const double w = metrics.horizontalAdvance(text);
        painter.drawText(QPointF(at.x() - w / 2.0, plot.bottom() + metrics.ascent() + 3.0), text);
        painter.drawText(QPointF(plot.left() - w - 4.0, at.y() + metrics.ascent() / 2.0 - 1.0), text);
    }
    // Frame and zero axes come after the loop, so the grey grid lines do not cover them.
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    const QPointF origin = scale.ToPixel(0.0, 0.0);
    painter.drawLine(QPointF(plot.left(), origin.y()), QPointF(plot.right(), origin.y()));
    painter.drawLine(QPointF(origin.x(), plot.top()), QPointF(origin.x(), plot.bottom()));

    const QString iTitle = QStringLiteral("I [V]");
    painter.drawText(QPointF(plot.right() - metrics.horizontalAdvance(iTitle),
                             plot.bottom() + 2.0 * metrics.height() + 2.0), iTitle);
    painter.drawText(QPointF(plot.left() + 4.0, plot.top() - 4.0), QStringLiteral("Q [V]"));
}

// The transmitted symbols joined in order: a DPSK phase walks round its
// circle, a QAM sequence jumps from point to point.
void ConstellationView::PaintPath(QPainter& painter, const ConstellationScale& scale) const
{
    const auto& sent = m_constellation.sent;
    if (sent.size() < 2)
        return;
    QPainterPath path;
    for (std::size_t k = 0; k < sent.size(); ++k) {
        // Entries of sent must be valid indexes into points, as ConstellationOf builds them.
        const ConstellationPoint& p = m_constellation.points[sent[k]];
        const QPointF at = scale.ToPixel(p.inPhase, p.quadrature);
        if (k == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    painter.setPen(QPen(kPath, 1.5));
    // drawPath also fills with the current brush, which would turn the open line into a filled
    // shape.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Pixels free for a list of numbers beside point k, to its right
// (direction +1) or left (-1): up to the plot's edge, or half way to the
// next point on about its height, whose own list may come this way.
double ConstellationView::TextRoom(const ConstellationScale& scale, std::size_t k, int direction) const
{
    const QRectF plot = scale.Plot();
    const auto& points = m_constellation.points;
    const QPointF at = scale.ToPixel(points[k].inPhase, points[k].quadrature);
    double room = direction > 0 ? plot.right() - at.x() : at.x() - plot.left();
    const double line = QFontMetricsF(font()).height();
    for (std::size_t other = 0; other < points.size(); ++other) {
        const QPointF there = scale.ToPixel(points[other].inPhase, points[other].quadrature);
        const double ahead = (there.x() - at.x()) * direction;
        // Points straight above or below have ahead 0 and do not count. A neighbour 100 pixels
        // away at the same height leaves 50 for each of the two, 41 after the deduction below.
        if (other != k && ahead > 0.0 && std::abs(there.y() - at.y()) < 1.5 * line)
            room = std::min(room, ahead / 2.0);
    }
    // Takes off the 7 pixels between point and text and 2 more; a point close to the edge gets 0,
    // not a negative width.
    return std::max(0.0, room - 9.0);
}

// A point's label and numbers go to its right, or to its left where the
// label would cross the plot's right edge or the numbers find more room
// there; a list of numbers longer than its room is cut with an ellipsis.
void ConstellationView::PaintPoints(QPainter& painter, const ConstellationScale& scale) const
{
    const QRectF plot = scale.Plot();
    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF metrics(font());
    const QFontMetricsF boldMetrics(bold);
    for (std::size_t k = 0; k < m_constellation.points.size(); ++k) {
        const ConstellationPoint& p = m_constellation.points[k];
        const QPointF at = scale.ToPixel(p.inPhase, p.quadrature);
        const double labelWidth = boldMetrics.horizontalAdvance(p.label);
        const QString allNumbers = SymbolNumbers(m_constellation.sent, k, kMaxNumbersShown);
        const double rightRoom = TextRoom(scale, k, +1);
        const double leftRoom = TextRoom(scale, k, -1);
        const bool labelFitsRight = at.x() + 7.0 + labelWidth <= plot.right();
        const bool numbersFitRight = metrics.horizontalAdvance(allNumbers) <= rightRoom;
        // With 41 pixels free on each side and numbers 60 wide, the tie goes right and the text is
        // elided to 41.
        const int direction = labelFitsRight && (numbersFitRight || rightRoom >= leftRoom) ? +1 : -1;
        // Text on the left ends 7 pixels before the point, so its own width is needed; label and
        // numbers pass different widths but share the side.
        const auto textX = [&](double width) { return direction > 0 ? at.x() + 7.0 : at.x() - 7.0 - width; };
        // A second cut: SymbolNumbers limits the count, this limits the pixels.
        const QString numbers = metrics.elidedText(allNumbers, Qt::ElideRight, direction > 0 ? rightRoom : leftRoom);
        const bool sent = std::find(m_constellation.sent.begin(), m_constellation.sent.end(), k)
                          != m_constellation.sent.end();
        painter.setPen(QPen(sent ? kSent : kIdle, 1.5));
        painter.setBrush(sent ? QBrush(kSent) : QBrush(Qt::white));
        const double radius = sent ? 5.0 : 4.0;
        painter.drawEllipse(at, radius, radius);

        painter.setFont(bold);
        painter.setPen(sent ? Qt::black : kIdle);
        painter.drawText(QPointF(textX(labelWidth), at.y() - 5.0), p.label);
        // The numbers were measured with the regular font, so it must be back before they are
        // drawn.
        painter.setFont(font());
        if (sent) {
            painter.setPen(kSent);
            painter.drawText(QPointF(textX(metrics.horizontalAdvance(numbers)), at.y() + metrics.ascent() + 2.0),
                             numbers);
        }
    }
}

} // namespace constellation
