#include "brevant/ScopeTrace.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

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

// Maps values to pixels no further than a pixel beyond the plot in y, and
// a plot's width beyond it in x: far enough for the line to a sample just
// outside a zoomed range to keep its slope up to the plot's edge.
class ClampedPixels {
public:
    explicit ClampedPixels(const ScopeMapping& mapping)
        : m_mapping(mapping)
        , m_bounds(mapping.Plot().adjusted(-mapping.Plot().width(), -1.0, mapping.Plot().width(), 1.0))
    {
    }

    double X(double x) const { return std::clamp(m_mapping.XToPixel(x), m_bounds.left(), m_bounds.right()); }
    double Y(double y) const { return std::clamp(m_mapping.YToPixel(y), m_bounds.top(), m_bounds.bottom()); }
    QPointF operator()(const QPointF& value) const { return { X(value.x()), Y(value.y()) }; }

private:
    const ScopeMapping& m_mapping;
    QRectF m_bounds;
};

using Points = std::span<const QPointF>;

// The points that fall in `window`, with one more beyond each end, so that
// the line runs on to the plot's edges; all of them when x does not rise.
Points VisibleSlice(const std::vector<QPointF>& points, const ValueRange& window)
{
    const Points all(points);
    const auto byX = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
    if (!std::is_sorted(all.begin(), all.end(), byX))
        return all;
    auto first = std::lower_bound(all.begin(), all.end(), QPointF(window.lo, 0.0), byX);
    auto last = std::upper_bound(first, all.end(), QPointF(window.hi, 0.0), byX);
    if (first != all.begin())
        --first;
    if (last != all.end())
        ++last;
    return all.subspan(static_cast<std::size_t>(first - all.begin()), static_cast<std::size_t>(last - first));
}

// The runs of finite points between non-finite ones.
std::vector<Points> FiniteRuns(Points points)
{
    std::vector<Points> runs;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= points.size(); ++i) {
        if (i < points.size() && IsFinitePoint(points[i]))
            continue;
        if (i > begin)
            runs.push_back(points.subspan(begin, i - begin));
        begin = i + 1;
    }
    return runs;
}

// The box of cells [column, column + 1) x [top, bottom) of `unit` each,
// on whole painter coordinates.
QRect Cell(double column, double top, double bottom, double unit)
{
    if (unit == 1.0)
        return QRect(static_cast<int>(column), static_cast<int>(top), 1, static_cast<int>(bottom - top));
    const auto at = [unit](double cells) { return static_cast<int>(Floor(cells * unit + 0.5)); };
    return QRect(QPoint(at(column), at(top)), QPoint(at(column + 1.0) - 1, at(bottom) - 1));
}

// One box per column from the lowest to the highest y in it, reaching the
// last y of the column before (`joined`) or the zero line (`zeroY`, stems),
// snapped outwards to whole cells so a flat stretch is one cell tall.
// Only for a run with at least one sample per column: at a sample more than
// one column after the one before (or before it) the spans added are taken
// back and the answer is false. The samples are mapped on the way, since
// most traces of a pane are dense and need no pixel list.
bool AddSpans(std::vector<QRect>& spans, Points run, const ClampedPixels& pixel, double unit, bool joined,
              const double* zeroY)
{
    const double perUnit = 1.0 / unit;
    const std::size_t first = spans.size();
    double column = Floor(pixel.X(run[0].x()) * perUnit);
    double last = pixel.Y(run[0].y());
    double lo = last, hi = last;
    const auto reach = [&](double y) {
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    };
    if (zeroY)
        reach(*zeroY);
    for (std::size_t i = 1; i < run.size(); ++i) {
        const double next = Floor(pixel.X(run[i].x()) * perUnit);
        const double y = pixel.Y(run[i].y());
        if (next != column) {
            if (next != column + 1.0) {
                spans.resize(first);
                return false;
            }
            spans.push_back(Cell(column, Floor(lo * perUnit), Floor(hi * perUnit) + 1.0, unit));
            column = next;
            lo = hi = joined ? last : y;
            if (zeroY)
                reach(*zeroY);
        }
        reach(y);
        last = y;
    }
    spans.push_back(Cell(column, Floor(lo * perUnit), Floor(hi * perUnit) + 1.0, unit));
    return true;
}

// The run through its pixels; sample and hold (`steps`) holds each value
// up to the next sample's x.
QPolygonF Polyline(Points run, const ClampedPixels& pixel, bool steps)
{
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(steps ? run.size() * 2 : run.size()));
    for (std::size_t i = 0; i < run.size(); ++i) {
        line << pixel(run[i]);
        if (steps && i + 1 < run.size())
            line << QPointF(pixel.X(run[i + 1].x()), pixel.Y(run[i].y()));
    }
    return line;
}

void AddRun(TraceShape& shape, Points run, const ClampedPixels& pixel, bool steps, double unit, bool columns)
{
    if (run.size() == 1) {
        shape.dots.push_back(pixel(run.front()));
        return;
    }
    if (columns && AddSpans(shape.spans, run, pixel, unit, true, nullptr))
        return;
    shape.lines.push_back(Polyline(run, pixel, steps));
    const QPolygonF& line = shape.lines.back();
    const double spacing = std::fabs(line.back().x() - line.front().x()) / static_cast<double>(run.size() - 1);
    if (!steps && spacing >= kSampleMarkSpacing * unit)
        shape.dots.insert(shape.dots.end(), line.begin(), line.end());
}

void AddStems(TraceShape& shape, const std::vector<QPointF>& points, const ScopeMapping& mapping, double unit,
              bool columns)
{
    const ClampedPixels pixel(mapping);
    std::vector<QPointF> finite;
    std::copy_if(points.begin(), points.end(), std::back_inserter(finite), IsFinitePoint);
    const double zeroY = pixel.Y(0.0);
    if (columns && finite.size() > 1 && AddSpans(shape.spans, finite, pixel, unit, false, &zeroY))
        return;
    for (const QPointF& value : finite) {
        const QPointF head = pixel(value);
        shape.stems.emplace_back(QPointF(head.x(), zeroY), head);
        shape.dots.push_back(head);
    }
    const double spacing = finite.size() > 1 ? mapping.Plot().width() / static_cast<double>(finite.size()) : 9.0;
    shape.dotRadius = std::clamp(spacing / 3.0, 1.5, 3.0) * unit;
}

} // namespace

TraceShape BuildTrace(const std::vector<QPointF>& points, int playMode, const ScopeMapping& mapping, double unit,
                      TraceDetail detail)
{
    TraceShape shape;
    shape.dotRadius = kSampleDot * unit;
    const bool columns = detail == TraceDetail::Columns;
    if (playMode == ScopeCode::PlayStems) {
        AddStems(shape, points, mapping, unit, columns);
        return shape;
    }
    const ClampedPixels pixel(mapping);
    for (const Points run : FiniteRuns(VisibleSlice(points, mapping.X())))
        AddRun(shape, run, pixel, playMode == ScopeCode::PlaySteps, unit, columns);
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

// Column spans look like the line only on the screen's own pixel grid: a
// vector device (PDF, SVG, printer, recorded picture) or a raster finer than
// the screen's pixels (a double-size image, a high-density screen) gets the
// exact line.
TraceDetail DetailFor(const QPainter& painter)
{
    switch (painter.paintEngine()->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::SVG:
    case QPaintEngine::Picture:
        return TraceDetail::Exact;
    default:
        break;
    }
    const QTransform device = painter.deviceTransform();
    return std::hypot(device.m11(), device.m12()) > 1.0 + 1e-9 ? TraceDetail::Exact : TraceDetail::Columns;
}
