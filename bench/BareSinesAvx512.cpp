// Compiled with -mavx512f, like the engine's loop for that unit.
#include <immintrin.h>
#include <sleef.h>

unsigned BareSinesAvx512(const double* phases, double* sines, double* cosines, unsigned count)
{
    unsigned i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m512d phi = _mm512_loadu_pd(phases + i);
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
