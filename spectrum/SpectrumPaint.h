#pragma once
// Paints a spectrum frame (SpectrumFrame.h) in the colours of the scope
// panes: the back (margin, screen, alias band, graticule, base line,
// frame), the lines, then the texts (ticks, titles, legend, line labels).

#include "spectrum/SpectrumFrame.h"

#include <QRgb>

class QPainter;

namespace spectrum {

// The alias band and the lines on it, kept clear of the scope's colours.
inline constexpr QRgb kAliasBand = 0xff1e2233;
inline constexpr QRgb kAliasHatch = 0xff343b57;
inline constexpr QRgb kAliasLine = 0xff8c7a45;
inline constexpr QRgb kLineLabel = 0xffeef5f0;

void PaintSpectrum(QPainter& painter, const SpectrumFrame& frame);

}  // namespace spectrum
