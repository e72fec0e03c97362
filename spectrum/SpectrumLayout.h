#pragma once
// Where the spectrum window's controls go when the window is resized.
//
// At the template's size every control stands at its template rectangle.
// A larger client area is shared out so that a projected spectrum gains
// what it needs:
// - the extra width goes to the plot, the table and the info line; the box
//   of the harmonic count keeps its width and stays at the right edge;
// - the extra height goes kPlotShareOfGrowth to the plot and the rest to
//   the band below it (the table and the count box, side by side); the info
//   line keeps its height at the bottom; the count field, its spin and
//   Refresh keep their sizes and stay in the middle of their box.
// A client area narrower or lower than the template (below the window's
// minimum size) keeps the template's rectangles in that direction.

#include "platform/DialogUnits.h"
#include "platform/Resources.h"

#include <QRect>
#include <QSize>

#include <vector>

namespace spectrum {

inline constexpr double kPlotShareOfGrowth = 0.6;

// One rectangle per control of the spectrum window's template, in template
// order, for a client area of `client` pixels.
std::vector<QRect> SpectrumControlRects(const DialogTemplate& tmpl, const DialogBaseUnits& units, QSize client);

}  // namespace spectrum
