// What the main window's panes add to a scope's front pass: the y axis's
// title and the values of the bits.
#include "brevant/CEditScope.h"

#include <QPainter>

namespace {

constexpr double kTickLength = ScopeScale::kTickLength;
// Room kept between the title and a y label beside it.
constexpr double kTitleGap = 3.0;

} // namespace

void CEditScope::PaintYTitle(QPainter& painter, const ScopeLayout& layout, LabelTexts& labels) const
{
    if (m_yTitle.isEmpty() || !Scale().InSeconds())
        return;
    // Top left, on the line of a label at the plot's top edge: left out
    // where a y label already takes that place.
    const ScopeMapping& map = layout.mapping;
    const QRectF& plot = map.Plot();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QStaticText& text = labels.Text(painter, m_yTitle);
    const QRectF title(QPointF(plot.left() - layout.labelRoom - kTickLength, plot.top() - metrics.height() / 2.0),
                       text.size());
    const double right = plot.left() - kTickLength - 2.0;
    for (const auto& [y, text] : Scale().YLabels(layout)) {
        const double width = metrics.horizontalAdvance(text);
        const QRectF label(QPointF(right - width - kTitleGap, map.YToPixel(y) - metrics.height() / 2.0),
                           QSizeF(width, metrics.height()));
        if (label.intersects(title))
            return;
    }
    painter.drawStaticText(title.topLeft(), text);
}

void CEditScope::PaintBitValues(QPainter& painter, const ScopeLayout& layout, const BitMarkLayout& marks,
                                LabelTexts& labels) const
{
    if (marks.labels.empty())
        return;
    // Halfway up the data: inside a bit of a pulse train the trace is at
    // one of its two levels, so the middle is free.
    const ScopeMapping& map = layout.mapping;
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double top = map.YToPixel((m_extent.minY + m_extent.maxY) / 2.0) - metrics.height() / 2.0;
    painter.setPen(QColor::fromRgba(ScopePalette::BitValue));
    for (const BitMarkLayout::Label& label : marks.labels) {
        const QStaticText& text = labels.Text(painter, QString(label.value));
        painter.drawStaticText(QPointF(label.centre - text.size().width() / 2.0, top), text);
    }
}
