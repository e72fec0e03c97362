#pragma once

#include "brevant/ScopeScale.h"

#include <QRgb>
#include <QRegion>

#include <optional>

class QPainter;

// Marks drawn over a pane's trace, in the pane's x unit: the cursor that
// follows the mouse, the two fixed cursors and the band of a zoom being
// dragged. They are drawn last, inside the plot, and change nothing that
// the trace is built from, so moving them repaints without rebuilding it.
struct ScopeOverlay {
    std::optional<double> hover;   // the cursor under the mouse
    std::optional<double> first;   // fixed cursors: click, shift-click
    std::optional<double> second;
    std::optional<ValueRange> band; // zoom rectangle being dragged

    bool IsEmpty() const { return !hover && !first && !second && !band; }
    bool operator==(const ScopeOverlay& other) const;
};

// Colours of the marks, clear of the trace colour (a test image tells trace
// pixels from the rest by their warmth).
namespace OverlayPalette {
inline constexpr QRgb Hover = 0xffa0b4c8;
inline constexpr QRgb First = 0xff40c8ff;
inline constexpr QRgb Second = 0xffd080ff;
inline constexpr QRgb Band = 0x3c78a0ff; // translucent
} // namespace OverlayPalette

// Draws `overlay` through `mapping`; marks outside the plot are left out.
// `unit` is painter units per screen pixel.
void PaintOverlay(QPainter& painter, const ScopeMapping& mapping, const ScopeOverlay& overlay, double unit);

// The device pixels `overlay` covers on a pane with `mapping`: what must
// be repainted when it appears or goes.
QRegion OverlayRegion(const ScopeMapping& mapping, const ScopeOverlay& overlay);
