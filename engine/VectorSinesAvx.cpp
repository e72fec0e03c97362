// Compiled with -mavx: nothing here may be inline code from a header other
// than the intrinsics and the loop's own, lest another file use a copy built
// for AVX. Sleef_sind4_u10 and Sleef_sincosd4_u10 pick among SLEEF's AVX,
// FMA4 and AVX2 code themselves.
#include "engine/VectorSinesLoop.h"
#include "engine/VectorSinesWide.h"

#include <immintrin.h>
#include <sleef.h>

namespace engine {

namespace {

__m256d TruncateAvx(__m256d q)
{
    return _mm256_round_pd(q, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
}

} // namespace

unsigned ReducedSinesAvx(const double* phases, double scale, double* sines, double* cosines, unsigned count)
{
    return ReducedSinesOver<__m256d, TruncateAvx, Sleef_sind4_u10, Sleef_sincosd4_u10>(phases, scale, sines,
                                                                                       cosines, count);
}

} // namespace engine
