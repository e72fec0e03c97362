#pragma once
// An engine run written a second time, from the behaviour alone and sample by
// sample, to check the program against: every loop accumulates its own time,
// every signal runs its own bit clock and takes std::sin and std::cos of each
// of its phases, and nothing of the engine is called or included (not even
// its constants). The main window's run and the engine's functions must give
// the same sample counts, time axes and bit boundaries exactly, and samples
// within a few units in the last place of their amplitude (the sines being
// another library's).

#include "params/ModParams.h"

#include <QtGlobal>

#include <vector>

namespace oracle {

struct Run {
    std::vector<double> x;           // the time axis, shared by the three signals
    std::vector<double> modulating;  // pulse levels
    std::vector<double> carrier;
    std::vector<double> modulated;
    double modulatedYScale = 0.0;    // the bottom pane's vertical full scale
};

// The three signals of a run of params.scheme, one of the eight codes, for a
// record the parameter dialog accepts.
Run Compute(const ModParams& params);

// The sample count and the pulse train alone, for any sequence of '0' and
// '1' characters over simTime seconds at carrierFrequency Hz.
Run PulseTrain(const ModParams& params);

// The largest difference allowed between the engine's sample and this one:
// a few units in the last place of the signal's amplitude (A, or the QAM
// envelope, which is at most sqrt(2) whatever A is).
double SampleTolerance(const ModParams& params);

} // namespace oracle
