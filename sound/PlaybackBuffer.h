#pragma once
// What "Ascolta" plays: the signal repeated for about two seconds, as 16-bit
// mono samples at the signal's own rate. The signal's last sample opens the
// next period (it repeats the first bit's start), so one repetition is the
// first count - 1 samples and the repetitions join without a seam.

#include <QByteArray>

namespace sound {

inline constexpr double kPlaybackSeconds = 2.0;

struct PlaybackBuffer {
    int sampleRate = 0;        // samples per second
    unsigned period = 0;       // samples of one repetition
    unsigned repetitions = 0;  // whole repetitions, at least 1
    QByteArray pcm;            // period * repetitions 16-bit samples, native byte order

    unsigned Frames() const { return period * repetitions; }
    double Seconds() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

// The repetitions nearest to `seconds` of sound, at least one; y holds
// `count` samples owned by the caller (an empty buffer when count is 0).
PlaybackBuffer MakePlaybackBuffer(const double* y, unsigned count, int rate,
                                  double seconds = kPlaybackSeconds);

} // namespace sound
