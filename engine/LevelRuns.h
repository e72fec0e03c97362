#pragma once
// Runs of equal levels in a pulse train. CPFSK moves its phase offset only
// where the level changes, so within a run every sample has the same offset
// and its phases fill in one plain loop per run.

#include <cstring>

namespace engine {

namespace level_runs {

#if defined(__GNUC__)
// GCC's and Clang's vector arithmetic: two vectors of four compares, which a
// function marked QUENDRA_VECTOR_LOOPS builds for each unit it is built for
// (a plain loop of eight compares stays scalar in GCC 12).
using Four = double __attribute__((vector_size(4 * sizeof(double))));

inline bool EightEqual(const double* block, double level)
{
    Four low;
    Four high;
    std::memcpy(&low, block, sizeof low);
    std::memcpy(&high, block + 4, sizeof high);
    const auto differ = (low != level) | (high != level);
    const auto folded = differ | __builtin_shufflevector(differ, differ, 2, 3, 0, 1);
    return (folded[0] | folded[1]) == 0;
}
#else
inline bool EightEqual(const double* block, double level)
{
    bool same = true;
    for (unsigned k = 0; k < 8; ++k)
        same &= block[k] == level;
    return same;
}
#endif

} // namespace level_runs

// The last sample of the run of equal levels that starts at `first` < count
// (a NaN level is a run of its own). Eight levels at a time while all eight
// are the run's, then one by one.
inline unsigned LastOfRun(const double* levels, unsigned first, unsigned count)
{
    const double level = levels[first];
    unsigned i = first + 1;
    while (i + 8 <= count && level_runs::EightEqual(levels + i, level))
        i += 8;
    while (i < count && levels[i] == level)
        ++i;
    return i - 1;
}

} // namespace engine
