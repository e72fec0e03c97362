#pragma once
// The record the parameter dialog lets through, stated on its own so that the
// fuzz targets can check the dialog against it and feed the engine with it.

#include "params/ModParams.h"
#include "res/resource.h"

#include <algorithm>
#include <cmath>

// Finite numbers (the fields read no others), amplitude, frequency and time
// above 0, a sequence of 1 to MAX_SEQUENCE_LENGTH characters '0' and '1', at
// least one carrier period per bit (equality passes), and whole QAM symbols.
inline bool IsAcceptedRecord(const ModParams& p)
{
    for (double value : {p.carrierAmplitude, p.carrierFrequency, p.simTime, p.deviation, p.phaseShift}) {
        if (!std::isfinite(value))
            return false;
    }
    const qsizetype bits = p.sequence.size();
    if (!(p.carrierAmplitude > 0.0) || !(p.carrierFrequency > 0.0) || !(p.simTime > 0.0))
        return false;
    if (bits == 0 || bits > MAX_SEQUENCE_LENGTH
        || !std::ranges::all_of(p.sequence, [](QChar c) { return c == u'0' || c == u'1'; }))
        return false;
    if (1.0 / p.carrierFrequency > p.simTime / static_cast<double>(bits))
        return false;
    if (p.scheme == SCHEME_QAM4 && bits % 2 != 0)
        return false;
    return !(p.scheme == SCHEME_QAM16 && bits % 4 != 0);
}
