/*
 * Moves values between a dialog's fields and its members, in the direction m_bSaveAndValidate
 * gives. Each exchange function checks Failed() first, so after one unreadable field the later
 * members stay untouched. Members read before the failure keep their new values; nothing is rolled
 * back.
 */
#include "platform/CDataExchange.h"

#include "platform/CDialog.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/NumberText.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// A member's text shown in its field, from the start of the text: a long
// number shows its leading digits, not its last ones.
void ShowText(CDataExchange* pDX, int id, const QString& text)
{
    pDX->m_pDlgWnd->SetDlgItemText(id, text);
    if (auto* edit = pDX->m_pDlgWnd->GetDlgItemAs<QLineEdit>(id))
        edit->setCursorPosition(0);
}

}  // namespace

QString NotANumberMessage()
{
    return QCoreApplication::translate("CDataExchange", "Immettere un numero valido, con il punto come separatore decimale "
                          "(per esempio 1500 oppure 0.02).");
}

QString NotAnUnsignedMessage()
{
    return QCoreApplication::translate("CDataExchange", "Immettere un numero intero senza segno (per esempio 6).");
}

// The focus is set after the message box closes, since the box takes it while open.
void CDataExchange::Fail(int id, const QString& message)
{
    m_bFailed = true;
    AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    if (QWidget* widget = m_pDlgWnd->GetDlgItem(id)) {
        widget->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->selectAll();
    }
}

// Any text is accepted, so this exchange never fails the pass itself.
void DDX_Text(CDataExchange* pDX, int id, QString& value)
{
    if (pDX->Failed())
        return;
    if (pDX->m_bSaveAndValidate)
        value = pDX->m_pDlgWnd->GetDlgItemText(id);
    else
        ShowText(pDX, id, value);
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    if (pDX->Failed())
        return;
    if (!pDX->m_bSaveAndValidate) {
        ShowText(pDX, id, FormatDouble(value));
        return;
    }
    // Assigned only when the text parses; otherwise the member keeps its previous number.
    if (const auto number = ParseDouble(pDX->m_pDlgWnd->GetDlgItemText(id)))
        value = *number;
    else
        pDX->Fail(id, NotANumberMessage());
}

void DDX_Text(CDataExchange* pDX, int id, unsigned& value)
{
    if (pDX->Failed())
        return;
    if (!pDX->m_bSaveAndValidate) {
        ShowText(pDX, id, QString::number(value));
        return;
    }
    if (const auto number = ParseUnsigned(pDX->m_pDlgWnd->GetDlgItemText(id)))
        value = *number;
    else
        pDX->Fail(id, NotAnUnsignedMessage());
}

// Runs the same way in both directions. Once the control is in place the lookup returns it, so
// repeated passes change nothing.
void DDX_Control(CDataExchange* pDX, int id, QWidget& control)
{
    if (pDX->Failed())
        return;
    if (pDX->m_pDlgWnd->GetDlgItem(id) != &control)
        pDX->m_pDlgWnd->ReplaceControl(id, &control);
}
