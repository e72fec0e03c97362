/*
 * Builds a new frame from the pane's points, settings, view and font at each paint and hands it to
 * PaintSpectrum(); no frame is kept between paints.
 */
#include "spectrum/SpectrumScope.h"

#include "spectrum/SpectrumPaint.h"

#include <QPainter>

CSpectrumScope::CSpectrumScope(QWidget* parent) : CEditScope(parent) {}

void CSpectrumScope::SetView(const spectrum::SpectrumView& view)
{
    m_view = view;
    update();
}

std::vector<double> CSpectrumScope::Amplitudes() const
{
    std::vector<double> amplitudes;
    amplitudes.reserve(Points().size());
    // The harmonic number survives only as the index, so the order of the points matters.
    for (const QPointF& p : Points())
        amplitudes.push_back(p.y());
    return amplitudes;
}

spectrum::SpectrumFrame CSpectrumScope::FrameFor(const QRectF& target, const QPaintDevice* device) const
{
    return spectrum::LayOutSpectrum(Amplitudes(), Settings(), m_view, target, font(), device);
}

void CSpectrumScope::RenderSpectrum(QPainter& painter, const QRectF& target) const
{
    // Passing the painter's own device makes layout and painting measure text alike.
    spectrum::PaintSpectrum(painter, FrameFor(target, painter.device()));
}

QSize CSpectrumScope::minimumSizeHint() const
{
    return {320, 120};
}

void CSpectrumScope::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    RenderSpectrum(painter, QRectF(rect()));
}
