#include "brevant/ScopeTrace.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsFinitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QPointF ClampedPixel(const ScopeMapping& mapping, const QPointF& value)
{
    const QRectF bounds = mapping.Plot().adjusted(-1.0, -1.0, 1.0, 1.0);
    const QPointF p = mapping.ToPixel(value);
    return { std::clamp(p.x(), bounds.left(), bounds.right()),
             std::clamp(p.y(), bounds.top(), bounds.bottom()) };
}

// Splits at non-finite points and hands each finite point with its
// successor (or nullptr for the last of a run) to `addPoint`.
template <typename AddPoint>
TraceRuns BuildRuns(const std::vector<QPointF>& points, AddPoint addPoint)
{
    TraceRuns runs;
    QPolygonF current;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!IsFinitePoint(points[i])) {
            if (!current.isEmpty())
                runs.push_back(std::move(current));
            current = QPolygonF();
            continue;
        }
        const bool hasNext = i + 1 < points.size() && IsFinitePoint(points[i + 1]);
        addPoint(current, points[i], hasNext ? &points[i + 1] : nullptr);
    }
    if (!current.isEmpty())
        runs.push_back(std::move(current));
    return runs;
}

bool GoesForward(const QPolygonF& run)
{
    for (qsizetype i = 1; i < run.size(); ++i) {
        if (run[i].x() < run[i - 1].x())
            return false;
    }
    return true;
}

} // namespace

TraceRuns BuildLineTrace(const ScopeMapping& mapping, const std::vector<QPointF>& points)
{
    return BuildRuns(points, [&](QPolygonF& run, const QPointF& p, const QPointF*) {
        run << ClampedPixel(mapping, p);
    });
}

TraceRuns BuildStepTrace(const ScopeMapping& mapping, const std::vector<QPointF>& points)
{
    return BuildRuns(points, [&](QPolygonF& run, const QPointF& p, const QPointF* next) {
        run << ClampedPixel(mapping, p);
        if (next)
            run << ClampedPixel(mapping, QPointF(next->x(), p.y()));
    });
}

std::vector<QLineF> BuildStems(const ScopeMapping& mapping, const std::vector<QPointF>& points)
{
    std::vector<QLineF> stems;
    stems.reserve(points.size());
    for (const QPointF& p : points) {
        if (IsFinitePoint(p))
            stems.emplace_back(ClampedPixel(mapping, QPointF(p.x(), 0.0)), ClampedPixel(mapping, p));
    }
    return stems;
}

QPolygonF DecimateByColumn(const QPolygonF& run)
{
    if (run.size() < 3 || !GoesForward(run))
        return run;
    QPolygonF out;
    out.reserve(run.size());
    qsizetype i = 0;
    while (i < run.size()) {
        const double column = std::floor(run[i].x());
        qsizetype lowest = i;
        qsizetype highest = i;
        qsizetype j = i + 1;
        for (; j < run.size() && std::floor(run[j].x()) == column; ++j) {
            // Device y grows downwards, but either extreme is kept, so the
            // names only say which index comes first.
            if (run[j].y() < run[lowest].y())
                lowest = j;
            if (run[j].y() > run[highest].y())
                highest = j;
        }
        const double x = column + 0.5;
        const qsizetype firstExtreme = std::min(lowest, highest);
        const qsizetype secondExtreme = std::max(lowest, highest);
        out << QPointF(x, run[firstExtreme].y());
        if (secondExtreme != firstExtreme)
            out << QPointF(x, run[secondExtreme].y());
        i = j;
    }
    return out;
}

void DecimateDenseRuns(TraceRuns& runs, double plotWidth)
{
    for (QPolygonF& run : runs) {
        if (static_cast<double>(run.size()) > plotWidth)
            run = DecimateByColumn(run);
    }
}
