#pragma once
// Quadrature amplitude modulation. The sequence is cut into symbols of 2
// (4-QAM) or 4 (16-QAM) bits; symbol k is sent during bit period k of the bit
// clock as Q[k] * sin + I[k] * cos of a carrier whose phase restarts at 0 on
// the symbol's first sample. The symbols fill the first a bit periods; the
// rest of the signal is 0. Samples are not scaled by the carrier amplitude:
// their envelope is sqrt(I^2 + Q^2) <= sqrt(2).

#include "params/ModParams.h"

#include <QStringView>

#include <vector>

namespace engine {

// Levels of a run's symbols, entry k for symbol k; both vectors have one entry
// per whole symbol of the sequence.
struct QamSymbols {
    std::vector<double> inPhase;     // I
    std::vector<double> quadrature;  // Q
};

// 4-QAM, characters 2k and 2k + 1: '0' gives +1, '1' gives -1, for I and Q.
QamSymbols MapQam4(QStringView sequence);

// 16-QAM, characters 4k..4k + 3 = b0 b1 b2 b3: b0 gives the sign of I and b1
// that of Q ('1' positive, otherwise negative: the opposite of 4-QAM); when
// b0 equals b1, b2 chooses the magnitude of I and b3 that of Q, otherwise b3
// that of I and b2 that of Q; '1' gives 1, otherwise 1/3.
QamSymbols MapQam16(QStringView sequence);

// Writes the time axis into x and the samples into y, arrays of `count`
// doubles owned by the caller. The symbols follow a bit clock of its own over
// params.sequence (reads sequence, simTime, carrierFrequency; never the
// amplitude). Returns the largest |sample| produced, 0 when none was.
double SynthesizeQam(const QamSymbols& symbols, const ModParams& params, double carrierPeriod,
                     double* x, double* y, unsigned count);

// Vertical full scale of the pane showing a QAM signal: it follows the peak
// that SynthesizeQam returned, or the carrier amplitude when that is 0.
double QamVerticalScale(double peak, double amplitude);

} // namespace engine
