#pragma once
// The main window: three scope panes (modulating pulse train, carrier,
// modulated signal) under a menu bar and a toolbar, with a status bar. It
// owns every piece of working state of a run: the three signals, their panes,
// the parameter record, and the file names and unsaved-changes flags of the
// two signals that can be saved.
//
// Its member functions live in three rooms: app/ (set-up and commands),
// engine/ (building the signals and feeding the panes) and files/ (saving and
// the questions at closing).

#include "app/ViewChoices.h"
#include "app/PaneGroup.h"
#include "brevant/CEditScope.h"
#include "brevant/CSignal.h"
#include "brevant/CTBDialog.h"
#include "params/ModParams.h"

#include <QIcon>

namespace engine {
struct QamSymbols;
}
namespace sound {
class SoundPlayer;
}

enum class SavedSignal;
enum class SaveCommand;

class QLabel;
struct Picture;

class CQuendraDlg : public CTBDialog {
    Q_OBJECT
public:
    explicit CQuendraDlg(QWidget* parent = nullptr);

    void SetModulatingDirty(bool dirty) { m_modulatingDirty = dirty; }
    void SetModulatedDirty(bool dirty) { m_modulatedDirty = dirty; }
    bool IsModulatingDirty() const { return m_modulatingDirty; }
    bool IsModulatedDirty() const { return m_modulatedDirty; }

    // Set-up (app/).
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnSysCommand(unsigned id, long param);
    void OnPaint();
    QIcon OnQueryDragIcon() const { return m_hIcon; }

    // Commands (app/).
    void OnModulation(unsigned commandId);
    void OnSpectrum(unsigned commandId);
    void OnUpdateSpectrum(CCmdUI* ui);
    void OnRefresh();
    void OnPrintSetup();
    void OnAppAbout();
    void OnConstellation();
    void OnUpdateConstellation(CCmdUI* ui);

    // Sound of the modulated signal (app/SoundCommands.cpp).
    void OnListen();
    void OnExportWav();
    void OnUpdateSound(CCmdUI* ui);
    // The player of "Ascolta", made at the first use; nullptr before.
    const sound::SoundPlayer* Player() const { return m_player; }

    // Pictures and prints of the panes (app/PictureCommands.cpp).
    void OnExportPicture(unsigned commandId);
    void OnCopyPicture();
    void OnPrintPanes();
    void OnUpdatePictureCommand(CCmdUI* ui);
    // The line under the toolbar that names the scheme and the parameters of
    // the signals shown; empty before the first run.
    void UpdateParameterLine();
    QString ParameterLineText() const;

    // View choices of the panes (app/PaneViews.cpp).
    void OnViewTimeInSeconds();
    void OnUpdateViewTimeInSeconds(CCmdUI* ui);
    void OnViewBitMarks();
    void OnUpdateViewBitMarks(CCmdUI* ui);
    const ViewChoices& Views() const { return m_views; }

    // Saving and closing (files/).
    void OnSaveModulating();
    void OnSaveModulated();
    void OnSaveAsModulating();
    void OnSaveAsModulated();
    void OnUpdateSaveModulating(CCmdUI* ui);
    void OnUpdateSaveModulated(CCmdUI* ui);
    void OnUpdateSaveAsModulating(CCmdUI* ui);
    void OnUpdateSaveAsModulated(CCmdUI* ui);
    bool QueryClose();
    bool QuerySaveModulating();
    bool QuerySaveModulated();

    // Opening a signal file and the CSV export of the signals (files/).
    void OnOpen();
    // Opens `path` as Apri does once a name is chosen: true when the window
    // shows the file. Otherwise nothing in the window changed: the file was
    // refused (and the reason reported), or the user, asked about unsaved
    // signals as at closing, cancelled.
    bool OpenSignalFile(const QString& path);
    void OnExportSignalsCsv();
    void OnUpdateExportSignalsCsv(CCmdUI* ui);

private:
    // The four save commands and their update rules, by signal and command.
    void SaveOne(SavedSignal signal, SaveCommand command);
    bool MaySave(SavedSignal signal, SaveCommand command) const;

public:
    // Enter, Escape, "&Esci" and the close box: QueryClose, then the
    // dialog's own OK or cancel handling, which ends the program.
    void OnOK() override;
    void OnCancel() override;

    // The modulation engine (engine/). Each entry point rebuilds all three
    // signals from m_params and redraws the three panes.
    void ModulateAmplitude();
    void ModulateFrequency();
    void ModulatePhase();
    void ModulateQam();
    void BuildModulating();
    void BuildCarrier();
    void FillPulseLevels(const QString& sequence, double* x, double* y, unsigned count);
    void BuildPsk();
    void BuildDpsk();
    void MapQam4();
    void MapQam16();
    void SynthesizeQam(const engine::QamSymbols& symbols, double* x, double* y, unsigned n);

    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;

    // Read access for tests and the spectrum commands.
    const ModParams& Params() const { return m_params; }
    ModParams& Params() { return m_params; }
    const CSignal& Modulating() const { return m_sigModulating; }
    const CSignal& Carrier() const { return m_sigCarrier; }
    const CSignal& Modulated() const { return m_sigModulated; }
    const CEditScope& ModulatingPane() const { return m_scopeModulating; }
    const CEditScope& CarrierPane() const { return m_scopeCarrier; }
    const CEditScope& ModulatedPane() const { return m_scopeModulated; }
    const QString& ModulatingFile() const { return m_modulatingFile; }
    const QString& ModulatedFile() const { return m_modulatedFile; }
    // The zoom and cursors the three panes share.
    PaneGroup& Panes() { return m_panes; }
    const PaneGroup& Panes() const { return m_panes; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The panes' names follow their captions into the new language.
    void OnLanguageChanged() override;

private:
    // Steps 1 to 4 of every engine run: the carrier period, the pulse train,
    // the carrier, and the modulated signal sized with its descriptive fields.
    void BeginEngineRun();
    void NamePanes();
    // Gives the bottom pane the usual settings for a scale and shows it.
    void ShowModulated(double yFullScale);
    // The parameter line's label, between the toolbar and the panes.
    void CreateParameterLine();
    void NameParameterLine();
    // The picture of the three panes (0) or of the pane of an export command.
    Picture PanesPicture(unsigned commandId);
    // The engine entry of m_params' family, as the command of that family
    // runs it once its dialog is accepted.
    void RunEngineForRecord();
    // The last step of every engine run: the bit boundaries of the run on
    // the three panes (symbol boundaries of QAM on the modulated one), then
    // the view choices.
    void ShowRunMarks();
    // Gives the three panes the time axis and marks the view choices ask for.
    void ShowPaneViews();

    CSignal m_sigModulated;
    CSignal m_sigCarrier;
    CSignal m_sigModulating;
    CEditScope m_scopeModulated;
    CEditScope m_scopeCarrier;
    CEditScope m_scopeModulating;
    bool m_modulatedDirty = false;
    bool m_modulatingDirty = false;
    QString m_modulatedFile;
    QString m_modulatingFile;
    double m_carrierPeriod = 0.0;
    ModParams m_params;
    ViewChoices m_views;
    QIcon m_hIcon;
    QLabel* m_parameterLine = nullptr;
    QLabel* m_truncationWarning = nullptr;
    sound::SoundPlayer* m_player = nullptr;  // a child of the window
    PaneGroup m_panes{m_scopeModulating, m_scopeCarrier, m_scopeModulated, *this};  // after the panes
};
