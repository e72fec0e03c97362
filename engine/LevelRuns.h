#pragma once
// Runs of equal levels in a pulse train. CPFSK moves its phase offset only
// where the level changes, so within a run every sample has the same offset
// and its phases fill in one plain loop per run.

namespace engine {

// The last sample of the run of equal levels that starts at `first` < count
// (a NaN level is a run of its own). Eight levels at a time while all eight
// are the run's: a block with no way out in the middle becomes one vector
// compare.
inline unsigned LastOfRun(const double* levels, unsigned first, unsigned count)
{
    const double level = levels[first];
    unsigned i = first + 1;
    for (; i + 8 <= count; i += 8) {
        bool same = true;
        for (unsigned k = 0; k < 8; ++k)
            same &= levels[i + k] == level;
        if (!same)
            break;
    }
    while (i < count && levels[i] == level)
        ++i;
    return i - 1;
}

} // namespace engine
