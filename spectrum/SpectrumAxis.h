#pragma once
// The arithmetic of the spectrum plot, free of widgets: where harmonic k
// lies in hertz, its height in decibels, where the aliases begin, the ticks
// of the frequency axis, which lines carry a frequency label, and the
// harmonic count that takes in the carrier and its sidebands.
//
// Harmonic numbers are the plot's positions along x: harmonic k sits at
// position k whatever the axis shows (numbers or hertz), so that switching
// the axis moves no line, only the labels.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <span>
#include <vector>

namespace spectrum {

// Abscissa of harmonic k in the points the window hands its pane: 2k.
inline constexpr double kAbscissaPerHarmonic = 2.0;

// The frequency of harmonic k, k times the first harmonic's (Hz).
double HarmonicHz(double k, double firstHarmonicHz);

// The decibel scale: 0 dB is the strongest line shown, and nothing is drawn
// below kDbFloor, 80 dB under it (a ten-thousandth of its amplitude), where
// the transform's rounding noise of a line that should be zero lies.
inline constexpr double kDbFloor = -80.0;

// 20 log10(amplitude / strongest), never below kDbFloor. An amplitude that
// is zero, negative, not a number, or a strongest that is not a positive
// finite number gives the floor.
double AmplitudeDb(double amplitude, double strongest);

// The largest finite amplitude, 0 when there is none.
double Strongest(std::span<const double> amplitudes);

// The lowest harmonic that is an alias of a lower one: the analysis takes
// N = points - 1 samples as one period, so the harmonics at or above N / 2
// repeat those below it (k and N - k look alike), and k = N / 2 itself is
// where the two meet. The result is ceil(N / 2); 0 when there is nothing to
// analyse (fewer than two points).
unsigned FirstAliasHarmonic(unsigned points);

// Where the shading of the aliases starts, as a harmonic position: half a
// spacing before the first alias, so that its line stands inside the shaded
// band (N / 2 itself for an odd N). Negative when there is no analysis.
double AliasShadeStart(unsigned points);

// A frequency as the labels show it: four significant digits at most,
// without trailing zeros, in Hz, kHz or MHz so that the number lies in
// [1, 1000): "50 Hz", "1.5 kHz", "12.5 Hz", "2.4 MHz", "0 Hz".
QString FrequencyText(double hz);

// One tick of the frequency axis: its harmonic position and its label.
struct AxisTick {
    double position;
    QString label;
};

// The ticks of an axis and its title.
struct FrequencyAxis {
    std::vector<AxisTick> ticks;
    QString title;
};

// Ticks over the harmonic positions [lo, hi], at least `divisions` of them
// where the span allows.
// Harmonic numbers: whole numbers on a 1-2-5 step of at least 1, titled
// "Armonica".
FrequencyAxis HarmonicNumberAxis(double lo, double hi, double divisions);
// Hertz: round frequencies on a 1-2-5 step in the unit that the largest of
// them needs (Hz, kHz, MHz), titled "f [kHz]" and so on; the ticks fall
// between the harmonics where round frequencies do. A first harmonic that
// is not a positive finite number falls back to harmonic numbers.
FrequencyAxis HertzAxis(double lo, double hi, double firstHarmonicHz, double divisions);

// The lines that may carry a frequency label, strongest first: harmonics 1
// to firstAlias - 1 (all of them for firstAlias 0) of at least
// `minAmplitude`, the kLabelCandidates strongest of them at most.
inline constexpr std::size_t kLabelCandidates = 64;
std::vector<unsigned> LabelCandidates(std::span<const double> amplitudes, unsigned firstAlias, double minAmplitude);

// The lines that carry a frequency label: at most `maxLabels`, strongest
// first; never harmonic 0 (the mean, at 0 Hz), an alias (k >= firstAlias;
// 0: none) or a line weaker than `minAmplitude`. boxes[k] is where the
// label of line k would stand and tops[k] the top of its line, in pixels
// (read for the candidates above only): a
// label is left out when its box, grown by `gap`, would touch a box already
// taken or be crossed by the line of a stronger harmonic. Equal amplitudes
// go to the lower harmonic. In harmonic order.
std::vector<unsigned> StrongestLineLabels(std::span<const double> amplitudes, std::span<const QRectF> boxes,
                                          std::span<const QPointF> tops, double gap, unsigned firstAlias,
                                          double minAmplitude, unsigned maxLabels);

// The harmonic count that takes in the carrier and its sidebands in one
// step: twice the carrier's harmonic number fp / f1, rounded, at least 1
// and at most `maxCount`. 0 when either frequency is not a positive finite
// number (nothing sensible to propose).
unsigned CarrierSidebandCount(double carrierHz, double firstHarmonicHz, unsigned maxCount);

}  // namespace spectrum
