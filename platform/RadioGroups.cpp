#include "platform/RadioGroups.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>

namespace {

bool IsUsable(const QAbstractButton* button)
{
    return button->isEnabled() && !button->isHidden();
}

// +1 for the keys that go to the next button, -1 for those that go back,
// 0 for any other key or an arrow with Ctrl, Alt or Meta.
int StepOf(const QKeyEvent& key)
{
    if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return 0;
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        return +1;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    default:
        return 0;
    }
}

class RadioGroupKeys : public QObject {
public:
    explicit RadioGroupKeys(QButtonGroup* group) : QObject(group), m_group(group)
    {
        for (QAbstractButton* button : group->buttons())
            button->installEventFilter(this);
        connect(group, &QButtonGroup::buttonToggled, this, [this] { UpdateTabStop(); });
        UpdateTabStop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // A checked cast: a button being destroyed is a mere QWidget by now.
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (const int step = StepOf(*static_cast<QKeyEvent*>(event)); button && step) {
                MoveFrom(button, step);
                return true;  // also when the group has no other button to go to
            }
            break;
        }
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            UpdateTabStop();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The button that Tab lands on: the checked one, else the first usable.
    QAbstractButton* TabStop() const
    {
        QAbstractButton* checked = m_group->checkedButton();
        if (checked && IsUsable(checked))
            return checked;
        for (QAbstractButton* button : m_group->buttons()) {
            if (IsUsable(button))
                return button;
        }
        return nullptr;
    }

    void UpdateTabStop()
    {
        QAbstractButton* stop = TabStop();
        for (QAbstractButton* button : m_group->buttons())
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    void MoveFrom(QAbstractButton* from, int step)
    {
        const QList<QAbstractButton*> buttons = m_group->buttons();
        const auto count = buttons.size();
        const qsizetype start = buttons.indexOf(from);
        for (qsizetype i = 1; i < count; ++i) {
            QAbstractButton* candidate = buttons[((start + step * i) % count + count) % count];
            if (!IsUsable(candidate))
                continue;
            // A Tab-like reason, so that the style shows the focus frame.
            candidate->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            candidate->click();
            return;
        }
    }

    QButtonGroup* m_group;
};

}  // namespace

void EnableRadioGroupKeys(QButtonGroup* group)
{
    new RadioGroupKeys(group);
}
