/*
 * Tests parameters for the unset marker and converts angles between degrees and radians.
 */
#include "params/ModParams.h"

#include <bit>
#include <cmath>
#include <cstdint>

bool IsUnset(double value)
{
    return std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(PARAM_UNSET);
}

double RadiansToDegreesCut(double radians)
{
    const double degrees = radians * DEG_PER_RAD;
    const double whole = std::trunc(degrees);
    const double fraction = degrees - whole;
    // Truncation works toward zero for either sign: -29.999 splits into -29 and -99 hundredths,
    // giving -29.99.
    const double hundredths = std::trunc(fraction * 100.0);
    return whole + hundredths * 0.01;
}

double DegreesToRadians(double degrees)
{
    return degrees * RAD_PER_DEG;
}
