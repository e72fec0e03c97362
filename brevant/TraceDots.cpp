/*
 * Draws an equal dot at each given centre. On a raster engine with an identity transform, a centre
 * is rounded to a quarter pixel and split into a whole pixel and a phase, which selects the
 * prepared image to copy; otherwise an ellipse is drawn per centre. The images live in a
 * function-static cache kept between calls, so alternating two styles rebuilds the whole set each
 * time.
 */
#include "brevant/TraceDots.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int kPhases = 4; // quarter pixels

class DotPictures {
public:
    struct Key {
        double radius = 0.0;
        double penWidth = 0.0;
        QRgb colour = 0;
        double pixelRatio = 1.0;
        bool operator==(const Key& other) const = default;
    };

    // The picture whose dot centre lies `phaseX` and `phaseY` quarters right
    // of and below Half(), Half().
    const QImage& Picture(const Key& key, int phaseX, int phaseY)
    {
        if (!m_key || !(*m_key == key))
            Build(key);
        return m_pictures[static_cast<std::size_t>(phaseY * kPhases + phaseX)];
    }
    // Valid for the key of the last Picture() call, so callers fetch the picture before they ask
    // for its offset.
    int Half() const { return m_half; }

private:
    void Build(const Key& key)
    {
        m_key = key;
        // Room for the radius and half the pen, plus a spare pixel. Radius 3 with pen 1 gives
        // ceil(3.5) + 1 = 5 and side 12, so even a centre at 5.75 reaches only 9.25.
        m_half = static_cast<int>(std::ceil(key.radius + key.penWidth / 2.0)) + 1;
        const int side = 2 * m_half + 2;
        QPen pen(QColor::fromRgba(key.colour), key.penWidth);
        pen.setCosmetic(true);
        for (int phaseY = 0; phaseY < kPhases; ++phaseY) {
            for (int phaseX = 0; phaseX < kPhases; ++phaseX) {
                QImage picture(QSize(side, side) * key.pixelRatio, QImage::Format_ARGB32_Premultiplied);
                picture.setDevicePixelRatio(key.pixelRatio);
                // A new QImage holds uninitialised pixels, so it is cleared before blending.
                picture.fill(Qt::transparent);
                QPainter painter(&picture);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(pen);
                painter.setBrush(QColor::fromRgba(key.colour));
                const QPointF centre(m_half + phaseX / double(kPhases), m_half + phaseY / double(kPhases));
                painter.drawEllipse(centre, key.radius, key.radius);
                m_pictures[static_cast<std::size_t>(phaseY * kPhases + phaseX)] = picture;
            }
        }
    }

    std::optional<Key> m_key;
    int m_half = 0;
    std::array<QImage, kPhases * kPhases> m_pictures;
};

bool IsRaster(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    // Under a scaled or shifted transform the quarter-pixel phases would no longer match the
    // device pixels.
    return engine && engine->type() == QPaintEngine::Raster && painter.transform().isIdentity();
}

} // namespace

void DrawSampleDots(QPainter& painter, const std::vector<QPointF>& centres, double radius, double penWidth,
                    const QColor& colour)
{
    if (centres.empty())
        return;
    if (!IsRaster(painter)) {
        QPen pen(colour, penWidth);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(colour);
        for (const QPointF& dot : centres)
            painter.drawEllipse(dot, radius, radius);
        return;
    }
    static DotPictures pictures;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const DotPictures::Key key { radius, penWidth, colour.rgba(), ratio };
    for (const QPointF& dot : centres) {
        // Rounding comes before the floor, which keeps the phase in 0..3: 10.9 becomes 11.0, pixel
        // 11 with phase 0. Negative values work too: -0.3 becomes -0.25, pixel -1 with phase 3.
        const double qx = std::round(dot.x() * kPhases) / kPhases;
        const double qy = std::round(dot.y() * kPhases) / kPhases;
        const double baseX = std::floor(qx), baseY = std::floor(qy);
        const int phaseX = static_cast<int>((qx - baseX) * kPhases);
        const int phaseY = static_cast<int>((qy - baseY) * kPhases);
        const QImage& picture = pictures.Picture(key, phaseX, phaseY);
        painter.drawImage(QPointF(baseX - pictures.Half(), baseY - pictures.Half()), picture);
    }
}
