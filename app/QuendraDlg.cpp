#include "app/QuendraDlg.h"

#include "app/AboutDlg.h"
#include "platform/CDataExchange.h"
#include "platform/ControlLabels.h"
#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QPainter>
#include <QStyle>

namespace {

const unsigned kIndicators[] = {0};

const unsigned kButtons[] = {
    IDOK, 0, ID_SAVE_MODULATING, ID_SAVE_MODULATED, 0, ID_MOD_AMPLITUDE, ID_MOD_FREQUENCY, ID_MOD_PHASE,
    ID_MOD_QAM, 0, ID_SPECTRUM_MODULATING, ID_SPECTRUM_MODULATED, 0, ID_APP_ABOUT,
};

}  // namespace

CQuendraDlg::CQuendraDlg(QWidget* parent) : CTBDialog(IDD_QUENDRA_DIALOG, parent)
{
    Set(kIndicators, std::size(kIndicators), kButtons, std::size(kButtons), IDR_MAINFRAME);
    m_hIcon = Resources::LoadIcon(IDR_MAINFRAME);
    m_params = ModParams{};
    m_sigModulated.Reset(0);
    m_sigCarrier.Reset(0);
    m_sigModulating.Reset(0);

    // The three signals share one time axis: t = 0 and every bit edge on one
    // pixel column in all three panes, whatever their labels.
    CEditScope::ShareLeftEdge({&m_scopeModulating, &m_scopeCarrier, &m_scopeModulated});
}

void CQuendraDlg::DoDataExchange(CDataExchange* pDX)
{
    CTBDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCOPE_MODULATED, m_scopeModulated);
    DDX_Control(pDX, IDC_SCOPE_CARRIER, m_scopeCarrier);
    DDX_Control(pDX, IDC_SCOPE_MODULATING, m_scopeModulating);
}

bool CQuendraDlg::OnInitDialog()
{
    CTBDialog::OnInitDialog();
    // After the exchange has put the panes in their placeholders' places:
    // each takes the name of the caption above it.
    NamePanes();

    // The about box entry of the system menu: Qt offers no system menu to
    // extend, so on these platforms the about box is reached from "&?" only.

    setWindowIcon(m_hIcon);

    for (CEditScope* pane : {&m_scopeModulating, &m_scopeCarrier, &m_scopeModulated}) {
        pane->SetYScaleTo(2, 1.0);
        pane->SetXScaleTo(2, 1.0);
    }
    for (CEditScope* pane : {&m_scopeModulating, &m_scopeCarrier, &m_scopeModulated}) {
        pane->SetXType(ScopeCode::XMinorTicks);
        pane->SetYType(ScopeCode::YAuto);
    }
    for (CEditScope* pane : {&m_scopeModulated, &m_scopeCarrier, &m_scopeModulating}) {
        pane->SetXGrid(5.0);
        pane->SetYGrid(5.0);
    }

    CreateParameterLine();
    m_views = ViewChoices::Load();
    ShowPaneViews();

    SetWindowText(QLatin1Char(' ') + Resources::LoadString(IDS_APP_TITLE));
    SetModulatingDirty(false);
    SetModulatedDirty(false);
    return true;
}

void CQuendraDlg::NamePanes()
{
    for (int pane : {IDC_SCOPE_MODULATING, IDC_SCOPE_CARRIER, IDC_SCOPE_MODULATED})
        NameAfterLabel(*this, pane);
}

// The title holds the program's name and file names only: nothing to
// translate there. The parameter line is composed here, with its warning.
void CQuendraDlg::OnLanguageChanged()
{
    CTBDialog::OnLanguageChanged();
    NamePanes();
    if (m_parameterLine) {
        NameParameterLine();
        UpdateParameterLine();
    }
}

void CQuendraDlg::OnSysCommand(unsigned id, long)
{
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.DoModal();
    }
}

void CQuendraDlg::paintEvent(QPaintEvent* event)
{
    if (isMinimized())
        OnPaint();
    else
        CTBDialog::paintEvent(event);
}

void CQuendraDlg::OnPaint()
{
    QPainter painter(this);
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize);
    const QPoint at = CentredIconPosition(width(), height(), side, side);
    m_hIcon.paint(&painter, QRect(at, QSize(side, side)));
}
