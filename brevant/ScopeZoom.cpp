/*
 * Keeps a visible window inside a full range while it is zoomed, panned or set directly. ZoomAt
 * and ZoomTo propose a window and pass it through Fitted, which settles the width first and the
 * position second; PanBy keeps the width and handles the ends itself. SetLimits discards the
 * current zoom.
 */
#include "brevant/ScopeZoom.h"

#include <algorithm>
#include <cmath>

void XZoom::SetLimits(const ValueRange& full, double minSpan)
{
    const bool usable = std::isfinite(full.lo) && std::isfinite(full.hi) && full.hi > full.lo
        && std::isfinite(full.Span());
    m_full = usable ? full : ValueRange { 0.0, 1.0 };
    // An unusable minimum becomes the full span, which leaves no room to zoom in.
    m_minSpan = std::isfinite(minSpan) && minSpan > 0.0 ? std::min(minSpan, m_full.Span()) : m_full.Span();
    m_visible = m_full;
}

ValueRange XZoom::Fitted(ValueRange range) const
{
    const double span = std::clamp(range.Span(), m_minSpan, m_full.Span());
    if (span != range.Span()) {
        const double centre = range.lo + range.Span() / 2.0;
        range = { centre - span / 2.0, centre + span / 2.0 };
    }
    // Sliding keeps the width: in a full range of 0 to 10, a request for 9 to 13 becomes 6 to 10.
    if (range.lo < m_full.lo)
        range = { m_full.lo, m_full.lo + span };
    if (range.hi > m_full.hi)
        range = { m_full.hi - span, m_full.hi };
    // The span of the whole signal is the whole signal, exactly.
    if (span >= m_full.Span() || range.lo < m_full.lo)
        return m_full;
    return range;
}

void XZoom::ZoomAt(double anchor, double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor) || !std::isfinite(anchor))
        return;
    anchor = std::clamp(anchor, m_visible.lo, m_visible.hi);
    const double span = std::clamp(m_visible.Span() / factor, m_minSpan, m_full.Span());
    // Window 2 to 6, anchor 3, factor 2: the fraction is 0.25 and the new span 2, so the window
    // becomes 2.5 to 4.5 with 3 still a quarter in.
    const double fraction = (anchor - m_visible.lo) / m_visible.Span();
    const double lo = anchor - fraction * span;
    m_visible = Fitted({ lo, lo + span });
}

void XZoom::ZoomTo(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    m_visible = Fitted({ std::min(a, b), std::max(a, b) });
}

void XZoom::PanBy(double dx)
{
    if (!std::isfinite(dx))
        return;
    const double span = m_visible.Span();
    // Built from the limit itself, so the edge meets it exactly.
    if (m_visible.lo + dx <= m_full.lo)
        m_visible = { m_full.lo, m_full.lo + span };
    else if (m_visible.hi + dx >= m_full.hi)
        m_visible = { m_full.hi - span, m_full.hi };
    else
        m_visible = { m_visible.lo + dx, m_visible.hi + dx };
}
