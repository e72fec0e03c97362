/*
 * Shows one run's constellation in a dialog with a caption, and offers export and copy buttons.
 * The constructor derives points and caption from the parameters and hands them to the view; a
 * language change rebuilds only the texts from the kept copy. Button commands go through OnCmdMsg
 * and the command table to handlers that call the functions stored by SetPictureActions, which
 * must be set before OnInitDialog reads them to enable the buttons.
 */
#include "constellation/ConstellationDlg.h"

#include "platform/CDataExchange.h"
#include "platform/NumberText.h"
#include "res/resource.h"

#include <QCoreApplication>

namespace constellation {

namespace {

QString SchemeName(ModScheme scheme)
{
    switch (scheme) {
    case SCHEME_PSK:
        return QStringLiteral("PSK");
    case SCHEME_DPSK:
        return QStringLiteral("DPSK");
    case SCHEME_QAM4:
        return QStringLiteral("4-QAM");
    // A scheme without a case of its own also gets this name.
    default:
        return QStringLiteral("16-QAM");
    }
}

// How the axes of a phase scheme are read, in one sentence for the
// translation.
QString PhaseAxesReading(ModScheme scheme)
{
    if (scheme == SCHEME_DPSK)
        return QCoreApplication::translate("ConstellationDlg",
                                           "I in fase con Vp(t), Q in quadratura; un 1 avanza la fase di Δφ");
    return QCoreApplication::translate("ConstellationDlg", "I in fase con Vp(t), Q in quadratura");
}

QString PlotName()
{
    return QCoreApplication::translate("ConstellationDlg", "Costellazione");
}

} // namespace

QString ConstellationCaption(const ModParams& params)
{
    const QString dot = QStringLiteral(" · ");
    QString caption = SchemeName(params.scheme);
    if (params.scheme == SCHEME_PSK || params.scheme == SCHEME_DPSK) {
        // The shift as the parameter dialog shows it, in degrees.
        caption += dot + QStringLiteral("A %1 V").arg(FormatDouble(params.carrierAmplitude));
        caption += dot + QStringLiteral("Δφ %1°").arg(FormatDouble(RadiansToDegreesCut(params.phaseShift)));
        caption += u'\n' + PhaseAxesReading(params.scheme);
    } else {
        caption += QStringLiteral("\nVmto(t) = I cos(ωt) + Q sin(ωt)");
    }
    return caption;
}

ConstellationDlg::ConstellationDlg(const ModParams& params, QWidget* parent)
    : CDialog(IDD_CONSTELLATION, parent), m_params(params)
{
    m_view.SetConstellation(ConstellationOf(params), ConstellationCaption(params));
    m_view.setAccessibleName(PlotName());
}

// The caption is composed here, not in the template: shown again in the
// new language, as the plot's name is.
void ConstellationDlg::OnLanguageChanged()
{
    CDialog::OnLanguageChanged();
    // Only the caption is replaced; the points hold no translated text and stay as they are.
    m_view.SetCaption(ConstellationCaption(m_params));
    m_view.setAccessibleName(PlotName());
}

void ConstellationDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONSTELLATION_VIEW, m_view);
}

namespace {

const CommandEntry<ConstellationDlg> kCommands[] = {
    {.id = IDC_CONSTELLATION_EXPORT, .handler = &ConstellationDlg::OnExportPicture},
    {.id = IDC_CONSTELLATION_COPY, .handler = &ConstellationDlg::OnCopyPicture},
};

} // namespace

void ConstellationDlg::SetPictureActions(std::function<void()> exportPicture, std::function<void()> copyPicture)
{
    m_exportPicture = std::move(exportPicture);
    m_copyPicture = std::move(copyPicture);
}

bool ConstellationDlg::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    // The dialog's own table is tried first; the base class sees only what Dispatch does not take.
    return Dispatch(this, kCommands, id, request, ui) || CDialog::OnCmdMsg(id, request, ui);
}

void ConstellationDlg::OnExportPicture()
{
    // Calling an empty std::function throws std::bad_function_call, so a command that arrives
    // without an action does nothing.
    if (m_exportPicture)
        m_exportPicture();
}

void ConstellationDlg::OnCopyPicture()
{
    if (m_copyPicture)
        m_copyPicture();
}

bool ConstellationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItem(IDC_CONSTELLATION_EXPORT)->setEnabled(bool(m_exportPicture));
    GetDlgItem(IDC_CONSTELLATION_COPY)->setEnabled(bool(m_copyPicture));
    return true;
}

} // namespace constellation
