#pragma once
// Frequency keying between f_lo = fp - df (bit 0) and f_hi = df + fp (bit 1).
// FSK (any code but SCHEME_CPFSK) switches as between two free-running
// oscillators: each sample's phase is f * tau measured from t = 0. CPFSK
// carries the phase over each boundary: on the last sample of a bit whose
// successor has the other level, the phase offset moves by (f_old - f_new) *
// tau of that sample, so the waveform stays continuous. The offset is never
// reduced; the last sample (which repeats the last bit) never moves it.

#include "params/ModParams.h"

namespace engine {

// levels: the pulse train's `count` levels (0.0 or 1.0), read only. x and y:
// arrays of `count` doubles owned by the caller, receiving the time axis and
// the modulated samples. Reads scheme, carrierAmplitude, carrierFrequency and
// deviation (Hz, used as entered: 0 reproduces the carrier, >= fp runs the
// bit-0 phase backwards).
void KeyFrequency(const ModParams& params, double carrierPeriod, const double* levels,
                  double* x, double* y, unsigned count);

} // namespace engine
