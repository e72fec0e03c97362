/*
 * Chooses the widest vector loop the processor supports, once per process, and falls back to
 * SLEEF's scalar functions when there is none.
 */
#include "BareSines.h"

#include <sleef.h>

using Lanes = unsigned (*)(const double* phases, double* sines, double* cosines, unsigned count);

#ifdef QUENDRA_WIDE_SINES
unsigned BareSinesAvx512(const double* phases, double* sines, double* cosines, unsigned count);
unsigned BareSinesAvx(const double* phases, double* sines, double* cosines, unsigned count);
#endif

static Lanes WidestLanes()
{
#ifdef QUENDRA_WIDE_SINES
    if (__builtin_cpu_supports("avx512f"))
        return BareSinesAvx512;
    if (__builtin_cpu_supports("avx"))
        return BareSinesAvx;
#endif
    return nullptr;
}

void BareVectorSines(const double* phases, double* sines, double* cosines, unsigned count)
{
    static const Lanes widest = WidestLanes();
    // A wide loop returns count, its padded tail included, so the scalar loop runs only when
    // widest is null.
    for (unsigned i = widest ? widest(phases, sines, cosines, count) : 0; i < count; ++i) {
        if (cosines)
            cosines[i] = Sleef_cos_u10(phases[i]);
        sines[i] = Sleef_sin_u10(phases[i]);
    }
}
