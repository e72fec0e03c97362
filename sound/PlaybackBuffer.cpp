/*
 * Builds the bytes to play by scaling the whole signal, converting one period and appending it
 * until the wanted duration is approximated.
 */
#include "sound/PlaybackBuffer.h"

#include "sound/PeakScaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sound {

PlaybackBuffer MakePlaybackBuffer(const double* y, unsigned count, int rate, double seconds)
{
    PlaybackBuffer buffer;
    buffer.sampleRate = rate;
    if (count == 0 || rate <= 0)
        return buffer;
    // A single sample is its own period, which also keeps the divisor below from being 0.
    buffer.period = count > 1 ? count - 1 : 1;
    // With 1001 samples at 25000 per second, 2 seconds give 50000 / 1000 = 50 repetitions.
    const double wanted = std::round(seconds * rate / buffer.period);
    buffer.repetitions = unsigned(std::clamp(wanted, 1.0, 1.0e6));

    // Scaled to the peak of the whole signal, as the WAV file is.
    const std::vector<double> scaled = ScaledToPeak(y, count);
    std::vector<short> one(buffer.period);
    std::transform(scaled.begin(), scaled.begin() + buffer.period, one.begin(), &Pcm16);
    const qsizetype bytes = qsizetype(one.size() * sizeof(short));
    buffer.pcm.reserve(bytes * buffer.repetitions);
    for (unsigned r = 0; r < buffer.repetitions; ++r)
        buffer.pcm.append(reinterpret_cast<const char*>(one.data()), bytes);
    return buffer;
}

} // namespace sound
