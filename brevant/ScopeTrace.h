#pragma once

#include "brevant/ScopeMapping.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>

#include <vector>

// The geometry of a trace in device pixels, built from the points a pane
// holds through its mapping. Pure functions: the painter only draws what
// they return, and tests read it directly.
//
// A point with a non-finite x or y is skipped and breaks the line, so a
// trace is a list of runs. Coordinates are clamped to a pixel beyond the
// plot, so no value can send a coordinate to the rasteriser unbounded.

using TraceRuns = std::vector<QPolygonF>;

// Straight segments from point to point.
TraceRuns BuildLineTrace(const ScopeMapping& mapping, const std::vector<QPointF>& points);

// Sample and hold: each value is held up to the next point's x, then the
// trace jumps. The last point ends the trace.
TraceRuns BuildStepTrace(const ScopeMapping& mapping, const std::vector<QPointF>& points);

// One stem per finite point, from the zero line to the value; the dot sits
// at p2().
std::vector<QLineF> BuildStems(const ScopeMapping& mapping, const std::vector<QPointF>& points);

// Min/max per pixel column: consecutive vertices falling in one device
// column collapse to the lowest and the highest of them, in the order they
// came, at the column's centre. Extremes survive, so a one-sample spike
// still reaches its height. A run whose x goes backwards is returned as it
// is (columns would no longer be contiguous).
QPolygonF DecimateByColumn(const QPolygonF& run);

// Decimates every run that holds more vertices than the plot has columns.
void DecimateDenseRuns(TraceRuns& runs, double plotWidth);
