#pragma once

#include "brevant/ScopeScale.h"

// The visible window of a time axis that panes share, free of widgets: the
// whole signal's range, the part of it shown, and the rules that keep the
// part inside the whole and no narrower than a few samples.
//
// Rules. The visible window always lies inside Full() and spans at least
// MinSpan() (or the whole, when the whole is narrower). Zooming keeps the
// value under the anchor at the same fraction of the window, unless that
// would push the window past an end of the signal, in which case the window
// is slid back inside. Panning stops at the ends. Values are in the panes'
// x unit throughout.
class XZoom {
public:
    // Narrowest window, in sample spacings: enough to see a sample's
    // neighbours and the line between them.
    static constexpr double kMinSamples = 8.0;

    // Sets the whole signal's range and the narrowest window; shows all.
    // A range that is not finite and increasing shows [0, 1].
    void SetLimits(const ValueRange& full, double minSpan);

    const ValueRange& Full() const { return m_full; }
    const ValueRange& Visible() const { return m_visible; }
    double MinSpan() const { return m_minSpan; }
    bool IsZoomed() const { return m_visible.lo != m_full.lo || m_visible.hi != m_full.hi; }

    // Enlarges by `factor` (> 1 narrows the window, < 1 widens it) about
    // `anchor`; a factor that is not positive and finite does nothing.
    void ZoomAt(double anchor, double factor);
    // Shows [a, b] in either order, widened about its centre to MinSpan().
    void ZoomTo(double a, double b);
    // Moves the window by `dx` (positive: later times come into view).
    void PanBy(double dx);
    void ShowAll() { m_visible = m_full; }

private:
    // `range` resized into [MinSpan(), Full().Span()] about its centre and
    // slid inside Full().
    ValueRange Fitted(ValueRange range) const;

    ValueRange m_full { 0.0, 1.0 };
    ValueRange m_visible { 0.0, 1.0 };
    double m_minSpan = 0.0;
};
