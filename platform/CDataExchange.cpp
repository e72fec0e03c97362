#include "platform/CDataExchange.h"

#include "platform/CDialog.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/NumberText.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QString TextOf(QWidget* widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return widget ? widget->windowTitle() : QString();
}

void SetTextOf(QWidget* widget, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    }
}

}  // namespace

QString NotANumberMessage()
{
    return QStringLiteral("Immettere un numero valido, con il punto come separatore decimale "
                          "(per esempio 1500 oppure 0.02).");
}

QString NotAnUnsignedMessage()
{
    return QStringLiteral("Immettere un numero intero senza segno (per esempio 6).");
}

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

void DDX_Text(CDataExchange* pDX, int id, QString& value)
{
    if (pDX->Failed())
        return;
    QWidget* widget = pDX->m_pDlgWnd->GetDlgItem(id);
    if (pDX->m_bSaveAndValidate)
        value = TextOf(widget);
    else
        SetTextOf(widget, value);
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    if (pDX->Failed())
        return;
    QWidget* widget = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!pDX->m_bSaveAndValidate) {
        SetTextOf(widget, FormatDouble(value));
        return;
    }
    if (const auto number = ParseDouble(TextOf(widget)))
        value = *number;
    else
        pDX->Fail(id, NotANumberMessage());
}

void DDX_Text(CDataExchange* pDX, int id, unsigned& value)
{
    if (pDX->Failed())
        return;
    QWidget* widget = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!pDX->m_bSaveAndValidate) {
        SetTextOf(widget, QString::number(value));
        return;
    }
    if (const auto number = ParseUnsigned(TextOf(widget)))
        value = *number;
    else
        pDX->Fail(id, NotAnUnsignedMessage());
}

void DDX_Control(CDataExchange* pDX, int id, QWidget& control)
{
    if (pDX->Failed())
        return;
    if (pDX->m_pDlgWnd->GetDlgItem(id) != &control)
        pDX->m_pDlgWnd->ReplaceControl(id, &control);
}
