/*
 * Fits a square volt plot into a widget size and picks round tick values for it. The constructor
 * fixes the square, the full scale and the step; Ticks() and ToPixel() then only read them.
 */
#include "constellation/ConstellationScale.h"

#include <algorithm>
#include <cmath>

namespace constellation {

double NiceStep(double span, int maxTicks)
{
    const double rough = span / std::max(1, maxTicks);
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        // A relative slack, so that 0.3 / 3 is taken as the step 0.1.
        if (factor * decade >= rough * (1.0 - 1e-9))
            return factor * decade;
    }
    return 10.0 * decade;
}

ConstellationScale::ConstellationScale(QSize size, const Margins& margins, double reach)
{
    const double width = std::max(1.0, size.width() - margins.left - margins.right);
    const double height = std::max(1.0, size.height() - margins.top - margins.bottom);
    const double side = std::min(width, height);
    const double left = margins.left + (width - side) / 2.0;
    const double top = margins.top + (height - side) / 2.0;
    m_plot = QRectF(left, top, side, side);
    const double spared = reach * 1.5;
    // Reach 5 gives full scale 7.5, and NiceStep turns 7.5 / 4 = 1.875 into a step of 2. A reach
    // of 0 falls back to 1 V, since NiceStep takes a logarithm.
    m_fullScale = spared > 0.0 && std::isfinite(spared) ? spared : 1.0;
    m_tickStep = NiceStep(m_fullScale, 4);
}

std::vector<double> ConstellationScale::Ticks() const
{
    // Without the slack, 0.3 / 0.1 computes to just under 3 and the outermost ticks would be lost.
    const double last = std::floor(m_fullScale / m_tickStep * (1.0 + 1e-9));
    std::vector<double> ticks;
    for (double k = -last; k <= last; k += 1.0)
        ticks.push_back(k * m_tickStep);
    return ticks;
}

QPointF ConstellationScale::ToPixel(double inPhase, double quadrature) const
{
    const double perVolt = m_plot.width() / (2.0 * m_fullScale);
    const QPointF centre = m_plot.center();
    return {centre.x() + inPhase * perVolt, centre.y() - quadrature * perVolt};
}

} // namespace constellation
