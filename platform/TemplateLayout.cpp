/*
 * Lays a template out in two passes: the first sums the heights of the tall controls, the second
 * places each control and uses that sum to split the client area's extra height.
 */
#include "platform/TemplateLayout.h"

#include <QtGlobal>

namespace {

bool Stretches(const ControlTemplate& control)
{
    return control.cy >= kStretchableHeight && !(control.style & Hidden);
}

}  // namespace

QSize TemplateSize(const DialogTemplate& tmpl, const DialogBaseUnits& units)
{
    return QSize(units.ToPixelsX(tmpl.cx), units.ToPixelsY(tmpl.cy));
}

std::vector<QRect> LayoutTemplate(const DialogTemplate& tmpl, const DialogBaseUnits& units, QSize client)
{
    std::vector<QRect> rects;
    rects.reserve(tmpl.controls.size());
    const QSize size = TemplateSize(tmpl, units);
    const bool follow = tmpl.resizable && client.width() > 0 && client.height() > 0;
    int stretchTotal = 0;
    for (const ControlTemplate& control : tmpl.controls) {
        if (Stretches(control))
            stretchTotal += control.cy;
    }
    // Negative when the client area is lower than the template, so tall controls then shrink.
    // Three panes of 70 units and 100 extra pixels give each 100 * 70 / 210 = 33.
    const int extra = client.height() - size.height();
    // The share of the extra height that a tall control of `cy` units takes.
    const auto share = [&](int cy) { return stretchTotal > 0 ? extra * cy / stretchTotal : 0; };

    for (const ControlTemplate& c : tmpl.controls) {
        QRect r = units.ToPixels(c.x, c.y, c.cx, c.cy);
        if (follow) {
            // Both edges are scaled, rather than the left edge and the width, so that edges that
            // coincide still do after rounding.
            const int left = r.left() * client.width() / size.width();
            const int right = (r.left() + r.width()) * client.width() / size.width();
            int shift = 0;
            for (const ControlTemplate& above : tmpl.controls) {
                // A tall control beside c ends below c's top and adds no shift.
                if (Stretches(above) && above.y + above.cy <= c.y)
                    shift += share(above.cy);
            }
            int height = r.height();
            if (Stretches(c) && stretchTotal > 0)
                height = qMax(8, height + share(c.cy));
            r = QRect(left, r.top() + shift, right - left, height);
        }
        rects.push_back(r);
    }
    return rects;
}
