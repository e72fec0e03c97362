#pragma once
// Where the controls of a dialog template go in the client area.
//
// A fixed-size template places every control at its template rectangle. A
// resizable one follows the client area: horizontally every control scales
// with the width; vertically the tall controls (the scope panes, at least
// kStretchableHeight dialog units) share the extra height in proportion to
// their template heights, and every control moves down by the extra height
// of the tall controls above it, so that the others keep their height and
// stay with what is above them.

#include "platform/DialogUnits.h"
#include "platform/Resources.h"

#include <QRect>
#include <QSize>

#include <vector>

inline constexpr int kStretchableHeight = 30;  // dialog units

// One rectangle per control of `tmpl`, in template order, in pixels of the
// client area whose size is `client` (an empty size: not yet laid out, so
// the template's own rectangles).
std::vector<QRect> LayoutTemplate(const DialogTemplate& tmpl, const DialogBaseUnits& units, QSize client);

// The client size a template asks for.
QSize TemplateSize(const DialogTemplate& tmpl, const DialogBaseUnits& units);
