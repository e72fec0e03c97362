// The main window's command table and the handlers of the shell's commands.
#include "app/AboutDlg.h"
#include "app/QuendraDlg.h"
#include "platform/CPrintDialog.h"
#include "platform/CWinApp.h"
#include "res/resource.h"

namespace {

// Each row ties a command id to its methods. A rangeHandler receives the id, so one method can
// serve several rows; a plain handler does not. The designated initialisers must keep the order in
// which CommandEntry declares its fields. A new modulation needs a row here and one in the
// kModulations table, since OnModulation returns without effect for an id it does not find there.
const CommandEntry<CQuendraDlg> kCommands[] = {
    {.id = ID_MOD_AMPLITUDE, .rangeHandler = &CQuendraDlg::OnModulation},
    {.id = ID_MOD_FREQUENCY, .rangeHandler = &CQuendraDlg::OnModulation},
    {.id = ID_MOD_PHASE, .rangeHandler = &CQuendraDlg::OnModulation},
    {.id = ID_MOD_QAM, .rangeHandler = &CQuendraDlg::OnModulation},
    {.id = ID_SPECTRUM_MODULATING, .update = &CQuendraDlg::OnUpdateSpectrum, .rangeHandler = &CQuendraDlg::OnSpectrum},
    {.id = ID_SPECTRUM_MODULATED, .update = &CQuendraDlg::OnUpdateSpectrum, .rangeHandler = &CQuendraDlg::OnSpectrum},
    {.id = ID_SAVE_MODULATING, .handler = &CQuendraDlg::OnSaveModulating, .update = &CQuendraDlg::OnUpdateSaveModulating},
    {.id = ID_SAVE_MODULATED, .handler = &CQuendraDlg::OnSaveModulated, .update = &CQuendraDlg::OnUpdateSaveModulated},
    {.id = ID_SAVE_AS_MODULATING, .handler = &CQuendraDlg::OnSaveAsModulating, .update = &CQuendraDlg::OnUpdateSaveAsModulating},
    {.id = ID_SAVE_AS_MODULATED, .handler = &CQuendraDlg::OnSaveAsModulated, .update = &CQuendraDlg::OnUpdateSaveAsModulated},
    {.id = ID_FILE_OPEN_SIGNAL, .handler = &CQuendraDlg::OnOpen},
    {.id = ID_EXPORT_SIGNALS_CSV, .handler = &CQuendraDlg::OnExportSignalsCsv, .update = &CQuendraDlg::OnUpdateExportSignalsCsv},
    {.id = ID_PRINT_SETUP, .handler = &CQuendraDlg::OnPrintSetup},
    {.id = ID_APP_ABOUT, .handler = &CQuendraDlg::OnAppAbout},
    {.id = ID_REFRESH, .handler = &CQuendraDlg::OnRefresh},
    {.id = ID_PICTURE_EXPORT_PANES, .update = &CQuendraDlg::OnUpdatePictureCommand, .rangeHandler = &CQuendraDlg::OnExportPicture},
    {.id = ID_PICTURE_EXPORT_MODULATING, .update = &CQuendraDlg::OnUpdatePictureCommand, .rangeHandler = &CQuendraDlg::OnExportPicture},
    {.id = ID_PICTURE_EXPORT_CARRIER, .update = &CQuendraDlg::OnUpdatePictureCommand, .rangeHandler = &CQuendraDlg::OnExportPicture},
    {.id = ID_PICTURE_EXPORT_MODULATED, .update = &CQuendraDlg::OnUpdatePictureCommand, .rangeHandler = &CQuendraDlg::OnExportPicture},
    {.id = ID_PICTURE_COPY, .handler = &CQuendraDlg::OnCopyPicture, .update = &CQuendraDlg::OnUpdatePictureCommand},
    {.id = ID_PICTURE_PRINT_PANES, .handler = &CQuendraDlg::OnPrintPanes, .update = &CQuendraDlg::OnUpdatePictureCommand},
    {.id = ID_VIEW_CONSTELLATION, .handler = &CQuendraDlg::OnConstellation, .update = &CQuendraDlg::OnUpdateConstellation},
    {.id = ID_SOUND_LISTEN, .handler = &CQuendraDlg::OnListen, .update = &CQuendraDlg::OnUpdateSound},
    {.id = ID_SOUND_EXPORT_WAV, .handler = &CQuendraDlg::OnExportWav, .update = &CQuendraDlg::OnUpdateSound},
    {.id = ID_VIEW_TIME_IN_SECONDS, .handler = &CQuendraDlg::OnViewTimeInSeconds, .update = &CQuendraDlg::OnUpdateViewTimeInSeconds},
    {.id = ID_VIEW_BIT_MARKS, .handler = &CQuendraDlg::OnViewBitMarks, .update = &CQuendraDlg::OnUpdateViewBitMarks},
};

}  // namespace

// The first of the three to return true ends the search: this window's table, then the panes, then
// the base class. ID_VIEW_ZOOM_IN, for example, is not in the table above and is found in the
// panes' own. An id present in two tables would be taken by the earlier one.
bool CQuendraDlg::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    return Dispatch(this, kCommands, id, request, ui) || m_panes.OnCmdMsg(id, request, ui)
        || CTBDialog::OnCmdMsg(id, request, ui);
}

// update() only schedules a repaint. The signals are not computed again, and the zoom and the
// fixed cursors stay as they are.
void CQuendraDlg::OnRefresh()
{
    m_scopeModulating.update();
    m_scopeCarrier.update();
    m_scopeModulated.update();
}

void CQuendraDlg::OnPrintSetup()
{
    // The dialog is a local passed by pointer, so DoPrintDialog must have finished with it when it
    // returns.
    CPrintDialog setup(true);
    AfxGetApp()->DoPrintDialog(&setup);
}

void CQuendraDlg::OnAppAbout()
{
    // Lives on the stack for the length of DoModal; though this window is its parent, it is
    // destroyed at the end of the method.
    CAboutDlg about(this);
    about.DoModal();
}

// Serves both spectrum commands, so they are enabled and disabled together. The test is on the bit
// sequence in the parameter record, not on the computed signals.
void CQuendraDlg::OnUpdateSpectrum(CCmdUI* ui)
{
    ui->Enable(!m_params.sequence.isEmpty());
}
