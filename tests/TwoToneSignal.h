#pragma once
// A signal whose spectrum is known exactly, for the spectrum window's tests.

#include "brevant/CSignal.h"

#include <cmath>
#include <numbers>

// One period of 64 samples of cos(2 pi j / 64) + 0.5 cos(2 pi 3j / 64),
// closed by the first sample of the next period: N = 64, harmonic 1 of
// amplitude 1, harmonic 3 of amplitude 0.5, both of phase 0, nothing else;
// the aliases start at harmonic 32.
inline CSignal TwoToneSignal()
{
    constexpr unsigned kPeriod = 64;
    CSignal signal;
    signal.RedimXY(kPeriod + 1);
    for (unsigned j = 0; j <= kPeriod; ++j) {
        const double angle = 2.0 * std::numbers::pi * j / kPeriod;
        signal.m_pX[j] = j;
        signal.m_pY[j] = std::cos(angle) + 0.5 * std::cos(3.0 * angle);
    }
    signal.m_dPicco = 1.5;
    signal.m_dDurata = 0.02;
    return signal;
}
