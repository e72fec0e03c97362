// The spectrum window's views and size: the Visualizza choices of the plot,
// the count that covers the carrier and its sidebands, the layout of the
// controls as the window grows, and the size remembered across runs.
#include "spectrum/SpectrumDlg.h"

#include "brevant/CSignal.h"
#include "params/ModParams.h"
#include "platform/CCmdUI.h"
#include "platform/TemplateLayout.h"
#include "res/resource.h"
#include "spectrum/InfoLine.h"
#include "spectrum/SpectrumAxis.h"
#include "spectrum/SpectrumLayout.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

double CSpectrumDlg::FirstHarmonicFrequency() const
{
    return FirstHarmonicHz(m_pSignal->m_nPunti, m_pParams->carrierFrequency);
}

spectrum::SpectrumView CSpectrumDlg::PlotView() const
{
    return {.hertz = m_view.hertz,
            .decibel = m_view.decibel,
            .analysedPoints = m_pSignal->m_nPunti,
            .firstHarmonicHz = FirstHarmonicFrequency(),
            .peak = m_pSignal->m_dPicco};
}

void CSpectrumDlg::OnViewHertz()
{
    m_view.hertz = !m_view.hertz;
    spectrum::SaveViewChoices(m_view);
    m_scope.SetView(PlotView());
}

void CSpectrumDlg::OnUpdateViewHertz(CCmdUI* ui)
{
    ui->Enable(true);
    ui->SetCheck(m_view.hertz ? 1 : 0);
}

void CSpectrumDlg::OnViewDecibel()
{
    m_view.decibel = !m_view.decibel;
    spectrum::SaveViewChoices(m_view);
    m_scope.SetView(PlotView());
}

void CSpectrumDlg::OnUpdateViewDecibel(CCmdUI* ui)
{
    ui->Enable(true);
    ui->SetCheck(m_view.decibel ? 1 : 0);
}

unsigned CSpectrumDlg::CarrierCount() const
{
    return spectrum::CarrierSidebandCount(m_pParams->carrierFrequency, FirstHarmonicFrequency(), MAX_HARMONICS);
}

void CSpectrumDlg::OnCarrierCount()
{
    const unsigned count = CarrierCount();
    if (count == 0)
        return;
    // Through the field and Refresh, as if the user had typed the count.
    m_nNumHarmonics = count;
    UpdateData(false);
    OnRefresh();
}

void CSpectrumDlg::OnUpdateCarrierCount(CCmdUI* ui)
{
    ui->Enable(CarrierCount() > 0);
}

std::vector<QRect> CSpectrumDlg::ControlRects(QSize client) const
{
    return spectrum::SpectrumControlRects(*Template(), BaseUnits(), client);
}

void CSpectrumDlg::RestoreSize()
{
    // The template's size is the least that shows every control whole.
    Client()->setMinimumSize(TemplateSize(*Template(), BaseUnits()));
    adjustSize();
    setMinimumSize(size());
    QSize wanted = spectrum::LoadWindowSize();
    if (!wanted.isValid())
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableSize());
    resize(wanted.expandedTo(minimumSize()));
}

void CSpectrumDlg::hideEvent(QHideEvent* event)
{
    spectrum::SaveWindowSize(size());
    CTBBDialog::hideEvent(event);
}
