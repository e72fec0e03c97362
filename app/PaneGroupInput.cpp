// The mouse and keys of the three panes (the table in PaneGroup.h).
#include "app/PaneGroup.h"

#include "brevant/CBarsDialog.h"
#include "brevant/CEditScope.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNotch = 120.0; // wheel units of one notch

// Meant for press events: in a move event button() is NoButton, whatever is being held.
bool IsPanButton(const QMouseEvent* event)
{
    return event->button() == Qt::RightButton || event->button() == Qt::MiddleButton;
}

} // namespace

CEditScope* PaneGroup::PaneOf(QObject* watched) const
{
    const auto found = std::ranges::find(m_panes, watched);
    return found == m_panes.end() ? nullptr : *found;
}

bool PaneGroup::eventFilter(QObject* watched, QEvent* event)
{
    // Keys are taken at the window only, where they arrive once the focused control has let them
    // pass. Returning true consumes an event; false lets it go on to its target.
    if (event->type() == QEvent::KeyPress && watched == &m_window)
        return OnKey(static_cast<QKeyEvent*>(event));
    CEditScope* pane = PaneOf(watched);
    // Until there is a signal, the panes receive their mouse events untouched.
    if (!pane || !HasSignal())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        OnPress(*pane, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        OnMove(*pane, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        OnRelease(*pane, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        // A double-click with another button is consumed without effect.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ShowAll();
        return true;
    case QEvent::Wheel:
        OnWheel(*pane, static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::Leave:
        OnLeave();
        return false;
    default:
        return false;
    }
}

bool PaneGroup::OnKey(QKeyEvent* event)
{
    if (!HasSignal())
        return false;
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards "+" is Shift with the "=" key, so this makes zooming in work without
    // Shift.
    case Qt::Key_Equal:
        ZoomIn();
        return true;
    case Qt::Key_Minus:
        ZoomOut();
        return true;
    case Qt::Key_Left:
        PanBy(-kPanFraction);
        return true;
    case Qt::Key_Right:
        PanBy(kPanFraction);
        return true;
    case Qt::Key_Home:
        ShowAll();
        return true;
    case Qt::Key_Escape:
        if (!m_overlay.first && !m_overlay.second && m_drag == Drag::None)
            return false;  // the window's own Escape: closing
        m_overlay.first.reset();
        m_overlay.second.reset();
        m_overlay.band.reset();
        m_drag = Drag::None;
        Apply();
        return true;
    default:
        return false;
    }
}

void PaneGroup::OnPress(CEditScope& pane, QMouseEvent* event)
{
    const double px = event->position().x();
    // Shift is read at the press and kept, so letting it go during the drag changes neither the
    // kind of drag nor which cursor a click sets.
    m_dragShift = event->modifiers().testFlag(Qt::ShiftModifier);
    m_dragStartPx = px;
    m_dragStartT = TimeAt(pane, px);
    m_dragStartView = m_zoom.Visible();
    if (IsPanButton(event))
        m_drag = Drag::Pan;
    else if (event->button() == Qt::LeftButton)
        m_drag = Drag::Pending;
}

void PaneGroup::OnMove(CEditScope& pane, QMouseEvent* event)
{
    const ScopeMapping map = pane.MappingFor(QRectF(pane.rect()), &pane);
    const double px = event->position().x();
    const double t = map.PixelToX(px);
    // A movement of 3 pixels is still a click; at 4 it becomes a drag, and stays one even if the
    // mouse returns to its start.
    if (m_drag == Drag::Pending && std::fabs(px - m_dragStartPx) >= kDragPixels)
        m_drag = m_dragShift ? Drag::Pan : Drag::Band;
    const ValueRange& v = m_zoom.Visible();
    if (m_drag == Drag::Pan) {
        // The time grabbed stays under the mouse.
        const double shift = -(px - m_dragStartPx) / map.XScale();
        // The target is computed from the view at the press, so rounding does not build up over
        // many moves. With a start at 10, 50 pixels per unit and the mouse 100 pixels to the
        // right, the target is 8; if the view is already at 9, it moves by -1.
        m_zoom.PanBy(m_dragStartView.lo + shift - v.lo);
    } else if (m_drag == Drag::Band) {
        // The end stays within the visible window, and the two are put in order so that a drag to
        // the left works: from 5 to 3 gives the band 3 to 5.
        const double end = std::clamp(t, v.lo, v.hi);
        m_overlay.band = ValueRange { std::min(m_dragStartT, end), std::max(m_dragStartT, end) };
    }
    // During a pan, `t` comes from the mapping made before the view moved, so the grabbed time is
    // used instead. The window is read again here because the pan may have changed it.
    if (px >= map.Plot().left() && px <= map.Plot().right())
        m_overlay.hover = std::clamp(m_drag == Drag::Pan ? m_dragStartT : t, m_zoom.Visible().lo, m_zoom.Visible().hi);
    else
        m_overlay.hover.reset();
    Apply();
    if (!m_overlay.hover)
        ClearReadout();
}

void PaneGroup::OnRelease(CEditScope& pane, QMouseEvent* event)
{
    const Drag drag = m_drag;
    m_drag = Drag::None;
    const double px = event->position().x();
    if (drag == Drag::Band && m_overlay.band) {
        // Copied first, because the reset destroys the value. ShowRange then calls Apply, which
        // also removes the band from the panes.
        const ValueRange band = *m_overlay.band;
        m_overlay.band.reset();
        ShowRange(band.lo, band.hi);
        return;
    }
    // Only a press that never became a drag sets a cursor, and only if it is released inside the
    // plot.
    if (drag == Drag::Pending && event->button() == Qt::LeftButton && InPlot(pane, px)) {
        std::optional<double>& cursor = m_dragShift ? m_overlay.second : m_overlay.first;
        cursor = TimeAt(pane, px);
    }
    m_overlay.band.reset();
    Apply();
}

void PaneGroup::OnWheel(CEditScope& pane, QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
    // Fine-grained wheels send parts of a notch: 60 units are 0.5, a zoom of about 1.118. One
    // notch backwards gives 1/1.25, that is 0.8.
    const double notches = (sideways ? delta.x() : delta.y()) / kNotch;
    if (sideways || event->modifiers().testFlag(Qt::ShiftModifier)) {
        // The sign makes a positive notch pan towards earlier times, by as much as the Left key
        // does.
        PanBy(-notches * kPanFraction);
        return;
    }
    m_zoom.ZoomAt(TimeAt(pane, event->position().x()), std::pow(kWheelStep, notches));
    Apply();
}

void PaneGroup::OnLeave()
{
    // Cleared before Apply, which would otherwise write the readout again; ClearReadout then puts
    // back the idle message.
    m_overlay.hover.reset();
    Apply();
    ClearReadout();
}
