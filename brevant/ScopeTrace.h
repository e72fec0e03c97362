#pragma once

#include "brevant/ScopeScale.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRect>

#include <optional>
#include <vector>

// The geometry of a trace in painter coordinates, built from the points a
// pane holds through its mapping; the pane only draws what it is given.
//
// Only the points in the mapping's x window are used, with one neighbour
// beyond each end (the window is part of the signal when the time axis is
// zoomed; the pane clips to the plot), when their x rises; all of them
// otherwise. A point with a non-finite x or y is skipped and breaks the
// trace into runs. Coordinates are clamped to a pixel beyond the plot in y
// and a plot's width beyond it in x, so no value can send a coordinate to
// the rasteriser unbounded.
//
// A run with at least one sample per pixel column (no two consecutive
// samples more than one column apart) becomes one span per column, from the
// lowest to the highest value drawn in it, as audio editors draw waveforms:
// it looks like the line and costs one rectangle per column. Each span also
// reaches the last value of the column before it, so a steep edge shows no
// gap. Sparser runs stay antialiased lines (sample-and-hold steps in
// PlaySteps) with a dot on each sample when they are 8 pixels or more apart.
// Stems rise from the zero line; dense stems become spans from zero.

class QPainter;

struct TraceShape {
    std::vector<QRect> spans;        // dense runs: one min-to-max box per column
    std::vector<QPolygonF> lines;    // sparse runs, each an antialiased polyline
    std::vector<QLineF> stems;       // sparse stems from the zero line; the value at p2()
    std::vector<QPointF> dots;       // marked samples, stem heads, lone points
    double dotRadius = 0.0;
};

// `unit` is painter units per screen pixel (1 on screens, dots per inch
// over 96 on printers): a column is `unit` wide and a span at least `unit`
// tall, as thick as the pen of a line; spans have whole coordinates, so
// that they fill whole device pixels.
// TraceDetail::Exact keeps every sample in lines and stems, with no column
// spans: for pictures and prints, which are looked at closer than the
// screen's pixels (vector files, paper, double-size images).
enum class TraceDetail { Columns, Exact };
TraceShape BuildTrace(const std::vector<QPointF>& points, int playMode, const ScopeMapping& mapping, double unit,
                      TraceDetail detail = TraceDetail::Columns);
// The detail a painter needs: Columns on the screen's own pixel grid, Exact
// anywhere finer.
TraceDetail DetailFor(const QPainter& painter);

// The trace of an on-screen pane, built once per change of what it is
// drawn from and kept between repaints.
//
// Rule: the shape stays valid while its key is unchanged: the version of
// the pane's points and settings (the pane counts every setter and every
// PlaySignal), the mapping (plot rectangle and both value windows) and the
// unit. Shape() compares the key and rebuilds on any difference; that
// comparison is the cache's one invalidation path.
class TraceCache {
public:
    const TraceShape& Shape(const std::vector<QPointF>& points, int playMode, unsigned version,
                            const ScopeMapping& mapping, double unit);

private:
    struct Key {
        unsigned version = 0;
        ScopeMapping mapping;
        double unit = 1.0;
        bool operator==(const Key& other) const = default;
    };

    std::optional<Key> m_key;
    TraceShape m_shape;
};
