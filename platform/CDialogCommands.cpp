// Commands and keys of a dialog: running a command through the command
// tables, the update handlers of its registered actions, and the keys that
// run OK, Cancel and Help.
#include "platform/CDialog.h"

#include "platform/CException.h"
#include "platform/CWinApp.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The entries point to virtual methods, so a derived dialog that overrides OnOK or OnCancel is
// reached without a table entry of its own for them.
const CommandEntry<CDialog> kDialogCommands[] = {
    {.id = IDOK, .handler = &CDialog::OnOK},
    {.id = IDCANCEL, .handler = &CDialog::OnCancel},
};

}  // namespace

void CDialog::ExecuteCommand(unsigned id)
{
    try {
        OnCmdMsg(id, CmdRequest::Execute, nullptr);
    } catch (const CException& error) {
        AfxMessageBox(error.ReportText(), MB_OK | MB_ICONSTOP);
    }
    // Also reached after a reported CException, since a command that failed midway may have
    // changed the state. An exception of another type leaves the method before this line.
    UpdateAllCommandUI();
}

void CDialog::UpdateAllCommandUI()
{
    for (QAction* action : m_commandActions) {
        // The action carries its command id in data(); one without data is updated as id 0.
        CCmdUI ui(action->data().toUInt(), *action);
        UpdateCommandUI(ui);
    }
}

void CDialog::RegisterCommandAction(QAction* action)
{
    m_commandActions.push_back(action);
}

bool CDialog::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    // The dialog's own table goes first, so the application object gets just the ids this table
    // did not take. With no application the command counts as unhandled.
    if (Dispatch(this, kDialogCommands, id, request, ui))
        return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, request, ui);
}

unsigned CDialog::DefaultCommand() const
{
    // A focused push button that is not in m_items, such as one inside a larger replacement
    // widget, falls through to the default button.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        for (const Item& item : m_items) {
            if (item.widget == focused)
                return item.tmpl->id;
        }
    }
    for (const Item& item : m_items) {
        if (item.tmpl->kind == ControlKind::DefPushButton && item.widget->isEnabled())
            return item.tmpl->id;
    }
    return IDOK;
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the numeric keypad arrives with KeypadModifier, so it must be let through as
        // well; Ctrl+Enter, for instance, goes to QDialog.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            ExecuteCommand(DefaultCommand());
            return;
        }
        break;
    case Qt::Key_Escape:
        ExecuteCommand(IDCANCEL);
        return;
    case Qt::Key_F1:
        ExecuteCommand(ID_HELP);
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void CDialog::reject()
{
    // QDialog would close at once here; running the command leaves the decision to OnCancel. A
    // handler of IDCANCEL that called reject() would come back here and run itself again.
    ExecuteCommand(IDCANCEL);
}

void CDialog::accept()
{
    ExecuteCommand(IDOK);
}
