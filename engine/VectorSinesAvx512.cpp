// Compiled with -mavx512f: nothing here may be inline code from a header
// other than the intrinsics, lest another file use a copy built for AVX-512.
#include "engine/EngineConstants.h"
#include "engine/VectorSinesWide.h"

#include <immintrin.h>
#include <sleef.h>

namespace engine {

namespace {

// The lanes from i on, at most 8, the rest of a last vector masked off.
__mmask8 Lanes(unsigned i, unsigned count)
{
    return count - i >= 8 ? __mmask8(0xFF) : __mmask8((1u << (count - i)) - 1u);
}

} // namespace

unsigned ReducedSinesAvx512(const double* phases, double scale, double* sines, double* cosines, unsigned count)
{
    const __m512d inverse = _mm512_set1_pd(INV_PHASE_PERIOD);
    const __m512d period = _mm512_set1_pd(PHASE_PERIOD);
    const __m512d factor = _mm512_set1_pd(scale);
    // ReducePhase, lane by lane: the same products, the same truncation. A
    // last vector that is not whole is loaded and stored with its missing
    // lanes masked off.
    const auto reduced = [&](unsigned i) {
        const __mmask8 lanes = Lanes(i, count);
        const __m512d theta = _mm512_maskz_loadu_pd(lanes, phases + i);
        const __m512d turns = _mm512_maskz_roundscale_pd(lanes, _mm512_mul_pd(theta, inverse),
                                                         _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        return _mm512_sub_pd(theta, _mm512_mul_pd(turns, period));
    };
    // Each vector's phases are reduced before the sines of the one before
    // are taken, so that the reduction need not wait for the sines.
    __m512d next = count > 0 ? reduced(0) : _mm512_setzero_pd();
    for (unsigned i = 0; i < count; i += 8) {
        const __mmask8 lanes = Lanes(i, count);
        const __m512d phi = next;
        if (i + 8 < count)
            next = reduced(i + 8);
        if (cosines) {
            const Sleef___m512d_2 both = Sleef_sincosd8_u10(phi);
            _mm512_mask_storeu_pd(sines + i, lanes, _mm512_mul_pd(both.x, factor));
            _mm512_mask_storeu_pd(cosines + i, lanes, _mm512_mul_pd(both.y, factor));
        } else {
            _mm512_mask_storeu_pd(sines + i, lanes, _mm512_mul_pd(Sleef_sind8_u10(phi), factor));
        }
    }
    return count;
}

} // namespace engine
