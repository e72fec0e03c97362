#pragma once
// Runs of equal levels in a pulse train. CPFSK and DPSK move their phase
// offset only where the level changes, so within a run every sample has the
// same offset and their phases fill in one plain loop per run.

#include <algorithm>
#include <functional>

namespace engine {

// The last sample of the run of equal levels that starts at `first` < count.
inline unsigned LastOfRun(const double* levels, unsigned first, unsigned count)
{
    const double* differs = std::adjacent_find(levels + first, levels + count, std::not_equal_to<>());
    return differs == levels + count ? count - 1 : unsigned(differs - levels);
}

} // namespace engine
