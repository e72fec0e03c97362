#pragma once
// The constellation plot: axes in volts with round ticks, the points of the
// mapping with their labels, and the transmitted symbols highlighted, joined
// in order and numbered from 1. Everything is drawn in paintEvent with one
// QPainter, so that the widget renders the same picture onto any paint
// device (QWidget::render onto an image, SVG or PDF).

#include "constellation/ConstellationGeometry.h"
#include "constellation/ConstellationScale.h"

#include <QWidget>

namespace constellation {

// The numbers (from 1) of the symbols that took point `point`, comma
// separated; past `maxShown` numbers the list ends with "…" and the count.
QString SymbolNumbers(const std::vector<std::size_t>& sent, std::size_t point, int maxShown);

class ConstellationView : public QWidget {
    Q_OBJECT
public:
    explicit ConstellationView(QWidget* parent = nullptr);

    // `caption` is the line drawn above the plot (scheme and parameters).
    void SetConstellation(Constellation constellation, const QString& caption);
    void SetCaption(const QString& caption);
    const Constellation& Shown() const { return m_constellation; }
    const QString& Caption() const { return m_caption; }

    // The mapping of the current size, as the last paint used it.
    ConstellationScale Scale() const;

    QSize sizeHint() const override { return {480, 480}; }
    QSize minimumSizeHint() const override { return {220, 220}; }

    // Longest list of symbol numbers written beside a point.
    static constexpr int kMaxNumbersShown = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Margins PlotMargins() const;
    void PaintAxes(QPainter& painter, const ConstellationScale& scale) const;
    void PaintPath(QPainter& painter, const ConstellationScale& scale) const;
    void PaintPoints(QPainter& painter, const ConstellationScale& scale) const;
    double TextRoom(const ConstellationScale& scale, std::size_t k, int direction) const;

    Constellation m_constellation;
    QString m_caption;
};

} // namespace constellation
