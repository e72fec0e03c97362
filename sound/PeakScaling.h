#pragma once
// Samples as sound: divided by the signal's peak, so that the loudest sample
// is full scale and none exceeds it.

#include <vector>

namespace sound {

// y[0..count) / max|y|, in [-1, 1]; all zeros when the peak is 0 or not
// finite. A sample that is not finite becomes 0.
std::vector<double> ScaledToPeak(const double* y, unsigned count);

// A scaled sample as a 16-bit code: round(v * 32767), so that +1 and -1 are
// both within range and 0 stays 0.
short Pcm16(double scaled);

} // namespace sound
