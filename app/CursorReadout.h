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
    double secondsPerX = 0.0;                // > 0: the panes show time, x * secondsPerX seconds
};

// "t = 12.57 rad   Vm = 1 V   Vp = 0.7071 V   Vmto = 0.7071 V   Δt = 6.283 rad   1/Δt = 0.1592 1/rad"
QString CursorReadoutText(const CursorReading& reading);

// A time given in the panes' x unit with its unit: radians of carrier phase,
// or, when secondsPerX > 0, seconds with the prefix that suits it (s, ms, µs,
// ns) as the panes' time axis shows.
QString CursorTimeText(double t, double secondsPerX = 0.0);
// A rate (one over a time given in the panes' x unit): 1/rad, or hertz with
// its prefix (Hz, kHz, MHz, GHz).
QString CursorRateText(double perT, double secondsPerX = 0.0);
// A value in volts; "—" for none.
QString CursorValueText(const std::optional<double>& v);
