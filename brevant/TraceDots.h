#pragma once

#include <QColor>
#include <QPointF>

#include <vector>

class QPainter;

// The sample marks of a sparse trace. On a raster device (screen, image)
// each mark is a small antialiased picture drawn once and copied to every
// sample, at the nearest quarter pixel: a hundred marks cost what ten
// ellipses would. On other devices (printers, PDF, SVG) they stay
// ellipses, so that handouts keep vector marks.
//
// The pictures are one cache for the program, rebuilt when the radius, the
// pen width, the colour or the device pixel ratio asked for differs from
// the last; that comparison is its one invalidation path.
void DrawSampleDots(QPainter& painter, const std::vector<QPointF>& centres, double radius, double penWidth,
                    const QColor& colour);
