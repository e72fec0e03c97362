#pragma once
// An up-down control without a buddy window: it only proposes a change and
// leaves moving the value to its owner. Following the old convention, the up
// arrow proposes a negative change (-1) and the down arrow a positive one.
// The Up and Down keys work like the arrows when the spin has the focus, and
// in its key buddy, the field whose value it steps, so that the value can be
// stepped without leaving the field.

#include <QPointer>
#include <QWidget>

class QToolButton;

class CSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButton(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

    // The Up and Down keys pressed in `buddy` propose the changes of the
    // arrows (while the spin is enabled) and go no further. The spin does not
    // own the buddy and does not touch its text.
    void SetKeyBuddy(QWidget* buddy);

signals:
    void deltaPos(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The arrows' names for screen readers, in the installed language.
    void ShowNames();
    // The change an arrow key proposes (-1 for Up, +1 for Down), else 0.
    static int DeltaOf(const QKeyEvent& event);

    QToolButton* m_up;
    QToolButton* m_down;
    QPointer<QWidget> m_keyBuddy;
};
