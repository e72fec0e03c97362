#pragma once

#include "brevant/ScopeRange.h"

#include <QPointF>
#include <QRectF>

// The one mapping between values and pixels of a pane, shared by the
// screen, the printer and test images. x grows to the right from range x.lo
// at the plot's left edge; y grows upwards from range y.lo at its bottom
// edge. Pixel coordinates are those of the paint device.
class ScopeMapping {
public:
    ScopeMapping(const QRectF& plot, const ValueRange& x, const ValueRange& y);

    const QRectF& Plot() const { return m_plot; }
    const ValueRange& X() const { return m_x; }
    const ValueRange& Y() const { return m_y; }

    double XToPixel(double x) const;
    double YToPixel(double y) const;
    QPointF ToPixel(const QPointF& value) const { return { XToPixel(value.x()), YToPixel(value.y()) }; }
    double PixelToX(double px) const;
    double PixelToY(double py) const;

    // Pixels per unit, for spacing labels and stems.
    double XScale() const { return m_plot.width() / m_x.Span(); }
    double YScale() const { return m_plot.height() / m_y.Span(); }

private:
    QRectF m_plot;
    ValueRange m_x;
    ValueRange m_y;
};
