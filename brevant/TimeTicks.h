#pragma once

#include "brevant/ScopeScale.h"

#include <QString>

// The time axis of a pane whose x is proportional to time: x * secondsPerX
// seconds. It picks the unit the labels are written in (s, ms, µs, ns) and
// ticks at round values of that unit, for any visible range of x, not only
// the whole signal.
//
// Unit: the largest of s, ms, µs and ns in which the far end of the visible
// range (the larger of |lo| and |hi|) is at least 1, ns below 1 ns; so the
// labels of a whole signal read 0 to 999 at most, and a narrow window far
// from zero keeps the unit of its place (10.0002 ms, not 10000.2 µs).
//
// Step: the graticule step ChooseStep() gives for the range in seconds, a
// 1-2-5 step of seconds and so of every unit, converted back to x.
class TimeTicks {
public:
    // `visible` in x units, secondsPerX > 0 and finite; `divisions`,
    // `pixels` and `pixelsPerStep` as for ChooseStep().
    TimeTicks(const ValueRange& visible, double secondsPerX, double divisions, double pixels, double pixelsPerStep);

    // True for a factor TimeTicks can use: positive and finite.
    static bool Usable(double secondsPerX);

    const QString& Unit() const { return m_unit; }
    // The tick step in x units, and in the unit shown.
    double StepX() const { return m_stepX; }
    double StepInUnit() const { return m_stepInUnit; }
    // The label of the tick at x, in the unit shown, without the unit.
    QString Label(double x) const;
    // Every tick of the visible range, in x units, from the low end up.
    std::vector<double> Ticks() const { return TickValues(m_visible, m_stepX); }

private:
    ValueRange m_visible;
    QString m_unit;
    double m_unitsPerX = 1.0;
    double m_stepX = 0.0;
    double m_stepInUnit = 0.0;
    TickFormat m_format;
};
