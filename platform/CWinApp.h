#pragma once
// The application object: one per program, built before start-up. It keeps
// the application-wide printer that printer setup edits and every print
// dialog opens on, and answers the commands no window handles (ID_HELP).

#include "platform/CCmdTarget.h"

#include <memory>

class CPrintDialog;
class QPrinter;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    virtual bool InitInstance();

    // Old-style look switch; Qt always draws controls in relief.
    void Enable3dControls() {}

    // Runs `dialog` on the application-wide printer, which it edits in place.
    int DoPrintDialog(CPrintDialog* dialog);
    QPrinter& Printer();

    // The program ships no help file: F1 is answered without an error.
    void OnHelp();

    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};

CWinApp* AfxGetApp();
