/*
 * Turns one harmonic into table texts, blanking weak ones to zero.
 */
#include "spectrum/HarmonicsTable.h"

#include "brevant/CSignal.h"

double TablePhaseDegrees(double radians)
{
    return radians * TABLE_DEG_PER_RAD + 0.00005;
}

HarmonicRowTexts HarmonicRow(unsigned k, double amplitude, double phase, double peak)
{
    double shownAmplitude = amplitude;
    double degrees = TablePhaseDegrees(phase);
    // With a peak of 2, an amplitude of 0.019 shows as 0; its phase loses the added 0.00005 too.
    if (!(amplitude >= 0.01 * peak)) {
        shownAmplitude = 0.0;
        degrees = 0.0;
    }
    return {QString::number(k), CSignal::Convert(shownAmplitude, 8), CSignal::Convert(degrees, 2)};
}
