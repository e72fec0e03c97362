/*
 * Reads a trace's value at a given x by binary search for the sample at or before it, then returns
 * that sample's level or interpolates to the next one.
 */
#include "brevant/ScopeReadout.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsFinite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The first point whose x is above `x`.
std::size_t UpperBound(std::span<const QPointF> points, double x)
{
    const auto it = std::upper_bound(points.begin(), points.end(), x,
                                     [](double value, const QPointF& p) { return value < p.x(); });
    return static_cast<std::size_t>(it - points.begin());
}

} // namespace

std::optional<double> TraceValueAt(std::span<const QPointF> points, double x, bool sampleAndHold)
{
    if (points.empty() || !std::isfinite(x) || x < points.front().x() || x > points.back().x())
        return std::nullopt;
    const std::size_t after = UpperBound(points, x);
    if (after == 0)
        return std::nullopt;
    const QPointF& left = points[after - 1];
    if (!IsFinite(left))
        return std::nullopt;
    // An exact hit needs no right neighbour, so the last sample still has a value.
    if (left.x() == x || sampleAndHold)
        return left.y();
    if (after == points.size() || !IsFinite(points[after]))
        return std::nullopt;
    const QPointF& right = points[after];
    // The search puts right.x() above x, so the divisor is positive: from (0, 0) to (2, 4), x =
    // 0.5 gives fraction 0.25 and value 1.
    const double fraction = (x - left.x()) / (right.x() - left.x());
    return left.y() + fraction * (right.y() - left.y());
}
