/*
 * Divides a signal by its largest finite magnitude and turns scaled samples into 16-bit codes.
 */
#include "sound/PeakScaling.h"

#include <algorithm>
#include <cmath>

namespace sound {

std::vector<double> ScaledToPeak(const double* y, unsigned count)
{
    double peak = 0.0;
    for (unsigned i = 0; i < count; ++i) {
        // One infinite sample would otherwise silence the whole signal.
        if (std::isfinite(y[i]))
            peak = std::max(peak, std::abs(y[i]));
    }
    std::vector<double> scaled(count, 0.0);
    if (!(peak > 0.0) || !std::isfinite(peak))
        return scaled;
    for (unsigned i = 0; i < count; ++i)
        scaled[i] = std::isfinite(y[i]) ? std::clamp(y[i] / peak, -1.0, 1.0) : 0.0;
    return scaled;
}

short Pcm16(double scaled)
{
    // The clamp keeps the product within a short: 2.0 gives 32767, -0.5 gives -16384.
    return short(std::lround(std::clamp(scaled, -1.0, 1.0) * 32767.0));
}

} // namespace sound
