/*
 * Adds up the time axis at compile time, then serves each run by copying from that table.
 */
#include "engine/TimeAxis.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::array<double, MAX_SAMPLES> Accumulated()
{
    std::array<double, MAX_SAMPLES> axis{};
    double t = 0.0;
    for (double& entry : axis) {
        entry = t;
        t = t + SAMPLE_STEP;
    }
    return axis;
}

} // namespace

// constinit refuses a table filled at startup, so even static initialisers elsewhere find it
// complete.
constinit const std::array<double, MAX_SAMPLES> TIME_AXIS = Accumulated();

void FillTimeAxis(double* t, unsigned count)
{
    const unsigned stored = std::min(count, MAX_SAMPLES);
    std::copy_n(TIME_AXIS.begin(), stored, t);
    for (unsigned j = stored; j < count; ++j)
        t[j] = t[j - 1] + SAMPLE_STEP;
}

} // namespace engine
