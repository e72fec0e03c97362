#pragma once
// The spectrum window as a student first opens it: on the modulated signal
// of the default ASK run, initialised but not shown, so that a test chooses
// whether it is on screen when a real dialog opens over it.

#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "brevant/CSignal.h"
#include "params/ModParams.h"
#include "spectrum/SpectrumDlg.h"

#include <memory>

// The window reads `signal` and `params` (copies, as the main window hands
// them over) for as long as it lives; members go in reverse order, the
// window first.
struct SpectrumOfDefaultRun {
    std::unique_ptr<CQuendraDlg> main = std::make_unique<CQuendraDlg>();
    CSignal signal;
    ModParams params;
    std::unique_ptr<CSpectrumDlg> window;

    SpectrumOfDefaultRun()
    {
        Modulate(*main);
        signal = main->Modulated();
        params = main->Params();
        window = std::make_unique<CSpectrumDlg>(QStringLiteral("Spettro"), &params, &signal, nullptr);
        window->InitModal();
    }
};
