#pragma once
// The time axis shared by the three signals of a run: t = 0.0 for sample 0
// and, after each sample, t = t + SAMPLE_STEP. t is accumulated by that
// repeated addition, not computed as j * SAMPLE_STEP (750 additions give
// 188.49555923999765, not 188.49555924), so every sample loop sees the same t
// for sample j. The first MAX_SAMPLES values are added up once, when the
// program is compiled.

#include "engine/EngineConstants.h"

#include <array>

namespace engine {

// t of samples 0 .. MAX_SAMPLES - 1.
extern const std::array<double, MAX_SAMPLES> TIME_AXIS;

// Writes the t of samples 0 .. count - 1 into t, an array of count doubles
// owned by the caller; past MAX_SAMPLES the additions go on.
void FillTimeAxis(double* t, unsigned count);

// Where a sample loop that writes the time axis into x (count doubles) reads
// t from: TIME_AXIS for a run of at most MAX_SAMPLES samples, so that the
// loop writes x and its own samples in one pass; past that, x itself, which
// this fills first.
inline const double* TimeAxisToRead(double* x, unsigned count)
{
    if (count <= MAX_SAMPLES)
        return TIME_AXIS.data();
    FillTimeAxis(x, count);
    return x;
}

} // namespace engine
