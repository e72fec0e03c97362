#pragma once

#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cmath>
#include <vector>

// The scale arithmetic of a scope pane, free of widgets and painting: the
// codes and settings a pane holds, the value windows fitted to them, the
// tick steps and labels, and the one mapping between values and pixels that
// the screen, the printer and test images share.

// The codes a pane understands; CEditScope.h tells what each looks like.
namespace ScopeCode {
inline constexpr int XLabelled = 1;     // x labels at the grid steps
inline constexpr int XMinorTicks = 3;   // as XLabelled, plus minor ticks
inline constexpr int YFromZero = 4;     // span rising from just below the data and zero
inline constexpr int YAuto = 5;         // bipolar data centred on zero, else anchored at zero
inline constexpr int PlayLine = 0;      // polyline
inline constexpr int PlayStems = 2;     // stems with dots (harmonics)
inline constexpr int PlaySteps = 3;     // sample-and-hold steps (pulse train)
inline constexpr int AxisHidden = 0;    // graticule only
inline constexpr int AxisShown = 1;     // frame, ticks and labels
} // namespace ScopeCode

struct ScopeSettings {
    double xFullScale = 2.0;  // span shown from x = 0, in x units
    double yFullScale = 2.0;  // vertical span shown, in y units
    double xGrid = 5.0;       // at least this many graticule divisions; 0 = none
    double yGrid = 5.0;
    int xType = ScopeCode::XLabelled;
    int yType = ScopeCode::YAuto;
    int playMode = ScopeCode::PlayLine;
    int axisMode = ScopeCode::AxisShown;
    // Seconds per x unit: when positive, x is labelled in time (TimeTicks.h);
    // 0 (default) labels x in the caller's own unit.
    double secondsPerX = 0.0;
};

// A closed interval of values on one axis; lo < hi for every fitted range.
struct ValueRange {
    double lo = 0.0;
    double hi = 1.0;
    double Span() const { return hi - lo; }
    bool Contains(double v) const { return v >= lo && v <= hi; }
};

// What the finite points of a trace cover. Points with a non-finite x or y
// are left out, as the trace skips them.
struct DataExtent {
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    int finiteCount = 0;

    static DataExtent Of(const std::vector<QPointF>& points);
    // The finite y of largest magnitude (0 without points).
    double Peak() const { return -minY > maxY ? minY : maxY; }
};

// The value windows of a pane: every finite point and the zero line lie
// inside them, whatever scale the caller gave.
//
// X: the full scale is the span from x = 0, widened to take in points below
// 0 or beyond it. Stems get half their spacing as room at both ends, so the
// first and last stem stay off the frame.
//
// Y: the full scale is the height to show. With the data's extent taken
// together with zero as [lo, hi]: data of both signs is centred on zero
// (YAuto); one-signed data is anchored at zero, which sits 5 % of the span
// inside the near edge (the bottom for data >= 0, the top for data <= 0),
// the rest of the span lying on the data's side. YFromZero always anchors
// at the bottom, below lo. The data keeps a gap of at least 2 % from the
// far edges; a full scale too small for that is widened.
//
// A full scale that is not a positive finite number falls back to the
// data's extent plus a tenth (or 2 when there is no extent).
ValueRange FitXRange(const ScopeSettings& settings, const DataExtent& data);
ValueRange FitYRange(const ScopeSettings& settings, const DataExtent& data);

// The largest step of the form {1, 2, 5} x 10^e that cuts `span` into at
// least `divisions` parts. span > 0 and divisions > 0, both finite; other
// input gives 0.
double NiceStepAtMost(double span, double divisions);

// The step for `pixels` of screen along `range`: at least `divisions` parts
// when divisions > 0, else about one part per `pixelsPerStep`; never finer
// than one part per 4 pixels, so a huge division count cannot flood a pane.
double ChooseStep(const ValueRange& range, double divisions, double pixels, double pixelsPerStep);

// The whole multiples of `step` inside `range`, from the low end up; empty
// for a step that is not positive or would give more than 2000 ticks.
std::vector<double> TickValues(const ValueRange& range, double step);

// Every stride-th tick, counted from zero, carries a label: the smallest
// stride of 1, 2, 5, 10, 20, ... that keeps labels `needed` pixels apart.
// A tick index `anchor` > 0 (the data's peak) is labelled too when a stride
// dividing it keeps the labels apart: amplitude 1 in steps of 0.2 labels
// 0 and +-1.0 rather than +-0.4 and +-0.8.
int LabelStride(double pixelsPerTick, double needed, long long anchor = 0);

// The index of the tick within 1 % of `peak` (0 when there is none).
long long PeakTick(double peak, double step);

// Labels of one axis, in a compact form of at most about 7 characters,
// locale-independent and never "-0": fixed-point with as many decimals as
// the step needs (step 0.2: "0.4", step 20: "40") while the largest label
// of the window takes at most 6 digits and point, else scientific with the
// fewest mantissa digits the step needs ("1e-06", "-2.5e+300").
class TickFormat {
public:
    TickFormat(const ValueRange& range, double step);
    QString Label(double value) const;

private:
    double m_step = 0.0;
    int m_decimals = 0;
    bool m_scientific = false;
};

// The mapping between values and pixels of a pane. x grows to the right
// from range x.lo at the plot's left edge; y grows upwards from range y.lo
// at its bottom edge. Pixel coordinates are those of the paint device. Each
// axis is one multiplication and one addition, inline, since a trace maps
// every sample through it.
class ScopeMapping {
public:
    ScopeMapping(const QRectF& plot, const ValueRange& x, const ValueRange& y);

    const QRectF& Plot() const { return m_plot; }
    const ValueRange& X() const { return m_x; }
    const ValueRange& Y() const { return m_y; }

    double XToPixel(double x) const { return x * m_xScale + m_xOffset; }
    double YToPixel(double y) const { return y * m_yScale + m_yOffset; }
    QPointF ToPixel(const QPointF& value) const { return { XToPixel(value.x()), YToPixel(value.y()) }; }
    double PixelToX(double px) const { return (px - m_xOffset) / m_xScale; }
    double PixelToY(double py) const { return (py - m_yOffset) / m_yScale; }

    // Pixels per unit, for spacing labels and stems.
    double XScale() const { return m_plot.width() / m_x.Span(); }
    double YScale() const { return m_plot.height() / m_y.Span(); }

    bool operator==(const ScopeMapping& other) const;

private:
    QRectF m_plot;
    ValueRange m_x;
    ValueRange m_y;
    double m_xScale, m_xOffset; // pixel = value * scale + offset
    double m_yScale, m_yOffset;
};

// Where a pane's plot, ticks and labels go in a target rectangle, for the
// font metrics of the device it is drawn on.
struct ScopeLayout {
    ScopeMapping mapping;
    bool labels = false;       // frame, ticks and labels shown
    double xStep = 0.0;        // graticule and tick steps
    double yStep = 0.0;
    int yStride = 1;           // every yStride-th y tick from zero is labelled
    double labelRoom = 0.0;    // width left of the ticks for the y labels
};

// The windows of one pane (settings and data) and its layout in a target.
class TimeTicks;

class ScopeScale {
public:
    static constexpr double kTickLength = 4.0;

    ScopeScale(const ScopeSettings& settings, const DataExtent& data);

    const ValueRange& X() const { return m_x; }
    const ValueRange& Y() const { return m_y; }
    // Shows `visible` on the x axis instead of the fitted window (a zoomed
    // time axis); a range that is not finite and increasing is ignored.
    void ShowX(const ValueRange& visible)
    {
        if (visible.hi > visible.lo && std::isfinite(visible.Span()))
            m_x = visible;
    }

    // The left margin (label room, ticks and gap) that the y labels of this
    // pane need in `target`; a small border when it shows no labels.
    double LeftMargin(const QRectF& target, const QFontMetricsF& metrics) const;
    // The layout in `target`, the plot's left edge `leftMargin` inside it:
    // LeftMargin(), or the widest of it among panes on one time axis.
    ScopeLayout LayOut(const QRectF& target, const QFontMetricsF& metrics, double leftMargin) const;
    // True when x is labelled in time; then TimeAxis() gives the unit and
    // ticks of the x range and plot width of `map`, whatever range it shows.
    bool InSeconds() const;
    TimeTicks TimeAxis(const ScopeMapping& map) const;
    // The y ticks that carry a label in `layout`, with their text.
    std::vector<std::pair<double, QString>> YLabels(const ScopeLayout& layout) const;

private:
    struct YTicks {
        double step = 0.0;
        int stride = 1;
    };
    bool ShowsLabels(const QRectF& target) const;
    QRectF PlotBox(const QRectF& target, const QFontMetricsF& metrics, double left) const;
    YTicks YTicksFor(double plotHeight, const QFontMetricsF& metrics) const;

    ScopeSettings m_settings;
    double m_peak = 0.0;
    ValueRange m_x;
    ValueRange m_y;
};
