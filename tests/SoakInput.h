#pragma once
// How the soak walk works the windows: clicks, keys and typing on the real
// widgets, and commands through their toolbar button or menu item.

#include "SoakDice.h"

#include "platform/CDialog.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

inline QLineEdit* Edit(const CDialog& dialog, int id)
{
    return dialog.GetDlgItemAs<QLineEdit>(id);
}

// Clicks into the field, selects what it holds and types over it; texts
// too long to type arrive pasted, as a student would bring them.
inline void TypeInto(CDialog& dialog, int id, const QString& text)
{
    QLineEdit* edit = Edit(dialog, id);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else if (text.size() > 64) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(edit, text);
    }
}

inline void ClickRadio(CDialog& dialog, int id)
{
    auto* radio = dialog.GetDlgItemAs<QRadioButton>(id);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

inline void ClickButton(CDialog& dialog, int id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

inline void PressKey(CDialog& dialog, Qt::Key key)
{
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key);
}

// Runs a command of a window with bars the way a student reaches it: its
// toolbar button when the bar shows one, else its menu item.
template <class Window>
void Invoke(Dice& dice, Window& window, unsigned id)
{
    QAction* action = window.Bars().ActionFor(id);
    QToolBar* bar = window.Bars().ToolBar();
    QWidget* button = action && bar && !bar->isHidden() ? bar->widgetForAction(action) : nullptr;
    if (button && dice.Chance(0.6))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (action)
        action->trigger();
    else
        window.ExecuteCommand(id);
}
