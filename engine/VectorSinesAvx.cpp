// Compiled with -mavx: nothing here may be inline code from a header other
// than the intrinsics, lest another file use a copy built for AVX.
#include "engine/EngineConstants.h"
#include "engine/VectorSinesWide.h"

#include <immintrin.h>
#include <sleef.h>

namespace engine {

// Sleef_sind4_u10 and Sleef_sincosd4_u10 pick among SLEEF's AVX, FMA4 and
// AVX2 code themselves.
unsigned ReducedSinesAvx(const double* phases, double* sines, double* cosines, unsigned count)
{
    const __m256d inverse = _mm256_set1_pd(INV_PHASE_PERIOD);
    const __m256d period = _mm256_set1_pd(PHASE_PERIOD);
    unsigned i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m256d theta = _mm256_loadu_pd(phases + i);
        const __m256d turns = _mm256_round_pd(_mm256_mul_pd(theta, inverse), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256d phi = _mm256_sub_pd(theta, _mm256_mul_pd(turns, period));
        if (cosines) {
            const Sleef___m256d_2 both = Sleef_sincosd4_u10(phi);
            _mm256_storeu_pd(sines + i, both.x);
            _mm256_storeu_pd(cosines + i, both.y);
        } else {
            _mm256_storeu_pd(sines + i, Sleef_sind4_u10(phi));
        }
    }
    return i;
}

} // namespace engine
