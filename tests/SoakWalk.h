#pragma once
// The soak walk: a random walk through the real windows that keeps its own
// account of what the rules say the program holds, and after every step
// checks the program against it. The steps live in SoakModulation.cpp,
// SoakSpectrum.cpp, SoakSaving.cpp and SoakWalk.cpp, the checks in
// SoakChecks.cpp.

#include "ScriptedDialogHost.h"
#include "SoakDice.h"
#include "SoakFiles.h"
#include "SoakRecord.h"

#include "app/QuendraDlg.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class CModulationDlg;
class CSpectrumDlg;

// A modulation command and what its parameter dialog shows.
struct Family {
    unsigned command;
    ModScheme bit;
    QString caption;
    int extraField;  // the field this family enables besides the common four, 0 for none
};

// What the rules say about one of the two signals that can be saved.
struct SignalAccount {
    bool dirty = false;
    QString file;
    unsigned harmonics = 0;
};

// A digest of the three signals' samples: anything but an accepted
// modulation must leave it as it was.
size_t SamplesDigest(const CQuendraDlg& window);

class Soak {
public:
    Soak(std::uint32_t seed, const QString& folder);

    // Empty when every step kept the invariants; else what broke, and where.
    QString Walk(int steps);
    QString Figures() const;

private:
    void Modulation();
    bool RunParameterDialog(CModulationDlg& dialog, const Family& family, ModParams& accepted);
    void TypeRecord(CModulationDlg& dialog, const Family& family, ModScheme scheme, TypedRecord& r);
    void ReadShownRecord(CModulationDlg& dialog, TypedRecord& r);
    void RetypeField(CModulationDlg& dialog, int field, ModScheme scheme, TypedRecord& r);
    void CancelDialog(CDialog& dialog);
    void Spectrum();
    unsigned RunSpectrum(CSpectrumDlg& window, const CSignal& signal);
    unsigned RefreshSpectrum(CSpectrumDlg& window, const CSignal& signal, const QString& field, unsigned& count,
                             unsigned entries);
    void ClickSpin(CSpectrumDlg& window, QString& field, unsigned& count);
    void TypeCount(CSpectrumDlg& window, QString& field);
    bool ExchangeCount(const QString& field, unsigned& count);
    void CheckSpectrumShows(const CSpectrumDlg& window, const CSignal& signal, unsigned entries);
    void SaveFromSpectrum(CSpectrumDlg& window, const CSignal& signal, QString& fileName, bool saveAs);
    void Save(bool modulating, bool saveAs);
    void Closing();
    bool PlanClosingAnswer(bool modulating, bool mayGoOn, bool maySave);
    void Refresh();
    void ToggleBar();
    void Resize();
    void PrintSetup();
    void About();
    void FolderComesAndGoes();
    void DiskFillsOrEmpties();

    // The plan's dialog answers and box answers go to the host, its boxes
    // to the step's expected messages; a completed save updates the account
    // and leaves its file to be checked after the step.
    void Expectations(const SavePlan& plan);
    void AfterMainSave(const SavePlan& plan, bool modulating);
    QJsonObject CheckWrittenFile(const QString& path, const CSignal& signal);

    void CheckInvariants();
    void CheckSignals();
    void CheckCommands();
    void CheckHost();
    void CheckNothingPilesUp();
    void CheckFolder();
    void Expect(bool ok, const QString& what);
    void Log(const QString& line);
    SignalAccount& Account(bool modulating) { return modulating ? m_modulating : m_modulated; }
    const CSignal& SignalOf(bool modulating) const
    {
        return modulating ? m_window->Modulating() : m_window->Modulated();
    }

    Dice m_dice;
    QString m_folder;
    ScriptedDialogHost m_host;
    std::unique_ptr<CQuendraDlg> m_window;

    // The account of what the program must hold.
    SignalAccount m_modulating;
    SignalAccount m_modulated;
    QString m_title = QStringLiteral(" Quendra");
    ModParams m_record;
    bool m_modulatedOnce = false;
    bool m_toolbarShown = true;
    bool m_statusBarShown = true;
    size_t m_samples = 0;
    std::vector<ExpectedText> m_expectedMessages;
    std::vector<std::pair<QString, bool>> m_filesToCheck;  // path, modulating
    std::map<QString, size_t> m_files;  // every file in the folder, with the digest of its last save
    DiskFull m_disk;
    bool m_diskFull = false;

    // What the first step leaves: the main window's objects and the
    // application's windows; a lesson must not pile up more of either.
    qsizetype m_objects = -1;
    qsizetype m_windows = -1;

    int m_step = 0;
    QString m_failure;
    qint64 m_slowest = -1;  // ms, shown with the figures: a measure, not a check
    QString m_slowestStep;
    std::deque<QString> m_recent;
    std::map<QString, int> m_figures;
};
