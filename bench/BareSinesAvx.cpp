// Compiled with -mavx, like the engine's loop for that unit.
#include <immintrin.h>
#include <sleef.h>

unsigned BareSinesAvx(const double* phases, double* sines, double* cosines, unsigned count)
{
    unsigned i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m256d phi = _mm256_loadu_pd(phases + i);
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
