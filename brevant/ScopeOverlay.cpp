/*
 * Paints the cursor lines and zoom band over a finished trace, and works out which pixels they
 * cover. Both jobs take their boxes from the same two helpers, so the area to repaint follows what
 * is drawn; OverlayRegion assumes a unit of 1, as on a screen.
 */
#include "brevant/ScopeOverlay.h"

#include <QColor>
#include <QPainter>

#include <cmath>

namespace {

bool SameRange(const std::optional<ValueRange>& a, const std::optional<ValueRange>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Both are present or both absent by now, so testing `a` alone is enough.
    return !a || (a->lo == b->lo && a->hi == b->hi);
}

// The one-unit column of the plot at value x, or an empty box outside it.
QRectF CursorColumn(const ScopeMapping& mapping, double x, double unit)
{
    const QRectF& plot = mapping.Plot();
    const double px = std::floor(mapping.XToPixel(x) / unit) * unit;
    // Written as a negated test so that a NaN position is left out too.
    if (!(px >= plot.left() && px <= plot.right()))
        return {};
    return { px, plot.top(), unit, plot.height() };
}

QRectF BandBox(const ScopeMapping& mapping, const ValueRange& band)
{
    const QRectF& plot = mapping.Plot();
    const double left = std::max(plot.left(), mapping.XToPixel(band.lo));
    const double right = std::min(plot.right(), mapping.XToPixel(band.hi));
    // A band wholly to one side of the plot ends up with right <= left after the clipping.
    if (!(right > left))
        return {};
    return { left, plot.top(), right - left, plot.height() };
}

} // namespace

bool ScopeOverlay::operator==(const ScopeOverlay& other) const
{
    return hover == other.hover && first == other.first && second == other.second && SameRange(band, other.band);
}

void PaintOverlay(QPainter& painter, const ScopeMapping& mapping, const ScopeOverlay& overlay, double unit)
{
    if (overlay.IsEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (overlay.band) {
        const QRectF box = BandBox(mapping, *overlay.band);
        if (!box.isEmpty())
            painter.fillRect(box, QColor::fromRgba(OverlayPalette::Band));
    }
    const auto line = [&](const std::optional<double>& x, QRgb colour) {
        if (!x)
            return;
        const QRectF column = CursorColumn(mapping, *x, unit);
        if (!column.isEmpty())
            painter.fillRect(column, QColor::fromRgba(colour));
    };
    // The order decides what stays visible: cursors lie over the band, and the hover cursor covers
    // a fixed one in the same column.
    line(overlay.first, OverlayPalette::First);
    line(overlay.second, OverlayPalette::Second);
    line(overlay.hover, OverlayPalette::Hover);
    painter.restore();
}

QRegion OverlayRegion(const ScopeMapping& mapping, const ScopeOverlay& overlay)
{
    QRegion region;
    const auto add = [&region](const QRectF& box) {
        // Rounds outwards to whole pixels: a band from 10.4 to 20.6 claims 10 to 21.
        if (!box.isEmpty())
            region += box.toAlignedRect();
    };
    for (const auto& x : { overlay.hover, overlay.first, overlay.second }) {
        if (x)
            add(CursorColumn(mapping, *x, 1.0));
    }
    if (overlay.band)
        add(BandBox(mapping, *overlay.band));
    return region;
}
