#pragma once
// One whole engine run without any pane: the pulse train, the carrier and the
// modulated signal of params.scheme, built in the program's fixed order into
// vectors. The main window builds the same signals into its own arrays; this
// composition serves tests and benchmarks as the reference of a run.

#include "engine/RunTables.h"
#include "params/ModParams.h"

#include <vector>

namespace engine {

struct SampledSignal {
    std::vector<double> x;  // time axis, radians of carrier phase
    std::vector<double> y;  // values
};

struct EngineRun {
    SampledSignal modulating;  // pulse train, levels 0.0 and 1.0
    SampledSignal carrier;
    SampledSignal modulated;
    double modulatedYScale = 0.0;  // vertical full scale of the modulated pane
    RunTables tables;              // what the three signals shared
};

// Precondition: params validated (non-empty sequence of '0' and '1', A, fp,
// T > 0, T / L >= 1 / fp, QAM lengths a multiple of 2 or 4) and scheme one of
// the eight scheme codes; any other code gives modulated samples of 0.
// Every signal gets the pulse train's sample count. The bit clock runs once
// and each carrier sine is taken once (RunTables). Reuses the storage of
// `run`, so repeated runs of one size allocate only the temporary arrays.
void RunEngine(const ModParams& params, EngineRun& run);

} // namespace engine
