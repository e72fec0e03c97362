#include "brevant/ScopeTrace.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSampleMarkSpacing = 8.0; // mark samples spread wider than this
constexpr double kSampleDot = 1.6;

// floor() without the library call, for the coordinates of a plot (well
// inside the range of long long).
double Floor(double v)
{
    const double truncated = static_cast<double>(static_cast<long long>(v));
    return truncated > v ? truncated - 1.0 : truncated;
}

bool IsFinitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Maps values to pixels no further than a pixel beyond the plot.
class ClampedPixels {
public:
    explicit ClampedPixels(const ScopeMapping& mapping)
        : m_mapping(mapping)
        , m_bounds(mapping.Plot().adjusted(-1.0, -1.0, 1.0, 1.0))
    {
    }

    QPointF operator()(const QPointF& value) const
    {
        const QPointF p = m_mapping.ToPixel(value);
        return { std::clamp(p.x(), m_bounds.left(), m_bounds.right()),
                 std::clamp(p.y(), m_bounds.top(), m_bounds.bottom()) };
    }

private:
    const ScopeMapping& m_mapping;
    QRectF m_bounds;
};

// The finite points in pixels, one polygon per run between non-finite ones.
std::vector<QPolygonF> PixelRuns(const std::vector<QPointF>& points, const ScopeMapping& mapping)
{
    const ClampedPixels pixel(mapping);
    std::vector<QPolygonF> runs(1);
    runs.back().reserve(static_cast<qsizetype>(points.size()));
    for (const QPointF& p : points) {
        if (IsFinitePoint(p))
            runs.back().append(pixel(p));
        else if (!runs.back().isEmpty())
            runs.emplace_back();
    }
    if (runs.back().isEmpty())
        runs.pop_back();
    return runs;
}

// The box of cells [column, column + 1) x [top, bottom) of `unit` each,
// on whole painter coordinates.
QRect Cell(double column, double top, double bottom, double unit)
{
    const auto at = [unit](double cells) { return static_cast<int>(Floor(cells * unit + 0.5)); };
    return QRect(QPoint(at(column), at(top)), QPoint(at(column + 1.0) - 1, at(bottom) - 1));
}

// One box per column from the lowest to the highest y in it, reaching the
// last y of the column before (`joined`) or the zero line (`zeroY`, stems),
// snapped outwards to whole cells so a flat stretch is one cell tall.
// Only for a run with at least one sample per column: at a sample more than
// one column after the one before (or before it) the spans added are taken
// back and the answer is false.
bool AddSpans(std::vector<QRect>& spans, const QPolygonF& run, double unit, bool joined, const double* zeroY)
{
    const double perUnit = 1.0 / unit;
    const std::size_t first = spans.size();
    qsizetype i = 0;
    double column = Floor(run[0].x() * perUnit);
    while (i < run.size()) {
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
        double next = column;
        for (; j < run.size() && (next = Floor(run[j].x() * perUnit)) == column; ++j)
            reach(run[j].y());
        spans.push_back(Cell(column, Floor(lo * perUnit), Floor(hi * perUnit) + 1.0, unit));
        if (j < run.size() && next != column + 1.0) {
            spans.resize(first);
            return false;
        }
        column = next;
        i = j;
    }
    return true;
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
    if (AddSpans(shape.spans, run, unit, true, nullptr))
        return;
    shape.lines.push_back(steps ? Steps(run) : run);
    const double spacing = std::fabs(run.back().x() - run.front().x()) / static_cast<double>(run.size() - 1);
    if (!steps && spacing >= kSampleMarkSpacing * unit)
        shape.dots.insert(shape.dots.end(), run.begin(), run.end());
}

void AddStems(TraceShape& shape, const std::vector<QPointF>& points, const ScopeMapping& mapping, double unit)
{
    const ClampedPixels pixel(mapping);
    QPolygonF heads;
    for (const QPointF& p : points) {
        if (IsFinitePoint(p))
            heads << pixel(p);
    }
    const double zeroY = pixel(QPointF(mapping.X().lo, 0.0)).y();
    if (heads.size() > 1 && AddSpans(shape.spans, heads, unit, false, &zeroY))
        return;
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

const TraceShape& TraceCache::Shape(const std::vector<QPointF>& points, int playMode, unsigned version,
                                    const ScopeMapping& mapping, double unit)
{
    Key key { version, mapping, unit };
    if (!m_key || !(*m_key == key)) {
        m_shape = BuildTrace(points, playMode, mapping, unit);
        m_key = std::move(key);
    }
    return m_shape;
}
