#pragma once
// The text of the status bar while the mouse is over a pane: the time of the
// cursor, the three signals' values there and, with fixed cursors, the time
// between them and its inverse. All the formatting is here, so that the unit
// of time shown is chosen in one place.

#include <QString>

#include <optional>

struct CursorReading {
    double t = 0.0;                          // the cursor's time, in the panes' x unit
    std::optional<double> modulating;        // Vm(t), Vp(t), Vmto(t); nullopt: no sample there
    std::optional<double> carrier;
    std::optional<double> modulated;
    std::optional<double> interval;          // time between the fixed cursors, or from the first to t
};

// "t = 12.57 rad   Vm = 1 V   Vp = 0.7071 V   Vmto = 0.7071 V   Δt = 6.283 rad   1/Δt = 0.1592 1/rad"
QString CursorReadoutText(const CursorReading& reading);

// A time in the panes' x unit (radians of carrier phase) with its unit.
QString CursorTimeText(double t);
// A rate (one over a time) in the matching unit.
QString CursorRateText(double perT);
// A value in volts; "—" for none.
QString CursorValueText(const std::optional<double>& v);
