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
// Inline: the bit clock reduces a phase at every sample it looks at.

#include "engine/EngineConstants.h"

#include <cmath>

namespace engine {

inline double ReducePhase(double theta)
{
    const double q = theta * INV_PHASE_PERIOD;
    const double k = std::trunc(q);
    return theta - k * PHASE_PERIOD;
}

} // namespace engine
