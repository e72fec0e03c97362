// The main window's saving members: the Save and Save As commands of the
// modulating and modulated signals, their update handlers, the title after a
// save, the questions asked when the window closes, and the CSV export of
// the three signals.
#include "app/QuendraDlg.h"

#include "brevant/SignalFileText.h"
#include "engine/EngineConstants.h"
#include "files/CsvSave.h"
#include "files/SignalRecord.h"
#include "files/SignalSave.h"
#include "files/SignalTitle.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <functional>
#include <vector>

namespace {

SerializeFunction SerializerOf(const CSignal& signal, const ModParams& record)
{
    // The record that made the signal goes with it, so that Apri can show
    // the run again.
    return [&signal, &record](CArchive& ar) { ar.Write(SignalFileText(signal, RecordMember(record))); };
}

// The time of each sample in seconds: the axis is in radians of carrier
// phase, PHASE_PERIOD of them per carrier period.
std::vector<double> SampleTimes(const CSignal& signal, double carrierFrequency)
{
    std::vector<double> times(signal.m_nPunti);
    for (unsigned i = 0; i < signal.m_nPunti; ++i)
        times[i] = signal.m_pX[i] / (engine::PHASE_PERIOD * carrierFrequency);
    return times;
}

QString TitleAfterSave(const QString& modulatingFile, const QString& modulatedFile, SavedSignal saved)
{
    return SavedSignalsTitle(modulatingFile, modulatedFile, saved, Resources::LoadString(IDS_APP_TITLE));
}

// The closing question of one signal; `save` saves it and tells whether the
// save completed. True when closing may go on. A write error is reported
// here rather than left to the command dispatcher, so that QueryClose always
// answers with true or false, whoever calls it.
bool AskBeforeClosing(unsigned questionId, bool dirty, const std::function<bool()>& save)
{
    if (!dirty)
        return true;
    switch (AfxMessageBox(questionId, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDNO:
        return true;
    case IDYES:
        try {
            return save();
        } catch (const CException& error) {
            AfxMessageBox(error.ReportText(), MB_OK | MB_ICONSTOP);
            return false;
        }
    default:
        return false;
    }
}

}  // namespace

// Title and flag change only after a save that completed: a file that could
// not be opened makes the procedure return false, and a write error leaves
// by an exception before them.
void CQuendraDlg::SaveOne(SavedSignal signal, SaveCommand command)
{
    const bool modulating = signal == SavedSignal::Modulating;
    QString& fileName = modulating ? m_modulatingFile : m_modulatedFile;
    const auto save = command == SaveCommand::SaveAs ? SaveSignalAs : SaveSignal;
    if (!save(fileName, SerializerOf(modulating ? m_sigModulating : m_sigModulated, m_params), this))
        return;
    SetWindowText(TitleAfterSave(m_modulatingFile, m_modulatedFile, signal));
    if (modulating)
        SetModulatingDirty(false);
    else
        SetModulatedDirty(false);
}

// Save As once the signal has samples; Save only while it has unsaved
// changes too.
bool CQuendraDlg::MaySave(SavedSignal signal, SaveCommand command) const
{
    const bool modulating = signal == SavedSignal::Modulating;
    const CSignal& samples = modulating ? m_sigModulating : m_sigModulated;
    const bool dirty = modulating ? IsModulatingDirty() : IsModulatedDirty();
    return samples.m_nPunti > 0 && (command == SaveCommand::SaveAs || dirty);
}

void CQuendraDlg::OnSaveModulating()
{
    SaveOne(SavedSignal::Modulating, SaveCommand::Save);
}

void CQuendraDlg::OnSaveModulated()
{
    SaveOne(SavedSignal::Modulated, SaveCommand::Save);
}

void CQuendraDlg::OnSaveAsModulating()
{
    SaveOne(SavedSignal::Modulating, SaveCommand::SaveAs);
}

void CQuendraDlg::OnSaveAsModulated()
{
    SaveOne(SavedSignal::Modulated, SaveCommand::SaveAs);
}

void CQuendraDlg::OnUpdateSaveModulating(CCmdUI* ui)
{
    ui->Enable(MaySave(SavedSignal::Modulating, SaveCommand::Save));
}

void CQuendraDlg::OnUpdateSaveModulated(CCmdUI* ui)
{
    ui->Enable(MaySave(SavedSignal::Modulated, SaveCommand::Save));
}

void CQuendraDlg::OnUpdateSaveAsModulating(CCmdUI* ui)
{
    ui->Enable(MaySave(SavedSignal::Modulating, SaveCommand::SaveAs));
}

void CQuendraDlg::OnUpdateSaveAsModulated(CCmdUI* ui)
{
    ui->Enable(MaySave(SavedSignal::Modulated, SaveCommand::SaveAs));
}

void CQuendraDlg::OnExportSignalsCsv()
{
    if (m_sigModulating.m_nPunti == 0)
        return;
    const std::vector<double> times = SampleTimes(m_sigModulating, m_params.carrierFrequency);
    SaveCsvAs(tr("segnali.csv"),
              [&](CsvDialect dialect) { return SignalsCsv(times, m_sigModulating, m_sigCarrier, m_sigModulated, dialect); },
              this);
}

void CQuendraDlg::OnUpdateExportSignalsCsv(CCmdUI* ui)
{
    ui->Enable(m_sigModulating.m_nPunti > 0);
}

bool CQuendraDlg::QueryClose()
{
    return QuerySaveModulating() && QuerySaveModulated();
}

bool CQuendraDlg::QuerySaveModulating()
{
    return AskBeforeClosing(IDS_QUERY_SAVE_MODULATING, IsModulatingDirty(), [this] {
        OnSaveModulating();
        return !IsModulatingDirty();
    });
}

bool CQuendraDlg::QuerySaveModulated()
{
    return AskBeforeClosing(IDS_QUERY_SAVE_MODULATED, IsModulatedDirty(), [this] {
        OnSaveModulated();
        return !IsModulatedDirty();
    });
}

void CQuendraDlg::OnOK()
{
    if (QueryClose())
        CTBDialog::OnOK();
}

void CQuendraDlg::OnCancel()
{
    if (QueryClose())
        CTBDialog::OnCancel();
}
