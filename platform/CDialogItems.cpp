// The controls of a dialog by id: their widgets, texts and check marks, and
// the replacement of a placeholder by a widget of the program's.
#include "platform/CDialog.h"

#include "platform/FocusFrame.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

QWidget* CDialog::GetDlgItem(int id) const
{
    const auto it = m_itemById.find(id);
    return it == m_itemById.end() ? nullptr : m_items[it->second].widget;
}

QString CDialog::GetDlgItemText(int id) const
{
    QWidget* widget = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title();
    return QString();
}

void CDialog::SetDlgItemText(int id, const QString& text)
{
    QWidget* widget = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(text);
}

bool CDialog::IsDlgButtonChecked(int id) const
{
    auto* button = GetDlgItemAs<QAbstractButton>(id);
    return button && button->isChecked();
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id) {
        auto* button = GetDlgItemAs<QAbstractButton>(id);
        if (!button)
            continue;
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive();
        if (group)
            group->setExclusive(false);  // an exclusive group refuses to clear its last button
        button->setChecked(id == checkId);
        if (group)
            group->setExclusive(exclusive);
    }
}

void CDialog::ReplaceControl(int id, QWidget* widget)
{
    const auto it = m_itemById.find(id);
    if (it == m_itemById.end())
        return;
    Item& item = m_items[it->second];
    QWidget* placeholder = item.widget;
    widget->setParent(m_client);
    widget->setGeometry(placeholder->geometry());
    widget->setObjectName(placeholder->objectName());
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(placeholder->accessibleName());
    QWidget::setTabOrder(placeholder, widget);
    // The widget keeps its own focus policy: one that takes the keyboard (a
    // table) joins the ring at the placeholder's place, so that it can be
    // reached without a mouse, and shows its focus as the buttons do; one
    // that does not (a scope pane) stays out.
    if (widget->focusPolicy() & Qt::TabFocus)
        widget->setStyle(FocusFrameStyle());
    widget->setVisible(!placeholder->isHidden());
    widget->stackUnder(placeholder);
    item.widget = widget;
    placeholder->hide();
    placeholder->deleteLater();
}
