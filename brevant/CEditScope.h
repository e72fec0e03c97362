#pragma once

#include "brevant/ScopeBackdrop.h"
#include "brevant/ScopeMapping.h"
#include "brevant/ScopeSettings.h"

#include <QPointF>
#include <QWidget>

#include <vector>

class QPainter;

// A scope pane: a dark screen with a graticule, a zero line, axes with tick
// labels and an antialiased trace of the points it was last given.
//
// Codes (constants in ScopeSettings.h, ScopeCode):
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
// Scales. The x full scale is the span shown from x = 0; the y full scale
// is the height shown. SetXScaleTo(d, u) is SetXScaleTo(d * u). Whatever the
// scale, every finite point and the zero line stay inside the pane: the
// window is widened when points fall outside it (rules in ScopeRange.h).
// Points with a non-finite coordinate are skipped.
//
// Points are drawn as min/max per pixel column when there are more of them
// than the pane has columns, so 3000 samples cost about one vertex pair per
// column and a one-sample spike keeps its height.
//
// Setters store the value and schedule a repaint; callers may invalidate
// again (update()) as the program does after PlaySignal. On screen the
// backdrop (all but the trace) is kept between repaints (ScopeBackdrop.h
// has the rule); Render() always draws everything afresh, for printers and
// images.
class CEditScope : public QWidget {
    Q_OBJECT

public:
    explicit CEditScope(QWidget* parent = nullptr);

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

    // Copies n points (x[i], y[i]); the caller keeps ownership of both arrays
    // and may free them at once. n <= 0 or a null array leaves the pane
    // empty, showing only its graticule.
    void PlaySignal(const double* x, const double* y, int n);

    const ScopeSettings& Settings() const { return m_settings; }
    const std::vector<QPointF>& Points() const { return m_points; }
    double XFullScale() const { return m_settings.xFullScale; }
    double YFullScale() const { return m_settings.yFullScale; }

    // Paints the pane into `target` of any device (screen, printer, image)
    // with the same code and mapping as the screen.
    void Render(QPainter& painter, const QRectF& target) const;
    // The value/pixel mapping Render() uses for `target` on `device`.
    ScopeMapping MappingFor(const QRectF& target, const QPaintDevice* device) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont ScopeFont() const;

    ScopeSettings m_settings;
    std::vector<QPointF> m_points;
    ScopeBackdrop m_backdrop;
};
