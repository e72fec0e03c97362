#pragma once

#include "brevant/BitMarkers.h"
#include "brevant/ScopeBackdrop.h"
#include "brevant/ScopeOverlay.h"
#include "brevant/ScopeScale.h"
#include "brevant/ScopeTrace.h"

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRgb>
#include <QStaticText>
#include <QTransform>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// Colours of the dark scope look. The trace colour is kept clear of every
// other colour, so a test image can tell trace pixels from the rest.
namespace ScopePalette {
inline constexpr QRgb Margin = 0xff121a16;
inline constexpr QRgb Screen = 0xff08100c;
inline constexpr QRgb Graticule = 0xff1a2b21;
inline constexpr QRgb ZeroLine = 0xff5f8c70;
inline constexpr QRgb Frame = 0xff4f6e5b;
inline constexpr QRgb Label = 0xffa6c2b0;
inline constexpr QRgb Trace = 0xffffd33c;
inline constexpr QRgb BitLine = 0xff34566b;
inline constexpr QRgb BitValue = 0xff8fb9d3;
} // namespace ScopePalette

// A scope pane: a dark screen with a graticule, a zero line, axes with tick
// labels and the trace of the points it was last given.
//
// Codes (constants in ScopeScale.h, ScopeCode):
//
// | call          | value | meaning                                                        |
// |---------------|-------|----------------------------------------------------------------|
// | SetXType      | 1     | x labels at the graticule steps, in the caller's x unit        |
// |               | 3     | as 1, plus minor ticks: fifths of a step, or one per stem      |
// |               | other | as 1                                                           |
// | SetYType      | 4     | from zero: the span rises from just below the lowest of the    |
// |               |       | data and zero                                                  |
// |               | 5     | automatic (default): data of both signs centred on zero;       |
// |               |       | one-signed data anchored at zero, near the bottom for values   |
// |               |       | >= 0 (as 4), near the top for values <= 0                      |
// |               | other | as 5                                                           |
// | SetPlayMode   | 2     | stems from the zero line with a dot at each value (harmonics); |
// |               |       | x labels are the point indices, so harmonic k reads k          |
// |               | 3     | sample-and-hold steps (pulse train)                            |
// |               | other | straight lines from point to point (default 0); samples wider  |
// |               |       | apart than 8 pixels are marked with a dot                      |
// | DisplayAxis   | 0     | screen, graticule and zero line only, no frame or labels       |
// |               | other | frame, ticks and labels (default 1)                            |
// | SetXGrid,     | g > 0 | graticule lines on the largest 1-2-5 step giving at least g    |
// | SetYGrid      |       | divisions (default 5)                                          |
// |               | <= 0  | no graticule lines on that axis; ticks and labels stay         |
//
// Options of the main window's panes, off by default (the spectrum's plot
// keeps its harmonic numbers):
//
// - SetSecondsPerX(f), f > 0: x is time, x * f seconds; x labels are written
//   in s, ms, µs or ns at round values of that unit (TimeTicks.h), and
//   SetAxisTitles gives the titles, "%1" in the x title standing for the
//   unit ("t [%1]" reads "t [ms]"). Titles are drawn only in this mode.
// - SetBitMarks: thin lines at the bit boundaries under the trace and, when
//   the marks carry values, each bit's value written in its period, halfway
//   up the data (rules in BitMarkers.h); SetBitMarksShown(false) hides them.
//
// Scales. The x full scale is the span shown from x = 0; the y full scale
// is the height shown. SetXScaleTo(d, u) is SetXScaleTo(d * u). Whatever the
// scale, every finite point and the zero line stay inside the pane: the
// window is widened when points fall outside it (rules in ScopeScale.h).
// Points with a non-finite coordinate are skipped. Labels are compact (at
// most about 7 characters); the y labels include the data's peak when it
// lies on a tick.
//
// Where a trace has at least one sample per pixel column it is drawn as one
// min-to-max span per column, elsewhere as an antialiased line (ScopeTrace.h
// has the rules). On screen the trace, the label texts and the label margin
// are worked out once per change of data, settings or size and kept between
// repaints, and so is a picture of the pane without the cursors' marks
// (each cache below states its rule).
//
// A visible x range (SetVisibleXRange) shows part of the x window, as a
// zoomed time axis does: the trace is built from the samples in it (and one
// beyond each end) with the same rules, so it keeps its full detail, and is
// clipped to the plot. The overlay (cursors and a zoom band, ScopeOverlay.h)
// is drawn over the trace and repaints only the columns it moves across.
//
// Setters store the value and schedule a repaint; callers may invalidate
// again (update()) as the program does after PlaySignal. Render() draws
// with the same code and mapping as the screen, for printers and images.
class CEditScope : public QWidget {
    Q_OBJECT

public:
    explicit CEditScope(QWidget* parent = nullptr);
    ~CEditScope() override;

    void SetXScaleTo(int divisions, double unitsPerDivision);
    void SetYScaleTo(int divisions, double unitsPerDivision);
    void SetXScaleTo(double fullScale);
    void SetYScaleTo(double fullScale);
    void SetXGrid(double divisions);
    void SetYGrid(double divisions);
    void SetXType(int type);
    void SetYType(int type);
    void SetPlayMode(int mode);
    void DisplayAxis(int mode);
    void SetSecondsPerX(double secondsPerX);
    void SetAxisTitles(const QString& xTitle, const QString& yTitle);
    void SetBitMarks(const BitMarks& marks);
    void SetBitMarksShown(bool shown);

    // Copies n points (x[i], y[i]); the caller keeps ownership of both arrays
    // and may free them at once. n <= 0 or a null array leaves the pane
    // empty, showing only its graticule.
    void PlaySignal(const double* x, const double* y, int n);

    // Panes stacked on one time axis: from now on their plot areas share one
    // left edge, as far in as the y labels of any of them need, so that equal
    // x fall on one pixel column in all of them. A pane belongs to at most
    // one such group (a later call moves it) and leaves it when destroyed.
    static void ShareLeftEdge(std::initializer_list<CEditScope*> panes);

    // Part of the fitted x window to show; nullopt (the default) shows it all.
    void SetVisibleXRange(const std::optional<ValueRange>& range);
    const std::optional<ValueRange>& VisibleXRange() const { return m_visibleX; }
    // The x window of the whole signal, whatever part is shown.
    ValueRange FullXRange() const { return FitXRange(m_settings, m_extent); }
    void SetOverlay(const ScopeOverlay& overlay);
    const ScopeOverlay& Overlay() const { return m_overlay; }

    const ScopeSettings& Settings() const { return m_settings; }
    const std::vector<QPointF>& Points() const { return m_points; }
    const BitMarks& Marks() const { return m_bitMarks; }
    bool BitMarksShown() const { return m_bitMarksShown; }
    // The marks drawn for `layout`: none when hidden.
    BitMarkLayout BitMarksFor(const ScopeLayout& layout, const QPaintDevice* device) const;
    double XFullScale() const { return m_settings.xFullScale; }
    double YFullScale() const { return m_settings.yFullScale; }
    // The windows fitted to the settings and points, x narrowed to the
    // visible range when one is set.
    ScopeScale Scale() const;
    QFont LabelFont() const;

    // Paints the pane into `target` of any device (screen, printer, image)
    // with the same code and mapping as the screen.
    void Render(QPainter& painter, const QRectF& target) const;
    // The layout and value/pixel mapping Render() uses for `target` on `device`.
    ScopeLayout LayoutFor(const QRectF& target, const QPaintDevice* device) const;
    ScopeMapping MappingFor(const QRectF& target, const QPaintDevice* device) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After every PlaySignal: the pane shows new points.
    void SignalPlayed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using EdgeGroup = std::vector<CEditScope*>;

    // Counts the change and schedules a repaint of this pane and of the
    // panes sharing its edge, whose margin may follow this pane's labels.
    void Changed();
    template <class T>
    void Store(T& setting, T value)
    {
        setting = value;
        Changed();
    }
    void LeaveEdgeGroup();
    // The left margin this pane's own labels need, and the one it shares.
    double OwnLeftMargin(const QRectF& target, const QPaintDevice* device) const;
    double SharedLeftMargin(const QRectF& target, const QPaintDevice* device) const;

    // Label texts laid out once and kept between paints: a label that comes
    // back (the same tick after a new run) is drawn without shaping it again.
    // Rule: the texts are valid for the font and painter transform they were
    // laid out for; Text() drops them all when either differs, or when it
    // holds kMaxTexts, which is its one invalidation path.
    class LabelTexts {
    public:
        // `text` laid out for the painter's font and transform.
        const QStaticText& Text(const QPainter& painter, const QString& text);

    private:
        static constexpr qsizetype kMaxTexts = 64;
        QFont m_font;
        QTransform m_transform;
        QHash<QString, QStaticText> m_texts;
    };

    void Paint(QPainter& painter, const QRectF& target, const ScopeLayout& layout, const TraceShape& trace,
               LabelTexts& labels) const;
    // Everything but the trace and the marks, then the trace (clipped to the
    // plot's columns while part of the x window is shown).
    void PaintBackdrop(QPainter& painter, const QRectF& target, const ScopeLayout& layout, LabelTexts& labels) const;
    // The bits' values are written over the trace.
    void PaintTraceIn(QPainter& painter, const QRectF& target, const ScopeLayout& layout, const TraceShape& trace,
                      LabelTexts& labels) const;
    // `unit` is painter units per screen pixel, `penScale` device pixels per
    // screen pixel (the width of a cosmetic pen).
    void PaintBack(QPainter& painter, const QRectF& target, const ScopeLayout& layout, const BitMarkLayout& marks,
                   double unit) const;
    static void PaintTrace(QPainter& painter, const TraceShape& trace, double penScale);
    void PaintYLabels(QPainter& painter, const ScopeLayout& layout, double unit, LabelTexts& labels) const;
    void PaintXLabels(QPainter& painter, const ScopeLayout& layout, double unit, LabelTexts& labels) const;
    void PaintYTitle(QPainter& painter, const ScopeLayout& layout, LabelTexts& labels) const;
    void PaintBitValues(QPainter& painter, const ScopeLayout& layout, const BitMarkLayout& marks,
                        LabelTexts& labels) const;

    // OwnLeftMargin() of the last target and device. Rule: valid while its
    // key (the version, the target's size, the device's dots per inch, the
    // font) is unchanged; OwnLeftMargin() compares the key, the one path
    // that renews it.
    struct MarginKey {
        unsigned version = 0;
        QSizeF size;
        int dpiX = 0, dpiY = 0;
        QFont font;
        bool operator==(const MarginKey& other) const = default;
    };
    struct MarginMemo {
        MarginKey key;
        double margin = 0.0;
    };

    ScopeSettings m_settings;
    std::vector<QPointF> m_points;
    DataExtent m_extent;
    QString m_xTitle, m_yTitle;
    BitMarks m_bitMarks;
    bool m_bitMarksShown = true;
    std::optional<ValueRange> m_visibleX;
    ScopeOverlay m_overlay;
    unsigned m_version = 0; // counts every setter and PlaySignal, for the caches
    TraceCache m_trace;
    ScopeBackdrop m_backdrop;
    LabelTexts m_labels;
    mutable std::optional<MarginMemo> m_margin;
    std::shared_ptr<EdgeGroup> m_edgeGroup;
};
