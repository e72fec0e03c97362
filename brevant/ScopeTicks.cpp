/*
 * Turns a value range and a pane's size in pixels into round tick positions and their text.
 * ChooseStep settles how many parts to ask for and leaves the rounding to NiceStepAtMost; the
 * resulting step then drives TickValues and TickLabel. A step of 0 means none could be found, and
 * TickValues answers it with an empty list.
 */
#include "brevant/ScopeTicks.h"

#include "brevant/CSignal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaxTicks = 2000.0;
constexpr double kFinestPixelsPerStep = 4.0;

} // namespace

double NiceStepAtMost(double span, double divisions)
{
    if (!std::isfinite(span) || !std::isfinite(divisions) || span <= 0.0 || divisions <= 0.0)
        return 0.0;
    const double raw = span / divisions;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    // Largest mantissa first, so the first fit is the largest step: span 10 in 4 parts gives raw
    // 2.5 and decade 1, 5 is too big, and 2 is returned.
    for (const double mantissa : { 5.0, 2.0, 1.0 }) {
        if (mantissa * decade <= raw)
            return mantissa * decade;
    }
    return decade / 2.0; // log10 rounding put raw just under the decade
}

double ChooseStep(const ValueRange& range, double divisions, double pixels, double pixelsPerStep)
{
    const double span = range.Span();
    if (!(pixels > 0.0))
        return NiceStepAtMost(span, divisions > 0.0 ? divisions : 1.0);
    const double wanted = divisions > 0.0 ? divisions : pixels / pixelsPerStep;
    // At least 1, so that the clamp's bounds stay in order below 4 pixels.
    const double finest = std::max(1.0, pixels / kFinestPixelsPerStep);
    return NiceStepAtMost(span, std::clamp(wanted, 1.0, finest));
}

std::vector<double> TickValues(const ValueRange& range, double step)
{
    std::vector<double> ticks;
    if (!(step > 0.0) || !std::isfinite(step))
        return ticks;
    const double first = std::ceil(range.lo / step);
    const double last = std::floor(range.hi / step);
    if (!std::isfinite(first) || !std::isfinite(last) || last - first + 1.0 > kMaxTicks)
        return ticks;
    for (double k = first; k <= last; k += 1.0)
        ticks.push_back(k * step);
    return ticks;
}

QString TickLabel(double value, double step)
{
    int decimals = 0;
    // Step 0.05 gives 1.30, hence 2 decimals; the 1e-9 stops a logarithm rounded just above a
    // whole number from adding one.
    if (step > 0.0 && std::isfinite(step) && step < 1.0)
        decimals = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return CSignal::Convert(value, decimals);
}
