#pragma once
// The spectrum window's info line: the simulation time and the frequency of
// the first harmonic, the spacing of all the harmonics the table lists.

#include <QString>

// The analysis takes the N = points - 1 samples of the signal as one period
// (the last sample opens the next one), so harmonic k lies at k / (N * dt),
// dt being the real time between two samples, one twenty-fifth of a carrier
// period (carrierFrequency in Hz). The analysis window N * dt equals the
// simulation time T only when the signal holds 25 * fp * T + 1 samples with
// 25 * fp * T whole: a signal cut at the engine's sample limit, or one whose
// last bit ends between two samples, is analysed over a window other than T,
// and its harmonics are not k / T apart. 0 when there are fewer than two
// samples (nothing is analysed).
double FirstHarmonicHz(unsigned points, double carrierFrequency);

// A number of the info line: five decimals between 0.001 and 10^7 (and for
// 0), so that the usual values read as they always have; six significant
// digits with an exponent beyond (1e+300, 2.5e-09), where five decimals
// would show 300 digits or 0.00000.
QString InfoNumber(double value);

// "Tempo di Simulazione: <T>[s]   -   Frequenza prima Armonica <f>[Hz]", in
// the installed language.
QString SpectrumInfoLine(double simTime, double firstHarmonicHz);
