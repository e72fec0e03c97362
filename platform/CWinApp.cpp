/*
 * Keeps the pointer behind AfxGetApp in step with the application object's lifetime and sends
 * commands through a one-entry table.
 */
#include "platform/CWinApp.h"

#include "platform/CPrintDialog.h"
#include "platform/Ids.h"

#include <QPrinter>

namespace {

CWinApp* g_app = nullptr;

const CommandEntry<CWinApp> kAppCommands[] = {
    {.id = ID_HELP, .handler = &CWinApp::OnHelp},
};

}  // namespace

CWinApp::CWinApp()
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    // A later CWinApp takes over the pointer, so an earlier one must not clear it.
    if (g_app == this)
        g_app = nullptr;
}

bool CWinApp::InitInstance()
{
    return false;
}

QPrinter& CWinApp::Printer()
{
    // Built on first use, then kept, so that one dialog's settings reach the next.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

int CWinApp::DoPrintDialog(CPrintDialog* dialog)
{
    return dialog->DoModal(Printer());
}

void CWinApp::OnHelp() {}

bool CWinApp::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    return Dispatch(this, kAppCommands, id, request, ui);
}

CWinApp* AfxGetApp()
{
    return g_app;
}
