#pragma once
// The main window's three panes on one time axis that zooms and pans
// together, with a cursor that follows the mouse across all three and two
// fixed cursors; the status bar reads the time and the three values there.
//
// Mouse, over any of the three panes:
//   wheel                 zoom about the time under the mouse (one notch 1.25x)
//   shift-wheel, sideways wheel   pan
//   left drag             zoom to the band dragged (shown while dragging)
//   right or middle drag, shift-left drag   pan, the trace following the mouse
//   click                 first fixed cursor; shift-click the second
//   double-click          the whole signal again, fixed cursors cleared
// Keys, wherever the focus is in the window (when the focused control has
// no use for them): + and - zoom 2x about the middle, Left and Right pan a
// tenth of the window, Home shows the whole signal, Esc clears the fixed
// cursors (and a band being dragged); with none, Esc closes the window as
// it always has. The "Visualizza" menu has the same zoom commands.
//
// Rule of state: a new run (any pane's PlaySignal) keeps the zoom and the
// fixed cursors when the whole signal spans the same times as before, and
// shows the whole signal without fixed cursors otherwise. Nothing of it is
// remembered across runs of the program.

#include "brevant/ScopeOverlay.h"
#include "brevant/ScopeZoom.h"
#include "platform/CCmdTarget.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

class CBarsDialog;
class CEditScope;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

class PaneGroup : public QObject, public CCmdTarget {
    Q_OBJECT
public:
    static constexpr double kWheelStep = 1.25;  // zoom of one wheel notch
    static constexpr double kKeyStep = 2.0;     // zoom of + and -
    static constexpr double kPanFraction = 0.1; // of the window, per arrow key
    static constexpr double kDragPixels = 4.0;  // less is a click

    // The panes top to bottom; `window` holds them and the status bar, and
    // outlives this object (the window's member, declared after the panes).
    PaneGroup(CEditScope& modulating, CEditScope& carrier, CEditScope& modulated, CBarsDialog& window);

    const XZoom& Zoom() const { return m_zoom; }
    const ScopeOverlay& Cursors() const { return m_overlay; }
    // The readout the status bar shows, empty while the mouse is off the panes.
    const QString& Readout() const { return m_readout; }

    void ZoomIn();
    void ZoomOut();
    void ShowAll();  // the whole signal, fixed cursors cleared
    void ShowRange(double from, double to);  // as a band dragged from `from` to `to`
    void PanBy(double fractionOfWindow);

    void OnViewShowAll() { ShowAll(); }
    void OnViewZoomIn() { ZoomIn(); }
    void OnViewZoomOut() { ZoomOut(); }
    void OnUpdateViewShowAll(CCmdUI* ui);
    void OnUpdateViewZoomIn(CCmdUI* ui);
    void OnUpdateViewZoomOut(CCmdUI* ui);
    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { None, Pending, Band, Pan };

    bool HasSignal() const;
    CEditScope* PaneOf(QObject* watched) const;
    // The time at pane pixel column `px`, and whether it is inside the plot.
    double TimeAt(const CEditScope& pane, double px) const;
    bool InPlot(const CEditScope& pane, double px) const;
    double PixelsPerUnit(const CEditScope& pane) const;

    void Refit();   // after a new run
    void Apply();   // the visible range and the marks to all three panes
    void ShowReadout();
    void ClearReadout();

    bool OnKey(QKeyEvent* event);
    void OnPress(CEditScope& pane, QMouseEvent* event);
    void OnMove(CEditScope& pane, QMouseEvent* event);
    void OnRelease(CEditScope& pane, QMouseEvent* event);
    void OnWheel(CEditScope& pane, QWheelEvent* event);
    void OnLeave();

    std::array<CEditScope*, 3> m_panes;
    CBarsDialog& m_window;
    XZoom m_zoom;
    ScopeOverlay m_overlay;
    QString m_readout;

    Drag m_drag = Drag::None;
    bool m_dragShift = false;
    double m_dragStartPx = 0.0;
    double m_dragStartT = 0.0;
    ValueRange m_dragStartView;
};
