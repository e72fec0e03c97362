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

#include "app/PaneGroup.h"
#include "brevant/CEditScope.h"
#include "brevant/CSignal.h"
#include "brevant/CTBDialog.h"
#include "params/ModParams.h"

#include <QIcon>

namespace engine {
struct QamSymbols;
}

enum class SavedSignal;
enum class SaveCommand;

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

private:
    // Steps 1 to 4 of every engine run: the carrier period, the pulse train,
    // the carrier, and the modulated signal sized with its descriptive fields.
    void BeginEngineRun();
    // Gives the bottom pane the usual settings for a scale and shows it.
    void ShowModulated(double yFullScale);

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
    QIcon m_hIcon;
    PaneGroup m_panes{m_scopeModulating, m_scopeCarrier, m_scopeModulated, *this};  // after the panes
};
