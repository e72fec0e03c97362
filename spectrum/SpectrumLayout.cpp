#include "spectrum/SpectrumLayout.h"

#include "platform/TemplateLayout.h"
#include "res/resource.h"

#include <algorithm>
#include <cmath>

namespace spectrum {

namespace {

// What a control does when the window grows.
enum class Role {
    Plot,        // grows in width and by the plot's share of the height
    Table,       // grows in width and by the band's share, below the plot
    CountBox,    // keeps its width at the right edge, grows with the band
    CountInner,  // keeps its size, centred in the growth of the count box
    Info,        // grows in width, keeps its height at the bottom
};

Role RoleOf(const ControlTemplate& control)
{
    switch (control.id) {
    case IDC_SPECTRUM_SCOPE:
        return Role::Plot;
    case IDC_HARMONICS_GRID:
        return Role::Table;
    case IDC_SPECTRUM_INFO:
        return Role::Info;
    case IDC_HARMONICS_COUNT:
    case IDC_HARMONICS_SPIN:
    case IDC_REFRESH:
        return Role::CountInner;
    default:
        return Role::CountBox;  // the box framing the count, the one unnumbered control
    }
}

}  // namespace

std::vector<QRect> SpectrumControlRects(const DialogTemplate& tmpl, const DialogBaseUnits& units, QSize client)
{
    const QSize base = TemplateSize(tmpl, units);
    // Each direction on its own: narrower or lower than the template (below
    // the window's minimum) keeps the template's rectangles in it.
    const int extraWidth = std::max(0, client.width() - base.width());
    const int extraHeight = std::max(0, client.height() - base.height());
    std::vector<QRect> rects;
    rects.reserve(tmpl.controls.size());
    const int plotGrowth = static_cast<int>(std::lround(extraHeight * kPlotShareOfGrowth));
    const int bandGrowth = extraHeight - plotGrowth;

    for (const ControlTemplate& control : tmpl.controls) {
        QRect r = units.ToPixels(control.x, control.y, control.cx, control.cy);
        switch (RoleOf(control)) {
        case Role::Plot:
            r.adjust(0, 0, extraWidth, plotGrowth);
            break;
        case Role::Table:
            r.adjust(0, plotGrowth, extraWidth, extraHeight);
            break;
        case Role::CountBox:
            r.adjust(extraWidth, plotGrowth, extraWidth, extraHeight);
            break;
        case Role::CountInner:
            r.translate(extraWidth, plotGrowth + bandGrowth / 2);
            break;
        case Role::Info:
            r.adjust(0, extraHeight, extraWidth, extraHeight);
            break;
        }
        rects.push_back(r);
    }
    return rects;
}

}  // namespace spectrum
