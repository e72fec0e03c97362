/*
 * Converts linearly between values and pixels, each direction the inverse of the other.
 */
#include "brevant/ScopeMapping.h"

ScopeMapping::ScopeMapping(const QRectF& plot, const ValueRange& x, const ValueRange& y)
    : m_plot(plot)
    , m_x(x)
    , m_y(y)
{
}

double ScopeMapping::XToPixel(double x) const
{
    return m_plot.left() + (x - m_x.lo) / m_x.Span() * m_plot.width();
}

double ScopeMapping::YToPixel(double y) const
{
    // With the plot from 0 down to 100, lo = -1 and a span of 2, y = 0.5 gives 100 - 75 = 25.
    return m_plot.bottom() - (y - m_y.lo) / m_y.Span() * m_plot.height();
}

double ScopeMapping::PixelToX(double px) const
{
    return m_x.lo + (px - m_plot.left()) / m_plot.width() * m_x.Span();
}

double ScopeMapping::PixelToY(double py) const
{
    return m_y.lo + (m_plot.bottom() - py) / m_plot.height() * m_y.Span();
}
