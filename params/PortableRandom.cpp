#include "params/PortableRandom.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kStartState = 1;

// Unsigned 32-bit arithmetic wraps, which is the mod 2^32 of the generator.
std::uint32_t g_state = kStartState;

}  // namespace

int PortableRand()
{
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & PORTABLE_RAND_MAX);
}

void ResetPortableRand()
{
    g_state = kStartState;
}
