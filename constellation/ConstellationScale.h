#pragma once
// The mapping from volts to pixels of the constellation plot: one square,
// the same number of volts per pixel on both axes (so that a circle of
// phasors stays round), centred on 0 V, with room around it for the tick
// labels, the axis titles and the caption line. Pure arithmetic, shared by
// the screen and any picture drawn from the widget.

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <vector>

namespace constellation {

// A step of 1, 2 or 5 times a power of ten, the smallest with which at most
// `maxTicks` ticks cover (0, span]; span > 0.
double NiceStep(double span, int maxTicks);

struct Margins {
    double left, top, right, bottom;  // pixels
};

class ConstellationScale {
public:
    // The largest square that fits in `size` inside `margins`, showing
    // `reach` volts (the largest |I| or |Q| of the points, 0 for none) with
    // half of it to spare for the labels beside the outer points.
    ConstellationScale(QSize size, const Margins& margins, double reach);

    QRectF Plot() const { return m_plot; }
    double FullScale() const { return m_fullScale; }  // volts from 0 to each edge
    double TickStep() const { return m_tickStep; }
    // Tick values in volts, from -FullScale to FullScale, 0 included.
    std::vector<double> Ticks() const;

    QPointF ToPixel(double inPhase, double quadrature) const;

private:
    QRectF m_plot;
    double m_fullScale;
    double m_tickStep;
};

} // namespace constellation
