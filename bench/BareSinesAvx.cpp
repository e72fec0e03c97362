// Compiled with -mavx, like the engine's loop for that unit.
#include "BareSinesLoop.h"

#include <immintrin.h>
#include <sleef.h>

unsigned BareSinesAvx(const double* phases, double* sines, double* cosines, unsigned count)
{
    return BareSinesOver<__m256d, Sleef_sind4_u10, Sleef_sincosd4_u10>(phases, sines, cosines, count);
}
