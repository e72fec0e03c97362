// Compiled with -mavx: nothing here may be inline code from a header other
// than the intrinsics, lest another file use a copy built for AVX.
#include "engine/EngineConstants.h"
#include "engine/VectorSinesWide.h"

#include <immintrin.h>
#include <sleef.h>

namespace engine {

namespace {

// The lanes from i on, at most 4, as the mask of the AVX loads and stores:
// all bits set in a lane that is there, none in one that is not.
__m256i Lanes(unsigned i, unsigned count)
{
    const long long rest = count - i;
    return _mm256_set_epi64x(rest > 3 ? -1 : 0, rest > 2 ? -1 : 0, rest > 1 ? -1 : 0, -1);
}

} // namespace

// As the AVX-512 loop, with four lanes. Sleef_sind4_u10 and
// Sleef_sincosd4_u10 pick among SLEEF's AVX, FMA4 and AVX2 code themselves.
unsigned ReducedSinesAvx(const double* phases, double scale, double* sines, double* cosines, unsigned count)
{
    const __m256d inverse = _mm256_set1_pd(INV_PHASE_PERIOD);
    const __m256d period = _mm256_set1_pd(PHASE_PERIOD);
    const __m256d factor = _mm256_set1_pd(scale);
    const auto reduced = [&](unsigned i) {
        const __m256d theta = _mm256_maskload_pd(phases + i, Lanes(i, count));
        const __m256d turns = _mm256_round_pd(_mm256_mul_pd(theta, inverse), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        return _mm256_sub_pd(theta, _mm256_mul_pd(turns, period));
    };
    __m256d next = count > 0 ? reduced(0) : _mm256_setzero_pd();
    for (unsigned i = 0; i < count; i += 4) {
        const __m256i lanes = Lanes(i, count);
        const __m256d phi = next;
        if (i + 4 < count)
            next = reduced(i + 4);
        if (cosines) {
            const Sleef___m256d_2 both = Sleef_sincosd4_u10(phi);
            _mm256_maskstore_pd(sines + i, lanes, _mm256_mul_pd(both.x, factor));
            _mm256_maskstore_pd(cosines + i, lanes, _mm256_mul_pd(both.y, factor));
        } else {
            _mm256_maskstore_pd(sines + i, lanes, _mm256_mul_pd(Sleef_sind4_u10(phi), factor));
        }
    }
    return count;
}

} // namespace engine
