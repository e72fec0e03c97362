#include "engine/VectorSines.h"

#include "engine/PhaseReduction.h"
#include "engine/VectorSinesWide.h"

#include <sleef.h>

namespace engine {

namespace {

// Returns how many entries it did, from the first: all of them, or none
// where the processor has no vector unit the engine has a loop for.
using Lanes = unsigned (*)(const double* phases, double scale, double* sines, double* cosines, unsigned count);

unsigned NoLanes(const double*, double, double*, double*, unsigned)
{
    return 0;
}

// The widest vector unit of this processor that SLEEF has code for.
Lanes WidestLanes()
{
#ifdef QUENDRA_WIDE_SINES
    if (__builtin_cpu_supports("avx512f"))
        return ReducedSinesAvx512;
    if (__builtin_cpu_supports("avx"))
        return ReducedSinesAvx;
#endif
    return NoLanes;
}

} // namespace

void ReducedSines(const double* phases, double scale, double* sines, double* cosines, unsigned count)
{
    static const Lanes widest = WidestLanes();
    for (unsigned i = widest(phases, scale, sines, cosines, count); i < count; ++i) {
        const double phi = ReducePhase(phases[i]);
        if (cosines)
            cosines[i] = Sleef_cos_u10(phi) * scale;
        sines[i] = Sleef_sin_u10(phi) * scale;
    }
}

} // namespace engine
