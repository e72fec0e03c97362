// Compiled with -mavx512f, like the engine's loop for that unit.
#include "BareSinesLoop.h"

#include <immintrin.h>
#include <sleef.h>

unsigned BareSinesAvx512(const double* phases, double* sines, double* cosines, unsigned count)
{
    return BareSinesOver<__m512d, Sleef_sind8_u10, Sleef_sincosd8_u10>(phases, sines, cosines, count);
}
