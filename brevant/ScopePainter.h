#pragma once

#include "brevant/ScopeMapping.h"
#include "brevant/ScopeSettings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRgb>

#include <vector>

class QPainter;
class QPaintDevice;

// Colours of the dark scope look. The trace colour is kept clear of every
// other colour, so a test image can tell trace pixels from the rest.
namespace ScopePalette {
inline constexpr QRgb Margin = 0xff121a16;
inline constexpr QRgb Screen = 0xff08100c;
inline constexpr QRgb Graticule = 0xff23382b;
inline constexpr QRgb ZeroLine = 0xff5f8c70;
inline constexpr QRgb Frame = 0xff4f6e5b;
inline constexpr QRgb Label = 0xffa6c2b0;
inline constexpr QRgb Trace = 0xffffd33c;
} // namespace ScopePalette

// Draws one pane (settings plus points) into any rectangle of any paint
// device: the widget, a printer page, a test image. Two passes: the
// backdrop (screen, graticule, zero line, frame, ticks and labels), then
// the trace on top. Labels and ticks lie outside the plot and the trace
// inside it, so the backdrop can be drawn once and kept (ScopeBackdrop).
// It paints only what it was given and keeps no state between calls; both
// references must outlive it.
class ScopePainter {
public:
    ScopePainter(const ScopeSettings& settings, const std::vector<QPointF>& points, const QFont& font);

    // The mapping Paint() uses for `target` on `device` (the layout depends
    // on the font's metrics there).
    ScopeMapping MappingFor(const QRectF& target, const QPaintDevice* device) const;

    void Paint(QPainter& painter, const QRectF& target) const;
    void PaintBackdrop(QPainter& painter, const QRectF& target) const;
    // The trace through `mapping`, which must be MappingFor() of the same
    // target on a device of the same metrics.
    void PaintTrace(QPainter& painter, const ScopeMapping& mapping) const;

    const ScopeSettings& Settings() const { return m_settings; }
    const std::vector<QPointF>& Points() const { return m_points; }
    const QFont& Font() const { return m_font; }
    const ValueRange& XRange() const { return m_xRange; }
    const ValueRange& YRange() const { return m_yRange; }

private:
    struct Layout;

    Layout MakeLayout(const QRectF& target, const QFontMetricsF& metrics) const;
    void PaintBack(QPainter& painter, const QRectF& target, const Layout& layout) const;
    void PaintFront(QPainter& painter, const Layout& layout, const QFontMetricsF& metrics) const;
    void PaintXLabels(QPainter& painter, const Layout& layout, const QFontMetricsF& metrics) const;
    void PaintYLabels(QPainter& painter, const Layout& layout, const QFontMetricsF& metrics) const;

    const ScopeSettings& m_settings;
    const std::vector<QPointF>& m_points;
    QFont m_font;
    ValueRange m_xRange;
    ValueRange m_yRange;
};
