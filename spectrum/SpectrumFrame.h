#pragma once
// Where everything of the spectrum plot goes in a target rectangle: the
// plot box and its mapping, the ticks and titles of both axes, the line of
// each harmonic, the band of the aliases and the legend that names it, and
// which lines carry a frequency label. The pane paints a frame and nothing
// else, so that the screen, a picture and the tests share one geometry.
//
// Positions along x are harmonic numbers (SpectrumAxis.h); values along y
// are volts, or decibels under the strongest line.

#include "brevant/ScopeScale.h"
#include "spectrum/SpectrumAxis.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPaintDevice;

#include <optional>
#include <vector>

namespace spectrum {

// How the spectrum is shown, and what the analysis it shows was made of.
struct SpectrumView {
    bool hertz = false;            // x labelled in hertz, else harmonic numbers
    bool decibel = false;          // y in decibels, else volts
    unsigned analysedPoints = 0;   // samples of the analysed signal (N + 1)
    double firstHarmonicHz = 0.0;  // 1 / (N * dt)
    double peak = 0.0;             // the signal's reference amplitude
};

// Amplitudes below this share of the signal's peak get no label, as the
// table shows them as 0.
inline constexpr double kLabelFloorShare = 0.01;
inline constexpr unsigned kMaxLabels = 5;

struct HarmonicLine {
    unsigned k;
    QLineF stem;       // from the base (zero, or the dB floor) to the value
    bool alias;        // k >= N / 2
};

struct LineLabel {
    unsigned k;
    QPointF anchor;    // the top of its line
    QString text;      // its frequency
    QRectF box;        // where the text stands
};

struct SpectrumFrame {
    QRectF target;
    QRectF plot;
    ScopeMapping mapping{QRectF(0, 0, 1, 1), ValueRange{}, ValueRange{}};
    FrequencyAxis xAxis;
    std::vector<AxisTick> yTicks;  // position: a value along y
    QString yTitle;
    double baseY = 0.0;            // pixel row of zero volts, or of the dB floor
    // In harmonic order; without the harmonics at the dB floor, which the
    // decibel view leaves out.
    std::vector<HarmonicLine> lines;
    // Lines closer together than a pixel column are drawn as one column
    // from the base to the highest of them.
    bool dense = false;
    std::optional<QRectF> aliasBand;  // inside the plot, up to its right edge
    QString aliasLegend;              // empty without aliases
    std::vector<LineLabel> labels;
    double lineWidth = 1.0;           // painter units
    double dotRadius = 2.0;
    QFont font;                       // of every text of the plot

    double XToPixel(double harmonic) const { return mapping.XToPixel(harmonic); }
    double YToPixel(double value) const { return mapping.YToPixel(value); }
};

// The label font for a target of `size` logical pixels: 8 pt in the
// template's pane, growing with the pane up to 16 pt, for a projector.
double LabelPointSize(QSizeF size);

// The frame for `amplitudes` (harmonic k at index k), the pane's settings
// (full scales and y type, as the window passed them; abscissas of
// kAbscissaPerHarmonic per harmonic) and the view, in `target` on
// `device` (its metrics and resolution; nullptr: the screen).
SpectrumFrame LayOutSpectrum(const std::vector<double>& amplitudes, const ScopeSettings& settings,
                             const SpectrumView& view, const QRectF& target, const QFont& baseFont,
                             const QPaintDevice* device = nullptr);

}  // namespace spectrum
