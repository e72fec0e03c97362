/*
 * Stacks two arrow buttons and turns clicks and arrow keys into one signal, deltaPos, while
 * holding no value itself. Keys arrive by two paths, the spin's own keyPressEvent and an event
 * filter on the key buddy. Both go through DeltaOf, so they agree on which keys count and on the
 * sign.
 */
#include "platform/CSpinButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

CSpinButton::CSpinButton(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {m_up, m_down}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setAutoRepeat(true);
        // Keeps Tab from stopping on each arrow; the spin and its buddy take the keys instead.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    ShowNames();
    connect(m_up, &QToolButton::clicked, this, [this] { emit deltaPos(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit deltaPos(+1); });
}

void CSpinButton::ShowNames()
{
    m_up->setAccessibleName(QCoreApplication::translate("CSpinButton", "Aumenta"));
    m_down->setAccessibleName(QCoreApplication::translate("CSpinButton", "Diminuisci"));
}

void CSpinButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ShowNames();
}

void CSpinButton::SetKeyBuddy(QWidget* buddy)
{
    // The pointer is a QPointer, so a buddy destroyed in the meantime reads as null here.
    if (m_keyBuddy)
        m_keyBuddy->removeEventFilter(this);
    m_keyBuddy = buddy;
    if (buddy)
        buddy->installEventFilter(this);
}

int CSpinButton::DeltaOf(const QKeyEvent& event)
{
    // Keypad arrows carry KeypadModifier, so that one is let through; Shift, Ctrl or Alt with an
    // arrow gives 0 and the key keeps its usual meaning.
    if (event.modifiers() & ~Qt::KeypadModifier)
        return 0;
    if (event.key() == Qt::Key_Up)
        return -1;
    if (event.key() == Qt::Key_Down)
        return +1;
    return 0;
}

void CSpinButton::keyPressEvent(QKeyEvent* event)
{
    if (const int delta = DeltaOf(*event))
        emit deltaPos(delta);
    else
        QWidget::keyPressEvent(event);
}

bool CSpinButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_keyBuddy && event->type() == QEvent::KeyPress && isEnabled()) {
        if (const int delta = DeltaOf(*static_cast<QKeyEvent*>(event))) {
            emit deltaPos(delta);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
