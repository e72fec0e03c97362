// The main window's view choices of its panes: time in seconds or in radians
// of carrier phase, and the bits marked on the panes. The marks are the
// engine's own bit boundaries of the run on screen.
#include "app/QuendraDlg.h"

#include "engine/BitClock.h"
#include "engine/EngineConstants.h"
#include "platform/CCmdUI.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <algorithm>

namespace {

// Bits per symbol on the modulated pane: QAM sends one symbol per bit
// period, so its symbols fill only the first periods; 1 for the others.
int BitsPerSymbol(ModScheme scheme)
{
    return scheme == SCHEME_QAM4 ? 2 : scheme == SCHEME_QAM16 ? 4 : 1;
}

// The marks of the first `periods` periods of `bits` (all when fewer).
BitMarks FirstPeriods(const BitMarks& bits, qsizetype periods)
{
    BitMarks first;
    const auto kept = std::min(bits.starts.size(), static_cast<std::size_t>(periods) + 1);
    first.starts.assign(bits.starts.begin(), bits.starts.begin() + static_cast<std::ptrdiff_t>(kept));
    first.end = kept < bits.starts.size() ? bits.starts[kept - 1] : bits.end;
    return first;
}

} // namespace

void CQuendraDlg::ShowRunMarks()
{
    const unsigned n = m_sigModulating.m_nPunti;
    const double* t = m_sigModulating.m_pX;
    BitMarks bits;
    for (const unsigned start : engine::BitStarts(m_params.sequence.size(), m_params.simTime, m_carrierPeriod, t, n))
        bits.starts.push_back(t[start]);
    bits.end = n > 0 ? t[n - 1] : 0.0;

    BitMarks valued = bits;
    valued.values = m_params.sequence;
    m_scopeModulating.SetBitMarks(valued);
    m_scopeCarrier.SetBitMarks(bits);
    const int perSymbol = BitsPerSymbol(m_params.scheme);
    m_scopeModulated.SetBitMarks(perSymbol == 1 ? bits : FirstPeriods(bits, m_params.sequence.size() / perSymbol));
    ShowPaneViews();
}

void CQuendraDlg::ShowPaneViews()
{
    // Before the first run there is no carrier period: radians, as the
    // empty panes have always been labelled.
    const bool seconds = m_views.timeInSeconds && m_carrierPeriod > 0.0;
    const double secondsPerX = seconds ? m_carrierPeriod / engine::PHASE_PERIOD : 0.0;
    const QString xTitle = Resources::LoadString(IDS_TIME_AXIS_TITLE);
    const QString yTitle = Resources::LoadString(IDS_VOLTAGE_AXIS_TITLE);
    for (CEditScope* pane : {&m_scopeModulating, &m_scopeCarrier, &m_scopeModulated}) {
        pane->SetSecondsPerX(secondsPerX);
        pane->SetAxisTitles(xTitle, yTitle);
        pane->SetBitMarksShown(m_views.bitMarks);
    }
}

void CQuendraDlg::OnViewTimeInSeconds()
{
    m_views.timeInSeconds = !m_views.timeInSeconds;
    m_views.Save();
    ShowPaneViews();
}

void CQuendraDlg::OnUpdateViewTimeInSeconds(CCmdUI* ui)
{
    ui->Enable();
    ui->SetCheck(m_views.timeInSeconds);
}

void CQuendraDlg::OnViewBitMarks()
{
    m_views.bitMarks = !m_views.bitMarks;
    m_views.Save();
    ShowPaneViews();
}

void CQuendraDlg::OnUpdateViewBitMarks(CCmdUI* ui)
{
    ui->Enable();
    ui->SetCheck(m_views.bitMarks);
}
