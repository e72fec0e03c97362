#pragma once
// The spectrum window's plot: a scope pane fed as every pane is (full
// scales, codes, PlaySignal with harmonic k at abscissa 2k) that draws the
// harmonics its own way, as a spectrum is read in a lesson: the x axis in
// harmonic numbers or in hertz, the amplitudes in volts or in decibels,
// the aliases (harmonics at or above N / 2) on a shaded band named by a
// legend, and the strongest lines labelled with their frequency. The text
// grows with the pane, for a projector.
//
// All of it is painted by paintEvent() through one frame (SpectrumFrame.h),
// so that QWidget::render() gives a picture of exactly what the screen
// shows; RenderSpectrum() paints the same into any target.

#include "brevant/CEditScope.h"
#include "spectrum/SpectrumFrame.h"

class CSpectrumScope : public CEditScope {
    Q_OBJECT
public:
    explicit CSpectrumScope(QWidget* parent = nullptr);

    // The view and what the analysis was made of; repaints.
    void SetView(const spectrum::SpectrumView& view);
    const spectrum::SpectrumView& View() const { return m_view; }

    // The amplitudes last given (the points' values, harmonic k at index k).
    std::vector<double> Amplitudes() const;
    // Where everything goes in `target` on `device` (nullptr: the screen).
    spectrum::SpectrumFrame FrameFor(const QRectF& target, const QPaintDevice* device = nullptr) const;
    void RenderSpectrum(QPainter& painter, const QRectF& target) const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    spectrum::SpectrumView m_view;
};
