#pragma once
// Every sine and cosine of the engine is taken of a reduced phase.
//
// Rule: q = theta * INV_PHASE_PERIOD, k = q truncated toward zero,
// phi = theta - k * PHASE_PERIOD. Hence:
//  - theta >= 0 gives phi in [0, PHASE_PERIOD) up to rounding. A phase on a
//    whole number of periods gives 0 or a little more, a phi just below
//    PHASE_PERIOD whose sine is about +8.2e-10, or, when q rounds up to the
//    whole number, a phi a few units in the last place below 0.
//  - theta < 0 gives phi in (-PHASE_PERIOD, 0]: negative phases stay negative.
//  - NaN and +-inf give NaN (inf - inf), and so do their sine and cosine.
//  - Huge finite values (|theta| beyond about 2^53 periods) give a finite phi
//    that carries no information (often exactly 0); k stays a double, so no
//    value is ever converted to an integer type.
//
// Inline because every sample of every signal goes through it.

#include "engine/EngineConstants.h"

#include <cmath>
#include <numbers>

namespace engine {

inline double ReducePhase(double theta)
{
    const double q = theta * INV_PHASE_PERIOD;
    const double k = std::trunc(q);
    return theta - k * PHASE_PERIOD;
}

// sin and cos of ReducePhase(theta).
inline double ReducedSin(double theta)
{
    return std::sin(ReducePhase(theta));
}

inline double ReducedCos(double theta)
{
    return std::cos(ReducePhase(theta));
}

// The sign of ReducedSin(theta): +1, -1, or 0 for a sine of 0 or NaN. The bit
// clock reads nothing else of its sine, so most samples need none: a reduced
// phase farther than SIGN_MARGIN from every zero of the sine (0, pi, 2*pi) has
// a sine of at least sin(SIGN_MARGIN), about 1e-3, whose sign no rounding of
// std::sin can turn. Every other phase (near a zero, negative, beyond 2*pi,
// NaN) takes std::sin as ReducedSin does, so the answer is always that of
// ReducedSin.
inline constexpr double SIGN_MARGIN = 1.0 / 1024.0;

inline int ReducedSinSign(double theta)
{
    constexpr double pi = std::numbers::pi;
    const double phi = ReducePhase(theta);
    if (phi > SIGN_MARGIN && phi < pi - SIGN_MARGIN)
        return 1;
    if (phi > pi + SIGN_MARGIN && phi < 2.0 * pi - SIGN_MARGIN)
        return -1;
    const double s = std::sin(phi);
    return s > 0.0 ? 1 : s < 0.0 ? -1 : 0;
}

} // namespace engine
