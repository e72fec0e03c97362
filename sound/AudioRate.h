#pragma once
// The sample rate of the program's signals as sound. Every signal has 25
// samples per carrier period: one sample is SAMPLE_STEP radians of carrier
// phase, and a carrier period is PHASE_PERIOD radians, so one sample lasts
// carrierPeriod * SAMPLE_STEP / PHASE_PERIOD seconds = carrierPeriod / 25.
// Played or written at that rate the signal sounds at its real frequencies.

#include <optional>

namespace sound {

// Samples per second of a signal whose carrier is at `carrierFrequency` Hz:
// fp * PHASE_PERIOD / SAMPLE_STEP, which is 25 * fp to the last bits.
double SampleRate(double carrierFrequency);

// The whole number of samples per second a sound file or an audio output
// takes for that rate: the nearest one (a pitch error below 1/16000 at audio
// rates), or nothing when it would be below 1 or above kMaxWavRate.
std::optional<int> WholeSampleRate(double carrierFrequency);

// The rates an audio output is asked for: the common range of sound cards.
inline constexpr int kMinPlaybackRate = 8000;
inline constexpr int kMaxPlaybackRate = 192000;

// Largest rate written into a WAV file: its header holds 32 bits, and byte
// rates (rate * 2) must fit as well.
inline constexpr int kMaxWavRate = 1000000000;

bool IsPlaybackRate(int rate);

} // namespace sound
