#pragma once
// Answers for real modal dialogs, given as a user would give them: key
// events, sent from a timer while the dialog runs its own event loop.

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the real modal dialogs of one action, in the order they come up:
// each time another modal widget becomes the active one (a dialog opens, or
// one closes and uncovers the one below), the next answer gets it. A dialog
// with no answer left is recorded and escaped, so that no test waits.
// Answers only send key events and note what they see: checks come after.
class ModalAnswers {
public:
    using Answer = std::function<void(QWidget*)>;

    explicit ModalAnswers(std::deque<Answer> answers) : m_answers(std::move(answers))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
    }

    QStringList unexpected;
    bool AllUsed() const { return m_answers.empty(); }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == m_current || !modal || !modal->isVisible()) {
            m_candidate = nullptr;
            return;
        }
        // A dialog uncovered for a moment only (the file dialog under its
        // replace question, once Sì closes both) is not one to answer: a
        // modal counts once it is still the active one at the next poll.
        if (modal != m_candidate) {
            m_candidate = modal;
            return;
        }
        m_candidate = nullptr;
        m_current = modal;
        // Keys go where a user's would: to the active window's focus widget.
        modal->activateWindow();
        if (!QTest::qWaitForWindowActive(modal, 2000))
            unexpected << QStringLiteral("not activated: ") + modal->windowTitle();
        if (m_answers.empty()) {
            unexpected << modal->metaObject()->className() + QStringLiteral(": ") + modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        // From a timer of its own: an answer that opens a dialog (Enter on a
        // name that exists) waits in it, and this poll must go on meanwhile.
        QTimer::singleShot(0, modal, [modal, answer = std::move(m_answers.front())] { answer(modal); });
        m_answers.pop_front();
    }

    std::deque<Answer> m_answers;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_candidate;
    QTimer m_poll;
};

inline void Press(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
}

// Replaces the text of `edit` as typed, leaving no completion popup open to
// take the next key.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
        QTest::keyClick(completer->popup(), Qt::Key_Escape);
}
