// Compiled with -mavx512f: nothing here may be inline code from a header
// other than the intrinsics and the loop's own, lest another file use a copy
// built for AVX-512.
#include "engine/VectorSinesLoop.h"
#include "engine/VectorSinesWide.h"

#include <immintrin.h>
#include <sleef.h>

namespace engine {

namespace {

// The zero-masked form with every lane kept: GCC 12 warns of the plain
// form's undefined vector as of a variable used uninitialised.
__m512d TruncateAvx512(__m512d q)
{
    return _mm512_maskz_roundscale_pd(__mmask8(0xFF), q, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
}

} // namespace

unsigned ReducedSinesAvx512(const double* phases, double scale, double* sines, double* cosines, unsigned count)
{
    return ReducedSinesOver<__m512d, TruncateAvx512, Sleef_sind8_u10, Sleef_sincosd8_u10>(phases, scale, sines,
                                                                                          cosines, count);
}

} // namespace engine
