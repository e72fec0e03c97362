#pragma once

#include "brevant/ScopeSettings.h"

#include <QPointF>

#include <vector>

// A closed interval of values on one axis; lo < hi for every fitted range.
struct ValueRange {
    double lo = 0.0;
    double hi = 1.0;
    double Span() const { return hi - lo; }
    bool Contains(double v) const { return v >= lo && v <= hi; }
};

// What the finite points of a trace cover. Points with a non-finite x or y
// are left out, as the painter skips them.
struct DataExtent {
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    int finiteCount = 0;

    static DataExtent Of(const std::vector<QPointF>& points);
};

// The value windows of a pane: every finite point and the zero line lie
// inside them, whatever scale the caller gave.
//
// X: the full scale is the span from x = 0, widened to take in points below
// 0 or beyond it. Stems get half their spacing as room at both ends, so the
// first and last stem stay off the frame.
//
// Y: the full scale is the height to show. With the data's extent taken
// together with zero as [lo, hi]: data of both signs is centred on zero
// (YAuto); one-signed data is anchored at zero, which sits 5 % of the span
// inside the near edge (the bottom for data >= 0, the top for data <= 0),
// the rest of the span lying on the data's side. YFromZero always anchors
// at the bottom, below lo. The data keeps a gap of at least 2 % from the
// far edges; a full scale too small for that is widened.
//
// A full scale that is not a positive finite number falls back to the
// data's extent plus a tenth (or 2 when there is no extent).
ValueRange FitXRange(const ScopeSettings& settings, const DataExtent& data);
ValueRange FitYRange(const ScopeSettings& settings, const DataExtent& data);
