#pragma once
// The constellation of a run: the I/Q points of the scheme's mapping, each
// with its label, and the point each transmitted symbol took, in order.
//
// Phase keying (PSK, DPSK) draws the modulated signal A sin(wt + phi) as a
// phasor against the carrier Vp(t) = A sin(wt): I is the part in phase with
// the carrier, Q the part a quarter period ahead, so a point lies at angle
// phi, A volts from the origin. PSK has two points, bit 0 at phase 0 and bit
// 1 at the phase shift. DPSK keys a bit onto a change of phase, not onto a
// point: the points are the phase states the signal actually went through
// (0, shift, 2 shift, ... reduced to one turn), labelled with their phase in
// degrees, and symbol j is the state during bit j.
//
// QAM draws the engine's own levels: I multiplies the cosine and Q the sine
// of the carrier, in volts as sent (the samples are not scaled by A). The
// points are the 4 or 16 symbols of the mapping, labelled with their bits.
//
// Only the bits the signal holds are symbols here: a signal cut at the
// sample limit did not transmit its later bits.

#include "params/ModParams.h"

#include <QString>

#include <vector>

namespace constellation {

struct ConstellationPoint {
    double inPhase;     // I, volts
    double quadrature;  // Q, volts
    QString label;      // bits of the symbol (PSK, QAM) or phase state (DPSK)
};

struct Constellation {
    std::vector<ConstellationPoint> points;
    // For each transmitted symbol in order, the index of its point.
    std::vector<std::size_t> sent;
    // Largest |I| or |Q| of the points, volts; 0 when there are none.
    double Reach() const;
};

// PSK, DPSK, 4-QAM and 16-QAM have a constellation; no other scheme does.
bool HasConstellation(ModScheme scheme);

// The bits of params.sequence whose period begins inside the signal of a run
// of `params`: all of them unless the signal was cut at the sample limit.
qsizetype BitsTransmitted(const ModParams& params);

// The constellation of a run of `params` (an accepted record); empty for a
// scheme without one.
Constellation ConstellationOf(const ModParams& params);

// A phase in degrees reduced to [0, 360), as the label of a DPSK state:
// rounded to two decimals, shortest form, with the degree sign.
QString PhaseLabel(double radians);

} // namespace constellation
