#include "brevant/ScopeBackdrop.h"

#include "brevant/ScopePainter.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Bitwise, so that a NaN setting compares equal to itself and does not
// force a rebuild on every repaint.
bool SameBits(double a, double b)
{
    return std::bit_cast<unsigned long long>(a) == std::bit_cast<unsigned long long>(b);
}

bool SameSettings(const ScopeSettings& a, const ScopeSettings& b)
{
    return SameBits(a.xFullScale, b.xFullScale) && SameBits(a.yFullScale, b.yFullScale)
        && SameBits(a.xGrid, b.xGrid) && SameBits(a.yGrid, b.yGrid) && a.xType == b.xType
        && a.yType == b.yType && a.playMode == b.playMode && a.axisMode == b.axisMode;
}

bool SameRange(const ValueRange& a, const ValueRange& b)
{
    return SameBits(a.lo, b.lo) && SameBits(a.hi, b.hi);
}

bool SameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameBits);
}

constexpr double kMetresPerInch = 0.0254;

} // namespace

bool ScopeBackdrop::Key::operator==(const Key& other) const
{
    return pixels == other.pixels && SameBits(pixelRatio, other.pixelRatio) && dpiX == other.dpiX
        && dpiY == other.dpiY && font == other.font && SameSettings(settings, other.settings)
        && SameRange(x, other.x) && SameRange(y, other.y) && SameValues(stemXs, other.stemXs);
}

ScopeBackdrop::Key ScopeBackdrop::KeyFor(const ScopePainter& scope, const QSize& size, const QPaintDevice* device)
{
    Key key;
    key.pixelRatio = device ? device->devicePixelRatioF() : 1.0;
    key.pixels = QSize(static_cast<int>(std::ceil(size.width() * key.pixelRatio)),
                       static_cast<int>(std::ceil(size.height() * key.pixelRatio)));
    key.dpiX = device ? device->logicalDpiX() : 96;
    key.dpiY = device ? device->logicalDpiY() : 96;
    key.font = scope.Font();
    key.settings = scope.Settings();
    key.x = scope.XRange();
    key.y = scope.YRange();
    if (key.settings.playMode == ScopeCode::PlayStems) {
        for (const QPointF& p : scope.Points())
            key.stemXs.push_back(p.x());
    }
    return key;
}

void ScopeBackdrop::Paint(QPainter& painter, const ScopePainter& scope, const QSize& size)
{
    if (size.isEmpty())
        return;
    Key key = KeyFor(scope, size, painter.device());
    if (!m_key || !(*m_key == key))
        Rebuild(scope, size, std::move(key));
    painter.drawImage(QPointF(0.0, 0.0), m_image);
    scope.PaintTrace(painter, *m_mapping);
}

void ScopeBackdrop::Rebuild(const ScopePainter& scope, const QSize& size, Key key)
{
    m_image = QImage(key.pixels, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(key.pixelRatio);
    // The image must measure text as the target does, or the layout (and
    // with it the mapping the trace uses) would differ.
    m_image.setDotsPerMeterX(static_cast<int>(std::lround(key.dpiX / kMetresPerInch)));
    m_image.setDotsPerMeterY(static_cast<int>(std::lround(key.dpiY / kMetresPerInch)));
    const QRectF target(QPointF(0.0, 0.0), QSizeF(size));
    {
        QPainter imagePainter(&m_image);
        scope.PaintBackdrop(imagePainter, target);
    }
    m_mapping = scope.MappingFor(target, &m_image);
    m_key = std::move(key);
}
