#include "brevant/CEditScope.h"

#include "brevant/ScopePainter.h"

#include <QPainter>

namespace {

constexpr double kLabelPointSize = 8.0;

} // namespace

CEditScope::CEditScope(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CEditScope::SetXScaleTo(int divisions, double unitsPerDivision)
{
    SetXScaleTo(static_cast<double>(divisions) * unitsPerDivision);
}

void CEditScope::SetYScaleTo(int divisions, double unitsPerDivision)
{
    SetYScaleTo(static_cast<double>(divisions) * unitsPerDivision);
}

void CEditScope::SetXScaleTo(double fullScale)
{
    m_settings.xFullScale = fullScale;
    update();
}

void CEditScope::SetYScaleTo(double fullScale)
{
    m_settings.yFullScale = fullScale;
    update();
}

void CEditScope::SetXGrid(double divisions)
{
    m_settings.xGrid = divisions;
    update();
}

void CEditScope::SetYGrid(double divisions)
{
    m_settings.yGrid = divisions;
    update();
}

void CEditScope::SetXType(int type)
{
    m_settings.xType = type;
    update();
}

void CEditScope::SetYType(int type)
{
    m_settings.yType = type;
    update();
}

void CEditScope::SetPlayMode(int mode)
{
    m_settings.playMode = mode;
    update();
}

void CEditScope::DisplayAxis(int mode)
{
    m_settings.axisMode = mode;
    update();
}

void CEditScope::PlaySignal(const double* x, const double* y, int n)
{
    m_points.clear();
    if (x && y && n > 0) {
        m_points.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            m_points.emplace_back(x[i], y[i]);
    }
    update();
}

QFont CEditScope::ScopeFont() const
{
    QFont labels = font();
    labels.setPointSizeF(kLabelPointSize);
    return labels;
}

void CEditScope::Render(QPainter& painter, const QRectF& target) const
{
    ScopePainter(m_settings, m_points, ScopeFont()).Paint(painter, target);
}

ScopeMapping CEditScope::MappingFor(const QRectF& target, const QPaintDevice* device) const
{
    return ScopePainter(m_settings, m_points, ScopeFont()).MappingFor(target, device);
}

QSize CEditScope::sizeHint() const
{
    return { 480, 150 };
}

QSize CEditScope::minimumSizeHint() const
{
    return { 160, 60 };
}

void CEditScope::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_backdrop.Paint(painter, ScopePainter(m_settings, m_points, ScopeFont()), size());
}
