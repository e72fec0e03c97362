/*
 * Keeps three panes on one visible time range with one set of cursor marks. The zoom and the
 * overlay are the shared state: a command changes them and then calls Apply, which hands both to
 * every pane and renews the readout if the mouse is on a plot. Refit works out the limits again
 * whenever a pane reports a newly played signal. The mouse and key handlers use the same state and
 * also finish through Apply.
 */
#include "app/PaneGroup.h"

#include "app/CursorReadout.h"
#include "brevant/CBarsDialog.h"
#include "brevant/CEditScope.h"
#include "brevant/ScopeReadout.h"
#include "res/resource.h"

#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

const CommandEntry<PaneGroup> kCommands[] = {
    {.id = ID_VIEW_ZOOM_IN, .handler = &PaneGroup::OnViewZoomIn, .update = &PaneGroup::OnUpdateViewZoomIn},
    {.id = ID_VIEW_ZOOM_OUT, .handler = &PaneGroup::OnViewZoomOut, .update = &PaneGroup::OnUpdateViewZoomOut},
    {.id = ID_VIEW_SHOW_ALL, .handler = &PaneGroup::OnViewShowAll, .update = &PaneGroup::OnUpdateViewShowAll},
};

// The spacing of a pane's samples, from the first to the last (0 with fewer
// than two).
double SampleSpacing(const CEditScope& pane)
{
    const auto& points = pane.Points();
    if (points.size() < 2)
        return 0.0;
    // Takes the samples as evenly spaced: five points from 0 to 8 have four gaps, so 2.
    return (points.back().x() - points.front().x()) / static_cast<double>(points.size() - 1);
}

bool SameRange(const ValueRange& a, const ValueRange& b)
{
    // The comparison is exact: any difference in the ends counts as another signal, and Refit then
    // drops the zoom and the fixed cursors.
    return a.lo == b.lo && a.hi == b.hi;
}

} // namespace

PaneGroup::PaneGroup(CEditScope& modulating, CEditScope& carrier, CEditScope& modulated, CBarsDialog& window)
    : m_panes { &modulating, &carrier, &modulated }
    , m_window(window)
{
    for (CEditScope* pane : m_panes) {
        // Without tracking, Qt sends move events only while a button is held, and the cursor could
        // not follow a free mouse.
        pane->setMouseTracking(true);
        pane->installEventFilter(this);
        connect(pane, &CEditScope::SignalPlayed, this, &PaneGroup::Refit);
    }
    window.installEventFilter(this);
    Refit();
}

bool PaneGroup::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    return Dispatch(this, kCommands, id, request, ui);
}

bool PaneGroup::HasSignal() const
{
    return std::ranges::any_of(m_panes, [](const CEditScope* pane) { return pane->Points().size() > 1; });
}

void PaneGroup::OnUpdateViewShowAll(CCmdUI* ui)
{
    // Enabled also at full view when a fixed cursor is set, because the command clears the cursors
    // too.
    ui->Enable(m_zoom.IsZoomed() || m_overlay.first || m_overlay.second);
}

void PaneGroup::OnUpdateViewZoomIn(CCmdUI* ui)
{
    // The narrowest window comes back from its ends' difference within rounding.
    ui->Enable(HasSignal() && m_zoom.Visible().Span() > m_zoom.MinSpan() * (1.0 + 1e-9));
}

void PaneGroup::OnUpdateViewZoomOut(CCmdUI* ui)
{
    ui->Enable(m_zoom.IsZoomed());
}

void PaneGroup::Refit()
{
    ValueRange full = m_panes[0]->FullXRange();
    double spacing = 0.0;
    // The limits cover all three panes, and the spacing is that of the coarsest: 0.01 and 0.02
    // give 0.02. The narrowest window is a number of those samples, or the full span when no pane
    // has two points.
    for (const CEditScope* pane : m_panes) {
        const ValueRange own = pane->FullXRange();
        full = { std::min(full.lo, own.lo), std::max(full.hi, own.hi) };
        spacing = std::max(spacing, SampleSpacing(*pane));
    }
    // The old window and the comparison must be taken before SetLimits replaces the limits they
    // are read from.
    const ValueRange visible = m_zoom.Visible();
    const bool sameSignal = SameRange(full, m_zoom.Full());
    m_zoom.SetLimits(full, spacing > 0.0 ? XZoom::kMinSamples * spacing : full.Span());
    if (sameSignal) {
        m_zoom.ZoomTo(visible.lo, visible.hi);
    } else {
        m_overlay.first.reset();
        m_overlay.second.reset();
    }
    m_overlay.band.reset();
    Apply();
}

void PaneGroup::Apply()
{
    const std::optional<ValueRange> visible
        = m_zoom.IsZoomed() ? std::optional<ValueRange>(m_zoom.Visible()) : std::nullopt;
    for (CEditScope* pane : m_panes) {
        pane->SetVisibleXRange(visible);
        pane->SetOverlay(m_overlay);
    }
    // The values are read again even if the mouse has not moved, since a new run may have changed
    // the traces under it.
    if (m_overlay.hover)
        ShowReadout();
}

void PaneGroup::ZoomIn()
{
    const ValueRange& v = m_zoom.Visible();
    // Centres on the time under the mouse, or on the middle of the window when the mouse is off
    // the plots: 4 for a window from 2 to 6.
    m_zoom.ZoomAt(m_overlay.hover.value_or(v.lo + v.Span() / 2.0), kKeyStep);
    Apply();
}

void PaneGroup::ZoomOut()
{
    const ValueRange& v = m_zoom.Visible();
    m_zoom.ZoomAt(m_overlay.hover.value_or(v.lo + v.Span() / 2.0), 1.0 / kKeyStep);
    Apply();
}

void PaneGroup::ShowAll()
{
    m_zoom.ShowAll();
    m_overlay.first.reset();
    m_overlay.second.reset();
    m_overlay.band.reset();
    // A double-click ends with one more button release; with no drag pending, that release sets no
    // cursor.
    m_drag = Drag::None;
    Apply();
}

void PaneGroup::ShowRange(double from, double to)
{
    m_zoom.ZoomTo(from, to);
    Apply();
}

void PaneGroup::PanBy(double fractionOfWindow)
{
    // A fraction of 0.1 on a window 20 units wide moves it by 2; a negative one moves it back.
    m_zoom.PanBy(fractionOfWindow * m_zoom.Visible().Span());
    Apply();
}

void PaneGroup::ShowReadout()
{
    if (!m_overlay.hover)
        return;
    const double t = *m_overlay.hover;
    const auto valueAt = [t](const CEditScope& pane) {
        return TraceValueAt(pane.Points(), t, pane.Settings().playMode == ScopeCode::PlaySteps);
    };
    CursorReading reading { t, valueAt(*m_panes[0]), valueAt(*m_panes[1]), valueAt(*m_panes[2]), std::nullopt,
                            m_panes[0]->Settings().secondsPerX };
    // With both cursors set, the interval runs between them; with the first alone, it runs to the
    // mouse. The second alone gives none.
    if (m_overlay.first && m_overlay.second)
        reading.interval = *m_overlay.second - *m_overlay.first;
    else if (m_overlay.first)
        reading.interval = t - *m_overlay.first;
    m_readout = CursorReadoutText(reading);
    if (QStatusBar* bar = m_window.Bars().StatusBar())
        bar->showMessage(m_readout);
}

void PaneGroup::ClearReadout()
{
    // An empty readout means the bar holds no text of this object, so its message is left alone.
    if (m_readout.isEmpty())
        return;
    m_readout.clear();
    if (QStatusBar* bar = m_window.Bars().StatusBar())
        bar->showMessage(DialogBars::IdleMessage());
}

double PaneGroup::TimeAt(const CEditScope& pane, double px) const
{
    // The mapping is made from the pane's present size at each call, so nothing needs renewing
    // after a resize. The pixel is in the pane's own coordinates.
    return pane.MappingFor(QRectF(pane.rect()), &pane).PixelToX(px);
}

bool PaneGroup::InPlot(const CEditScope& pane, double px) const
{
    const QRectF plot = pane.MappingFor(QRectF(pane.rect()), &pane).Plot();
    return px >= plot.left() && px <= plot.right();
}

double PaneGroup::PixelsPerUnit(const CEditScope& pane) const
{
    return pane.MappingFor(QRectF(pane.rect()), &pane).XScale();
}
