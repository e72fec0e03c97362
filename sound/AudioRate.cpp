/*
 * Converts a carrier frequency into samples per second, exact or as a range-checked integer.
 */
#include "sound/AudioRate.h"

#include "engine/EngineConstants.h"

#include <cmath>

namespace sound {

double SampleRate(double carrierFrequency)
{
    return carrierFrequency * (engine::PHASE_PERIOD / engine::SAMPLE_STEP);
}

std::optional<int> WholeSampleRate(double carrierFrequency)
{
    const double rate = std::round(SampleRate(carrierFrequency));
    // Written as a negation so that NaN is refused too, and done before the cast to int.
    if (!(rate >= 1.0 && rate <= double(kMaxWavRate)))
        return std::nullopt;
    return int(rate);
}

bool IsPlaybackRate(int rate)
{
    return rate >= kMinPlaybackRate && rate <= kMaxPlaybackRate;
}

} // namespace sound
