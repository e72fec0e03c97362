#pragma once

#include <QPointF>

#include <optional>
#include <span>

// Values read off a trace at a time, as the pane draws it: between two
// samples of a line the value on the straight line joining them, on a
// sample-and-hold trace the level held since the last sample at or before
// the time. The points must be in increasing x, as the engine writes them.
//
// No value (nullopt) before the first sample, after the last one (a held
// level ends at the last sample), or where a neighbouring sample is not
// finite (the trace has a gap there).
std::optional<double> TraceValueAt(std::span<const QPointF> points, double x, bool sampleAndHold);

