#include "brevant/ScopeTrace.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSampleMarkSpacing = 8.0; // mark samples spread wider than this
constexpr double kSampleDot = 1.6;

bool IsFinitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QPointF ClampedPixel(const ScopeMapping& mapping, const QPointF& value)
{
    const QRectF bounds = mapping.Plot().adjusted(-1.0, -1.0, 1.0, 1.0);
    const QPointF p = mapping.ToPixel(value);
    return { std::clamp(p.x(), bounds.left(), bounds.right()), std::clamp(p.y(), bounds.top(), bounds.bottom()) };
}

// The finite points in pixels, one polygon per run between non-finite ones.
std::vector<QPolygonF> PixelRuns(const std::vector<QPointF>& points, const ScopeMapping& mapping)
{
    std::vector<QPolygonF> runs(1);
    for (const QPointF& p : points) {
        if (IsFinitePoint(p))
            runs.back() << ClampedPixel(mapping, p);
        else if (!runs.back().isEmpty())
            runs.emplace_back();
    }
    if (runs.back().isEmpty())
        runs.pop_back();
    return runs;
}

double Column(double x, double unit)
{
    return std::floor(x / unit);
}

// At least one sample per column: each sample in the column of the one
// before it or in the next.
bool IsDense(const QPolygonF& run, double unit)
{
    for (qsizetype i = 1; i < run.size(); ++i) {
        const double advance = Column(run[i].x(), unit) - Column(run[i - 1].x(), unit);
        if (advance < 0.0 || advance > 1.0)
            return false;
    }
    return run.size() > 1;
}

// One box per column from the lowest to the highest y in it, reaching the
// last y of the column before (`joined`) or the zero line (`zeroY`, stems),
// snapped outwards to whole units so a flat stretch is one unit tall.
void AddSpans(std::vector<QRectF>& spans, const QPolygonF& run, double unit, bool joined, const double* zeroY)
{
    spans.reserve(spans.size() + static_cast<std::size_t>(run.size()));
    qsizetype i = 0;
    while (i < run.size()) {
        const double column = Column(run[i].x(), unit);
        double lo = run[i].y(), hi = run[i].y();
        const auto reach = [&](double y) {
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        };
        if (joined && i > 0)
            reach(run[i - 1].y());
        if (zeroY)
            reach(*zeroY);
        qsizetype j = i + 1;
        for (; j < run.size() && Column(run[j].x(), unit) == column; ++j)
            reach(run[j].y());
        const double top = std::floor(lo / unit) * unit;
        const double bottom = (std::floor(hi / unit) + 1.0) * unit;
        spans.emplace_back(column * unit, top, unit, bottom - top);
        i = j;
    }
}

// Sample and hold: each value is held up to the next sample's x.
QPolygonF Steps(const QPolygonF& run)
{
    QPolygonF steps;
    steps.reserve(run.size() * 2);
    for (qsizetype i = 0; i < run.size(); ++i) {
        steps << run[i];
        if (i + 1 < run.size())
            steps << QPointF(run[i + 1].x(), run[i].y());
    }
    return steps;
}

void AddRun(TraceShape& shape, const QPolygonF& run, bool steps, double unit)
{
    if (run.size() == 1) {
        shape.dots.push_back(run.front());
        return;
    }
    if (IsDense(run, unit)) {
        AddSpans(shape.spans, run, unit, true, nullptr);
        return;
    }
    shape.lines.push_back(steps ? Steps(run) : run);
    const double spacing = std::fabs(run.back().x() - run.front().x()) / static_cast<double>(run.size() - 1);
    if (!steps && spacing >= kSampleMarkSpacing * unit)
        shape.dots.insert(shape.dots.end(), run.begin(), run.end());
}

void AddStems(TraceShape& shape, const std::vector<QPointF>& points, const ScopeMapping& mapping, double unit)
{
    QPolygonF heads;
    for (const QPointF& p : points) {
        if (IsFinitePoint(p))
            heads << ClampedPixel(mapping, p);
    }
    const double zeroY = ClampedPixel(mapping, QPointF(mapping.X().lo, 0.0)).y();
    if (IsDense(heads, unit)) {
        AddSpans(shape.spans, heads, unit, false, &zeroY);
        return;
    }
    for (const QPointF& head : heads)
        shape.stems.emplace_back(QPointF(head.x(), zeroY), head);
    shape.dots.assign(heads.begin(), heads.end());
    const double spacing = heads.size() > 1 ? mapping.Plot().width() / static_cast<double>(heads.size()) : 9.0;
    shape.dotRadius = std::clamp(spacing / 3.0, 1.5, 3.0) * unit;
}

} // namespace

TraceShape BuildTrace(const std::vector<QPointF>& points, int playMode, const ScopeMapping& mapping, double unit)
{
    TraceShape shape;
    shape.dotRadius = kSampleDot * unit;
    if (playMode == ScopeCode::PlayStems) {
        AddStems(shape, points, mapping, unit);
        return shape;
    }
    for (const QPolygonF& run : PixelRuns(points, mapping))
        AddRun(shape, run, playMode == ScopeCode::PlaySteps, unit);
    return shape;
}

const TraceShape& TraceCache::Shape(const std::vector<QPointF>& points, unsigned generation, int playMode,
                                    const ScopeMapping& mapping, double unit)
{
    Key key { generation, playMode, mapping, unit };
    if (!m_key || !(*m_key == key)) {
        m_shape = BuildTrace(points, playMode, mapping, unit);
        m_key = std::move(key);
    }
    return m_shape;
}
