#pragma once
// What the window benchmarks share: the record of an accepted ASK dialog
// with the defaults but T = 0.1 s, which the engine cuts at 3000 samples,
// and the microseconds of a steady-clock interval.

#include "params/ModParams.h"

#include <chrono>
#include <numbers>

using BenchClock = std::chrono::steady_clock;

inline double Microseconds(BenchClock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

inline void AcceptRecord(ModParams& p)
{
    p.sequence = QStringLiteral("10101010");
    p.carrierFrequency = 1500.0;
    p.simTime = 0.1;
    p.carrierAmplitude = 1.0;
    p.deviation = 500.0;
    p.phaseShift = std::numbers::pi;
    p.scheme = SCHEME_ASK;
}
