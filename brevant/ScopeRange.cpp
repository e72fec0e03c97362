/*
 * Reduces a trace to the extent of its finite points and fits the x and y value windows of a pane
 * around that extent, zero and the requested full scale. DataExtent::Of() runs first and its
 * result feeds both fits, which keep no state between calls. Each fit ends in Sanitised(), so the
 * window it returns is finite with lo below hi.
 */
#include "brevant/ScopeRange.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEdgeGap = 0.02;   // least gap between data and the far edge
constexpr double kAnchorGap = 0.05; // gap between zero and the near edge, per span
constexpr double kFallbackPad = 1.1;

bool IsUsableScale(double scale)
{
    return std::isfinite(scale) && scale > 0.0;
}

// A range must be finite and non-empty before it reaches the mapping.
ValueRange Sanitised(ValueRange range)
{
    if (!std::isfinite(range.lo) || !std::isfinite(range.hi) || !std::isfinite(range.Span())
        || range.Span() <= 0.0)
        return ValueRange { -1.0, 1.0 };
    return range;
}

} // namespace

DataExtent DataExtent::Of(const std::vector<QPointF>& points)
{
    DataExtent extent;
    for (const QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            continue;
        // The first finite point sets all four bounds; starting from the default zeros would
        // stretch points at x = 3 to 5 down to 0.
        if (extent.finiteCount == 0) {
            extent.minX = extent.maxX = p.x();
            extent.minY = extent.maxY = p.y();
        } else {
            extent.minX = std::min(extent.minX, p.x());
            extent.maxX = std::max(extent.maxX, p.x());
            extent.minY = std::min(extent.minY, p.y());
            extent.maxY = std::max(extent.maxY, p.y());
        }
        ++extent.finiteCount;
    }
    return extent;
}

ValueRange FitXRange(const ScopeSettings& settings, const DataExtent& data)
{
    const bool hasData = data.finiteCount > 0;
    double scale = settings.xFullScale;
    if (!IsUsableScale(scale))
        scale = hasData && data.maxX > 0.0 ? data.maxX * kFallbackPad : 1.0;

    ValueRange range { 0.0, scale };
    if (!hasData)
        return Sanitised(range);
    range.lo = std::min(range.lo, data.minX);
    range.hi = std::max(range.hi, data.maxX);

    if (settings.playMode == ScopeCode::PlayStems) {
        // Room is half the mean spacing: stems at 0, 1, 2, 3 and 4 give 0.5, so a full scale of 4
        // shows -0.5 to 4.5.
        double room = data.finiteCount > 1 ? (data.maxX - data.minX) / (data.finiteCount - 1) / 2.0 : 0.0;
        // A single stem, or stems that share one x, have no spacing and take 5 % of the span.
        if (!(room > 0.0))
            room = range.Span() * 0.05;
        range.lo = std::min(range.lo, data.minX - room);
        range.hi = std::max(range.hi, data.maxX + room);
    }
    return Sanitised(range);
}

ValueRange FitYRange(const ScopeSettings& settings, const DataExtent& data)
{
    const double lo = data.finiteCount > 0 ? std::min(0.0, data.minY) : 0.0;
    const double hi = data.finiteCount > 0 ? std::max(0.0, data.maxY) : 0.0;
    const double extent = hi - lo;

    double scale = settings.yFullScale;
    if (!IsUsableScale(scale))
        scale = extent > 0.0 ? extent * kFallbackPad : 2.0;
    if (!(extent > 0.0))
        return Sanitised(ValueRange { -scale / 2.0, scale / 2.0 });

    const bool twoSigned = lo < 0.0 && hi > 0.0;
    if (settings.yType != ScopeCode::YFromZero && twoSigned) {
        const double reach = std::max(-lo, hi);
        // Data from -1 to 3 with full scale 2 has extent 4 and reach 3, so half is 3 + 0.08 and
        // the window is -3.08 to 3.08.
        const double half = std::max(scale / 2.0, reach + extent * kEdgeGap);
        return Sanitised(ValueRange { -half, half });
    }
    // Anchored: a small gap below the lowest of data and zero, the rest of
    // the span above; negative-only data hangs from the top the same way.
    const double span = std::max(scale, extent / (1.0 - kAnchorGap - kEdgeGap));
    const double gap = span * kAnchorGap;
    if (hi == 0.0 && settings.yType != ScopeCode::YFromZero)
        return Sanitised(ValueRange { hi + gap - span, hi + gap });
    return Sanitised(ValueRange { lo - gap, lo - gap + span });
}
