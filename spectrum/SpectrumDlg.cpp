#include "spectrum/SpectrumDlg.h"

#include "brevant/CSignal.h"
#include "brevant/SignalFileText.h"
#include "files/CsvSave.h"
#include "files/SignalRecord.h"
#include "files/SignalSave.h"
#include "platform/CArchive.h"
#include "params/ModParams.h"
#include "platform/CDataExchange.h"
#include "platform/ControlLabels.h"
#include "platform/CPrintDialog.h"
#include "platform/CSpinButton.h"
#include "platform/CWinApp.h"
#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"
#include "spectrum/HarmonicsTable.h"
#include "spectrum/InfoLine.h"

#include <algorithm>
#include <vector>

namespace {

const unsigned kButtons[] = {IDOK, 0, ID_SPECTRUM_PRINT, ID_PRINT_SETUP};

// No text of the window names the plot and the table, so their names for
// screen readers are our own.
constexpr char kPlotName[] = QT_TRANSLATE_NOOP("CSpectrumDlg", "Grafico delle armoniche");
constexpr char kTableName[] = QT_TRANSLATE_NOOP("CSpectrumDlg", "Tabella delle armoniche");

const CommandEntry<CSpectrumDlg> kCommands[] = {
    {.id = IDC_REFRESH, .handler = &CSpectrumDlg::OnRefresh},
    {.id = ID_SPECTRUM_PRINT, .handler = &CSpectrumDlg::OnPrint},
    {.id = ID_PRINT_SETUP, .handler = &CSpectrumDlg::OnPrintSetup},
    {.id = ID_SPECTRUM_SAVE_AS, .handler = &CSpectrumDlg::OnSaveAs},
    {.id = ID_SPECTRUM_SAVE, .handler = &CSpectrumDlg::OnSave},
    {.id = ID_SPECTRUM_PICTURE_EXPORT, .handler = &CSpectrumDlg::OnExportPicture},
    {.id = ID_SPECTRUM_PICTURE_COPY, .handler = &CSpectrumDlg::OnCopyPicture},
    {.id = ID_SPECTRUM_PRINT_WITH_PLOT, .handler = &CSpectrumDlg::OnPrintWithPlot},
    {.id = ID_SPECTRUM_EXPORT_CSV, .handler = &CSpectrumDlg::OnExportCsv},
    {.id = ID_SPECTRUM_VIEW_HERTZ, .handler = &CSpectrumDlg::OnViewHertz, .update = &CSpectrumDlg::OnUpdateViewHertz},
    {.id = ID_SPECTRUM_VIEW_DECIBEL, .handler = &CSpectrumDlg::OnViewDecibel,
     .update = &CSpectrumDlg::OnUpdateViewDecibel},
    {.id = ID_SPECTRUM_CARRIER_COUNT, .handler = &CSpectrumDlg::OnCarrierCount,
     .update = &CSpectrumDlg::OnUpdateCarrierCount},
};

// A whole number above MAX_HARMONICS, however many digits it has (so that
// a count too long for 32 bits gets the same message as one just above).
bool IsTooManyHarmonics(const QString& text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(u'+'))
        digits.remove(0, 1);
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    return digits.size() > 9 || digits.toUInt() > MAX_HARMONICS;
}

// The count field as an unsigned integer of at most MAX_HARMONICS, so that
// count + 1 entries can always be asked for. A count that does not qualify
// is reported and leaves `count` as it was.
void DDX_HarmonicsCount(CDataExchange* pDX, int id, unsigned& count)
{
    if (pDX->Failed())
        return;
    if (pDX->m_bSaveAndValidate && IsTooManyHarmonics(pDX->m_pDlgWnd->GetDlgItemText(id))) {
        pDX->Fail(id, Resources::LoadString(IDS_TOO_MANY_HARMONICS));
        return;
    }
    DDX_Text(pDX, id, count);
}

}  // namespace

CSpectrumDlg::CSpectrumDlg(const QString& title, ModParams* params, CSignal* signal, QWidget* parent)
    : CTBBDialog(IDD_SPECTRUM, parent)
{
    m_nNumHarmonics = 6;
    Set(kButtons, std::size(kButtons), IDR_SPECTRUM);
    m_strTitle = title;
    m_pParams = params;
    m_pSignal = signal;
    m_strFileName = QString();
    m_view = spectrum::LoadViewChoices();

    m_scope.setAccessibleName(tr(kPlotName));
    m_grid.setAccessibleName(tr(kTableName));
}

// With the record the signal was made with, as the main window saves it.
void CSpectrumDlg::Serialize(CArchive& ar)
{
    ar.Write(SignalFileText(*m_pSignal, RecordMember(*m_pParams)));
}

void CSpectrumDlg::DoDataExchange(CDataExchange* pDX)
{
    CTBBDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPECTRUM_SCOPE, m_scope);
    DDX_HarmonicsCount(pDX, IDC_HARMONICS_COUNT, m_nNumHarmonics);
}

bool CSpectrumDlg::OnInitDialog()
{
    CTBBDialog::OnInitDialog();
    ConnectSpin();

    SetWindowText(ShownTitle());

    m_scope.SetXType(ScopeCode::XMinorTicks);
    m_scope.SetYType(ScopeCode::YFromZero);

    m_grid.AttachGrid(this, IDC_HARMONICS_GRID);
    m_grid.SetNumberCols(0, true);
    m_grid.SetNumberRows(0, true);

    // Height 10 px, normal weight, upright; the old face name is replaced by
    // the font system's sans serif.
    m_font.CreateFont(10, 400, false, false, false, QStringLiteral("MS Sans Serif"));
    m_grid.SetDefFont(&m_font);

    m_pSignal->RedimArmoniche(m_nNumHarmonics + 1);
    UpdateSpectrum();

    SetDlgItemText(IDC_SPECTRUM_INFO, InfoLine());
    RestoreSize();

    return true;
}

void CSpectrumDlg::OnLanguageChanged()
{
    CTBBDialog::OnLanguageChanged();
    ShowOwnTexts();
}

QString CSpectrumDlg::ShownTitle() const
{
    return tr(m_strTitle.toUtf8().constData());
}

// The plot paints its titles and legend from the string table: a repaint
// shows them in the new language.
void CSpectrumDlg::ShowOwnTexts()
{
    m_scope.update();
    SetWindowText(ShownTitle());
    m_scope.setAccessibleName(tr(kPlotName));
    m_grid.setAccessibleName(tr(kTableName));
    NameAfterLabel(*this, IDC_HARMONICS_COUNT);
    SetDlgItemText(IDC_SPECTRUM_INFO, InfoLine());
    if (m_grid.GetNumberCols() > 0)
        ShowHeadings();
}

void CSpectrumDlg::ShowHeadings()
{
    m_grid.QuickSetText(0, -1, tr("Armonica"));
    m_grid.QuickSetText(1, -1, tr("Ampiezza"));
    m_grid.QuickSetText(2, -1, tr("Fase"));
}

void CSpectrumDlg::ConnectSpin()
{
    NameAfterLabel(*this, IDC_HARMONICS_COUNT);  // the title of the group box around it
    if (auto* spin = GetDlgItemAs<CSpinButton>(IDC_HARMONICS_SPIN))
        connect(spin, &CSpinButton::deltaPos, this, &CSpectrumDlg::OnDeltaposHarmonicsSpin);
}

QString CSpectrumDlg::InfoLine() const
{
    return SpectrumInfoLine(m_pParams->simTime, FirstHarmonicFrequency());
}

void CSpectrumDlg::UpdateSpectrum()
{
    const unsigned n = m_pSignal->m_nArmoniche;
    if (n == 0)
        return;
    m_pSignal->DoSpettro(n);
    ShowSpectrum(m_pSignal->m_pArmAmpiezze, m_pSignal->m_pArmFasi, m_pSignal->m_nArmoniche);
}

void CSpectrumDlg::ShowSpectrum(const double* amplitudes, const double* phases, unsigned count)
{
    FillTable(amplitudes, phases, count);
    m_grid.Invalidate();

    // Harmonic k is drawn at abscissa 2k. The pane keeps its own copy.
    std::vector<double> x(count);
    for (unsigned k = 0; k < count; ++k)
        x[k] = spectrum::kAbscissaPerHarmonic * k;
    const double lastX = count > 0 ? x[count - 1] : 0.0;

    m_scope.SetYScaleTo(1.1 * m_pSignal->m_dPicco);
    m_scope.SetXScaleTo(1.1 * lastX);
    m_scope.SetPlayMode(ScopeCode::PlayStems);
    m_scope.SetXGrid(0.0);
    m_scope.DisplayAxis(ScopeCode::AxisShown);
    m_scope.SetXType(ScopeCode::XMinorTicks);
    m_scope.SetYType(ScopeCode::YAuto);
    m_scope.PlaySignal(x.data(), amplitudes, static_cast<int>(count));
    m_scope.SetView(PlotView());
    m_scope.update();
}

void CSpectrumDlg::FillTable(const double* amplitudes, const double* phases, unsigned count)
{
    m_grid.SetNumberCols(3, true);
    m_grid.SetNumberRows(count, true);
    ShowHeadings();
    const double peak = m_pSignal->m_dPicco;
    for (unsigned k = 0; k < count; ++k) {
        const HarmonicRowTexts row = HarmonicRow(k, amplitudes[k], phases[k], peak);
        m_grid.QuickSetText(0, k, row.number);
        m_grid.QuickSetText(1, k, row.amplitude);
        m_grid.QuickSetText(2, k, row.phase);
    }
}

void CSpectrumDlg::OnRefresh()
{
    // A count that could not be read has been reported; the previous one
    // stays in force.
    UpdateData(true);
    if (m_nNumHarmonics == 0)
        return;
    m_pSignal->RedimArmoniche(m_nNumHarmonics + 1);
    UpdateSpectrum();
}

void CSpectrumDlg::OnDeltaposHarmonicsSpin(int delta)
{
    if (delta > 0) {
        if (m_nNumHarmonics > kSpinMinimum)
            --m_nNumHarmonics;
    } else if (delta < 0) {
        if (m_nNumHarmonics < kSpinMaximum)
            ++m_nNumHarmonics;
    }
    UpdateData(false);
}

void CSpectrumDlg::OnPrint()
{
    m_grid.SetPrintOption(CGridCtrl::PrintTopHeading, 1);
    m_grid.PrintGrid(tr("Spettro"), true);
}

void CSpectrumDlg::OnPrintSetup()
{
    CPrintDialog setup(true);
    AfxGetApp()->DoPrintDialog(&setup);
}

void CSpectrumDlg::OnSave()
{
    SaveSignal(m_strFileName, [this](CArchive& ar) { Serialize(ar); }, this);
}

void CSpectrumDlg::OnSaveAs()
{
    SaveSignalAs(m_strFileName, [this](CArchive& ar) { Serialize(ar); }, this);
}

// The harmonics the window shows, at the frequencies of its info line.
void CSpectrumDlg::OnExportCsv()
{
    const double firstHarmonic = FirstHarmonicHz(m_pSignal->m_nPunti, m_pParams->carrierFrequency);
    SaveCsvAs(tr("armoniche.csv"),
              [this, firstHarmonic](CsvDialect dialect) { return HarmonicsCsv(*m_pSignal, firstHarmonic, dialect); },
              this);
}

bool CSpectrumDlg::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    return Dispatch(this, kCommands, id, request, ui) || CTBBDialog::OnCmdMsg(id, request, ui);
}
