/*
 * Holds a pane's settings, points and marks and turns them into the layout used for painting.
 * Apart from SetOverlay, changes to them end in Changed, which raises m_version, so that the
 * remembered label margin goes stale, and schedules repaints. Scale is rebuilt from the current
 * state on each call, and LayoutFor combines it with the pane's own margin or the widest one in
 * its edge group. SetOverlay stays outside this path because the overlay affects neither scale nor
 * margin.
 */
#include "brevant/CEditScope.h"

#include <algorithm>

namespace {

constexpr double kLabelPointSize = 8.0;

} // namespace

CEditScope::CEditScope(QWidget* parent)
    : QWidget(parent)
{
    // Qt then skips erasing the background, so painting has to cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CEditScope::~CEditScope()
{
    // The group holds raw pointers, so the pane has to be taken out before it is gone.
    LeaveEdgeGroup();
}

void CEditScope::SetXScaleTo(int divisions, double unitsPerDivision)
{
    SetXScaleTo(static_cast<double>(divisions) * unitsPerDivision);
}

void CEditScope::SetYScaleTo(int divisions, double unitsPerDivision)
{
    SetYScaleTo(static_cast<double>(divisions) * unitsPerDivision);
}

void CEditScope::SetXScaleTo(double fullScale) { Store(m_settings.xFullScale, fullScale); }
void CEditScope::SetYScaleTo(double fullScale) { Store(m_settings.yFullScale, fullScale); }
void CEditScope::SetXGrid(double divisions) { Store(m_settings.xGrid, divisions); }
void CEditScope::SetYGrid(double divisions) { Store(m_settings.yGrid, divisions); }
void CEditScope::SetXType(int type) { Store(m_settings.xType, type); }
void CEditScope::SetYType(int type) { Store(m_settings.yType, type); }
void CEditScope::SetPlayMode(int mode) { Store(m_settings.playMode, mode); }
void CEditScope::DisplayAxis(int mode) { Store(m_settings.axisMode, mode); }
void CEditScope::SetSecondsPerX(double secondsPerX) { Store(m_settings.secondsPerX, secondsPerX); }
void CEditScope::SetBitMarks(const BitMarks& marks) { Store(m_bitMarks, marks); }
void CEditScope::SetBitMarksShown(bool shown) { Store(m_bitMarksShown, shown); }

void CEditScope::SetAxisTitles(const QString& xTitle, const QString& yTitle)
{
    // Assigned directly because the Store below counts the change and schedules the repaint once
    // for both titles.
    m_xTitle = xTitle;
    Store(m_yTitle, yTitle);
}

void CEditScope::PlaySignal(const double* x, const double* y, int n)
{
    m_points.resize(x && y && n > 0 ? static_cast<std::size_t>(n) : 0);
    for (std::size_t i = 0; i < m_points.size(); ++i)
        m_points[i] = QPointF(x[i], y[i]);
    // Has to precede Changed and the signal, whose receivers may ask for a scale fitted to the new
    // points.
    m_extent = DataExtent::Of(m_points);
    Changed();
    emit SignalPlayed();
}

ScopeScale CEditScope::Scale() const
{
    ScopeScale scale(m_settings, m_extent);
    if (m_visibleX)
        scale.ShowX(*m_visibleX);
    return scale;
}

void CEditScope::SetVisibleXRange(const std::optional<ValueRange>& range)
{
    const bool same = range.has_value() == m_visibleX.has_value()
        && (!range || (range->lo == m_visibleX->lo && range->hi == m_visibleX->hi));
    if (!same)
        Store(m_visibleX, range);
}

void CEditScope::SetOverlay(const ScopeOverlay& overlay)
{
    if (overlay == m_overlay)
        return;
    // Only the columns the marks leave and reach are painted again; the
    // trace is kept, as nothing it is built from has changed.
    const ScopeMapping map = MappingFor(QRectF(rect()), this);
    // Worked out before m_overlay is replaced, since the columns of the old marks have to be
    // repainted too.
    update(OverlayRegion(map, m_overlay) + OverlayRegion(map, overlay));
    m_overlay = overlay;
}

void CEditScope::ShareLeftEdge(std::initializer_list<CEditScope*> panes)
{
    auto group = std::make_shared<EdgeGroup>();
    for (CEditScope* pane : panes) {
        // Leaving first also covers a pane listed twice: the second pass removes it from the new
        // group and adds it again, so it is held once.
        pane->LeaveEdgeGroup();
        pane->m_edgeGroup = group;
        group->push_back(pane);
    }
    for (CEditScope* pane : panes)
        pane->update();
}

void CEditScope::LeaveEdgeGroup()
{
    if (!m_edgeGroup)
        return;
    std::erase(*m_edgeGroup, this);
    for (CEditScope* pane : *m_edgeGroup)
        pane->update();
    m_edgeGroup.reset();
}

void CEditScope::Changed()
{
    ++m_version;
    if (!m_edgeGroup) {
        update();
        return;
    }
    for (CEditScope* pane : *m_edgeGroup)
        pane->update();
}

double CEditScope::OwnLeftMargin(const QRectF& target, const QPaintDevice* device) const
{
    const QPaintDevice* on = device ? device : this;
    MarginKey key { m_version, target.size(), on->logicalDpiX(), on->logicalDpiY(), LabelFont() };
    if (!m_margin || !(m_margin->key == key)) {
        const double margin = Scale().LeftMargin(target, QFontMetricsF(key.font, on));
        // The key is moved only now, after its font has served for the measurement.
        m_margin = MarginMemo { std::move(key), margin };
    }
    return m_margin->margin;
}

double CEditScope::SharedLeftMargin(const QRectF& target, const QPaintDevice* device) const
{
    double margin = 0.0;
    // With own margins of 30, 42 and 36, all three panes get 42. Only this pane is measured at
    // target; the others use their on-screen size, with the same device argument.
    for (const CEditScope* pane : *m_edgeGroup)
        margin = std::max(margin, pane->OwnLeftMargin(pane == this ? target : QRectF(pane->rect()), device));
    return margin;
}

QFont CEditScope::LabelFont() const
{
    QFont labels = font();
    labels.setPointSizeF(kLabelPointSize);
    return labels;
}

ScopeLayout CEditScope::LayoutFor(const QRectF& target, const QPaintDevice* device) const
{
    const double margin = m_edgeGroup ? SharedLeftMargin(target, device) : OwnLeftMargin(target, device);
    return Scale().LayOut(target, QFontMetricsF(LabelFont(), device ? device : this), margin);
}

ScopeMapping CEditScope::MappingFor(const QRectF& target, const QPaintDevice* device) const
{
    return LayoutFor(target, device).mapping;
}

QSize CEditScope::sizeHint() const
{
    return { 480, 150 };
}

QSize CEditScope::minimumSizeHint() const
{
    return { 160, 60 };
}
