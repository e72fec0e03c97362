#pragma once
// Fixed numbers of the modulation engine. Time is measured in radians of
// carrier phase: one sample is SAMPLE_STEP, and the carrier advances by
// PHASE_PERIOD every 25 samples whatever its frequency is.

namespace engine {

// PHASE_PERIOD / 25 as the program has always written it; 2*pi/25 to full
// precision would be 0.25132741228718347.
inline constexpr double SAMPLE_STEP = 0.25132741232;

// The period of the phase reduction. It exceeds 2*pi by 8.2e-10, which is what
// lets a phase lying on a period boundary to within rounding keep a sine that
// is not negative (see PhaseReduction.h and BitClock.h).
inline constexpr double PHASE_PERIOD = 6.283185308;

// 1 / PHASE_PERIOD rounded to a double (not 1 / (2*pi)).
inline constexpr double INV_PHASE_PERIOD = 0.15915494307111402;

// Largest number of samples of any signal of a run.
inline constexpr unsigned MAX_SAMPLES = 3000u;

// Horizontal full scale of a pane per doubled sample: 1.01 * SAMPLE_STEP / 2.
inline constexpr double X_SCALE_FACTOR = 0.1269203432216;

// Horizontal full scale of a pane that shows n samples. 2 * n is formed as an
// integer and only then converted, as every pane has always received it.
constexpr double XFullScale(unsigned n)
{
    return double(2u * n) * X_SCALE_FACTOR;
}

} // namespace engine
