#include "brevant/TimeTicks.h"

#include <cmath>

namespace {

struct TimeUnit {
    const char16_t* name;
    double seconds;
};

// From the largest down; the last is used for everything below it.
constexpr TimeUnit kUnits[] = {
    { u"s", 1.0 },
    { u"ms", 1e-3 },
    { u"\u00b5s", 1e-6 },
    { u"ns", 1e-9 },
};

const TimeUnit& UnitFor(double reachSeconds)
{
    for (const TimeUnit& unit : kUnits) {
        if (reachSeconds >= unit.seconds)
            return unit;
    }
    return kUnits[std::size(kUnits) - 1];
}

ValueRange Scaled(const ValueRange& range, double factor)
{
    return { range.lo * factor, range.hi * factor };
}

} // namespace

bool TimeTicks::Usable(double secondsPerX)
{
    return std::isfinite(secondsPerX) && secondsPerX > 0.0;
}

TimeTicks::TimeTicks(const ValueRange& visible, double secondsPerX, double divisions, double pixels,
                     double pixelsPerStep)
    : m_visible(visible)
    , m_format(ValueRange {}, 0.0)
{
    const ValueRange seconds = Scaled(visible, secondsPerX);
    // A hair below the unit still reads in it: 0.9999999999 s is 1 s of rounding.
    const double reach = std::max(std::fabs(seconds.lo), std::fabs(seconds.hi)) * (1.0 + 1e-9);
    const TimeUnit& unit = UnitFor(reach);
    m_unit = QString::fromUtf16(unit.name);
    m_unitsPerX = secondsPerX / unit.seconds;
    // A range of round length comes back from x a few ulp short of it; the
    // hair added keeps 1000 s from taking the steps of 999.99 s.
    const ValueRange forStep { seconds.lo, seconds.lo + seconds.Span() * (1.0 + 1e-9) };
    const double stepSeconds = ChooseStep(forStep, divisions, pixels, pixelsPerStep);
    m_stepX = stepSeconds / secondsPerX;
    m_stepInUnit = stepSeconds / unit.seconds;
    m_format = TickFormat(Scaled(visible, m_unitsPerX), m_stepInUnit);
}

QString TimeTicks::Label(double x) const
{
    // A tick is a whole number of steps: taking the label from that number
    // keeps the sums' rounding out of the text.
    const double steps = m_stepX > 0.0 ? std::round(x / m_stepX) : 0.0;
    return m_format.Label(steps * StepInUnit());
}
