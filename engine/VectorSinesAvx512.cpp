// Compiled with -mavx512f: nothing here may be inline code from a header
// other than the intrinsics, lest another file use a copy built for AVX-512.
#include "engine/EngineConstants.h"
#include "engine/VectorSinesWide.h"

#include <immintrin.h>
#include <sleef.h>

namespace engine {

unsigned ReducedSinesAvx512(const double* phases, double* sines, double* cosines, unsigned count)
{
    const __m512d inverse = _mm512_set1_pd(INV_PHASE_PERIOD);
    const __m512d period = _mm512_set1_pd(PHASE_PERIOD);
    unsigned i = 0;
    for (; i + 8 <= count; i += 8) {
        // ReducePhase, lane by lane: the same products, the same truncation
        // (the form with a mask of all lanes, as GCC 12 warns wrongly of
        // the plain one's unset operand).
        const __m512d theta = _mm512_loadu_pd(phases + i);
        const __m512d turns = _mm512_maskz_roundscale_pd(__mmask8(0xFF), _mm512_mul_pd(theta, inverse),
                                                         _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m512d phi = _mm512_sub_pd(theta, _mm512_mul_pd(turns, period));
        if (cosines) {
            const Sleef___m512d_2 both = Sleef_sincosd8_u10(phi);
            _mm512_storeu_pd(sines + i, both.x);
            _mm512_storeu_pd(cosines + i, both.y);
        } else {
            _mm512_storeu_pd(sines + i, Sleef_sind8_u10(phi));
        }
    }
    return i;
}

} // namespace engine
