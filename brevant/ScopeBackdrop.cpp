/*
 * Keeps one painted picture of a pane and calls the paint function again only when the key differs
 * from the stored one or the picture was dropped.
 */
#include "brevant/ScopeBackdrop.h"

#include <QPainter>

const QImage& ScopeBackdrop::Picture(const Key& key, const std::function<void(QPainter&)>& paint)
{
    if (m_key && *m_key == key)
        return m_image;
    // Opaque, so that the copy onto the screen is a plain copy, no blending.
    const QSize pixels = key.size * key.pixelRatio;
    if (m_image.size() != pixels)
        m_image = QImage(pixels, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(key.pixelRatio);
    constexpr double kMetresPerInch = 0.0254;
    m_image.setDotsPerMeterX(qRound(key.dpiX / kMetresPerInch));
    m_image.setDotsPerMeterY(qRound(key.dpiY / kMetresPerInch));
    {
        // The inner scope ends the painter before the image is handed out for copying.
        QPainter painter(&m_image);
        paint(painter);
    }
    m_key = key;
    return m_image;
}

void ScopeBackdrop::Drop()
{
    m_key.reset();
    m_image = QImage();
}
