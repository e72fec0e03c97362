#pragma once
// An up-down control without a buddy window: it only proposes a change and
// leaves moving the value to its owner. Following the old convention, the up
// arrow proposes a negative change (-1) and the down arrow a positive one.
// The Up and Down keys work like the arrows when it has the focus.

#include <QWidget>

class QToolButton;

class CSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButton(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    void deltaPos(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
