#pragma once
// Shared set-up of the window tests: the resource tables and an application
// name of "Quendra", as the program has, and user settings of their own.

#include "app/QuendraDlg.h"
#include "params/ModParams.h"
#include "params/ModScheme.h"
#include "platform/CDialog.h"
#include "platform/Resources.h"
#include "res/InstallResources.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// The windows remember view choices with QSettings: a test program keeps
// them in a folder of its own, which neither reads the user's choices nor
// leaves any behind, and which no other test program running beside it
// shares.
inline void IsolateSettings()
{
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

inline void InitWindowTests()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quendra"));
    IsolateSettings();
    InstallResources();
}

// The string `id` of the resource tables.
inline QString ResourceText(unsigned id)
{
    return Resources::LoadString(id);
}

// A main window initialised and shown, as the program opens it; no run yet.
inline std::unique_ptr<CQuendraDlg> OpenWindow()
{
    auto window = std::make_unique<CQuendraDlg>();
    window->InitModal();
    window->show();
    return window;
}

// The values the parameter dialog shows on its first opening, as a record
// that the dialog has accepted with `scheme`.
inline void SetDefaultRecord(ModParams& p, ModScheme scheme = SCHEME_ASK)
{
    p.sequence = QStringLiteral("10101010");
    p.carrierFrequency = 1500.0;
    p.simTime = 0.02;
    p.carrierAmplitude = 1.0;
    p.deviation = 500.0;
    p.phaseShift = 180.0 * RAD_PER_DEG;
    p.scheme = scheme;
}

// The action that carries command `id` in a window's menus and toolbar.
inline QAction* ActionOf(const CDialog& window, unsigned id)
{
    for (QAction* action : window.CommandActions()) {
        if (action->data().toUInt() == id)
            return action;
    }
    return nullptr;
}

// What an accepted parameter dialog leaves after the engine run: both
// signals unsaved, and the commands enabled as the event loop does when it
// goes idle.
inline void MarkRunAccepted(CQuendraDlg& window)
{
    window.SetModulatingDirty(true);
    window.SetModulatedDirty(true);
    window.UpdateAllCommandUI();
}

// An ASK modulation as an accepted parameter dialog leaves it: the engine
// run, then both flags set. 8 bits in 0.02 s give 751 samples.
inline void Modulate(CQuendraDlg& window, const QString& sequence = QStringLiteral("10101010"),
                     double simTime = 0.02)
{
    ModParams& p = window.Params();
    p.sequence = sequence;
    p.carrierFrequency = 1500.0;
    p.simTime = simTime;
    p.carrierAmplitude = 1.0;
    p.scheme = SCHEME_ASK;
    window.ModulateAmplitude();
    MarkRunAccepted(window);
}

// Runs the engine entry of the family of `window`'s scheme, as the command
// of that family does once its dialog is accepted (without the flags).
inline void RunEngineOf(CQuendraDlg& window)
{
    switch (FamilyOf(window.Params().scheme)) {
    case MOD_AMPLITUDE:
        window.ModulateAmplitude();
        break;
    case MOD_FREQUENCY:
        window.ModulateFrequency();
        break;
    case MOD_PHASE:
        window.ModulatePhase();
        break;
    default:
        window.ModulateQam();
        break;
    }
}
