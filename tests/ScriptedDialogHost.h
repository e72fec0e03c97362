#pragma once
// A dialog host for tests: it answers every modal dialog from a script and
// records what was asked, so that no test ever waits on a dialog.
//
// - Message boxes: the next scripted answer; a box with only an OK button
//   that has no scripted answer is answered IDOK. A box that needs an answer
//   and has none is recorded in `unexpected` and answered IDCANCEL.
// - File dialogs: the next scripted path (std::nullopt cancels) with the
//   next scripted filter entry (the first when none is scripted); the
//   initial name the dialog offered, its filters and its form are recorded.
// - Print dialogs: the next scripted function, which may set up the printer
//   (for instance to print into a PDF file) and returns IDOK or IDCANCEL.
// - Template dialogs: the next scripted function gets the dialog initialised
//   and shown; it may type, click and press keys, and should end it. One left
//   open is ended with IDCANCEL and recorded in `unexpected`.
//
// Installed while the object lives.

#include "platform/CDialog.h"
#include "platform/CFileDialog.h"
#include "platform/CPrintDialog.h"
#include "platform/DialogHost.h"
#include "platform/Ids.h"

#include <QPrinter>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class ScriptedDialogHost : public DialogHost {
public:
    struct Message {
        QString text;
        QString caption;
        unsigned type;
    };

    ScriptedDialogHost() { DialogHost::Install(this); }
    ~ScriptedDialogHost() override { DialogHost::Install(nullptr); }
    ScriptedDialogHost(const ScriptedDialogHost&) = delete;
    ScriptedDialogHost& operator=(const ScriptedDialogHost&) = delete;

    int MessageBox(QWidget*, const QString& text, const QString& caption, unsigned type) override
    {
        messages.push_back({text, caption, type});
        if (!messageAnswers.empty()) {
            const int answer = messageAnswers.front();
            messageAnswers.pop_front();
            return answer;
        }
        if ((type & MB_BUTTON_MASK) == MB_OK)
            return IDOK;
        unexpected << QStringLiteral("message box without an answer: ") + text;
        return IDCANCEL;
    }

    int RunFileDialog(CFileDialog& dialog) override
    {
        fileInitialNames << dialog.InitialFileName();
        fileFilters.push_back(dialog.NameFilters());
        fileOpenForms.push_back(dialog.IsOpenForm());
        if (fileAnswers.empty()) {
            unexpected << QStringLiteral("file dialog without an answer");
            return IDCANCEL;
        }
        fileOpeningFilters.push_back(dialog.SelectedFilter());
        const std::optional<QString> answer = fileAnswers.front();
        fileAnswers.pop_front();
        if (!answer)
            return IDCANCEL;
        dialog.SetPathName(*answer);
        if (!filterAnswers.empty()) {
            dialog.SetSelectedFilter(filterAnswers.front());
            filterAnswers.pop_front();
        }
        return IDOK;
    }

    // Number questions: the next scripted answer (std::nullopt cancels).
    int AskInteger(QWidget*, const QString&, const QString& label, int& value, int minimum, int maximum) override
    {
        integerQuestions.push_back({label, value, minimum, maximum});
        if (integerAnswers.empty()) {
            unexpected << QStringLiteral("number question without an answer: ") + label;
            return IDCANCEL;
        }
        const std::optional<int> answer = integerAnswers.front();
        integerAnswers.pop_front();
        if (!answer)
            return IDCANCEL;
        value = *answer;
        return IDOK;
    }

    int RunPrintDialog(CPrintDialog& dialog, QPrinter& printer) override
    {
        printDialogs.push_back({dialog.IsSetupOnly(), printer.printerName()});
        if (printAnswers.empty()) {
            unexpected << QStringLiteral("print dialog without an answer");
            return IDCANCEL;
        }
        auto answer = std::move(printAnswers.front());
        printAnswers.pop_front();
        return answer(dialog, printer);
    }

    int RunModal(CDialog& dialog) override
    {
        modalTitles << dialog.windowTitle();
        if (modalScripts.empty()) {
            unexpected << QStringLiteral("modal dialog without a script: ") + dialog.windowTitle();
            return IDCANCEL;
        }
        auto script = std::move(modalScripts.front());
        modalScripts.pop_front();
        dialog.show();
        script(dialog);
        if (dialog.isVisible()) {
            unexpected << QStringLiteral("script left the dialog open: ") + dialog.windowTitle();
            dialog.EndDialog(IDCANCEL);
        }
        return dialog.result();
    }

    // Counts of what was asked, by message text.
    int MessagesWithText(const QString& text) const
    {
        int count = 0;
        for (const Message& m : messages)
            count += m.text == text;
        return count;
    }

    struct PrintCall {
        bool setupOnly;
        QString printerName;
    };

    std::vector<Message> messages;
    std::deque<int> messageAnswers;
    QStringList fileInitialNames;
    std::vector<QStringList> fileFilters;
    std::deque<std::optional<QString>> fileAnswers;
    // The filter entry a dialog opened on, and the one each answer leaves
    // chosen (none scripted: the one it opened on).
    std::vector<int> fileOpeningFilters;
    std::deque<int> filterAnswers;
    struct IntegerQuestion {
        QString label;
        int offered;
        int minimum;
        int maximum;
    };
    std::vector<IntegerQuestion> integerQuestions;
    std::deque<std::optional<int>> integerAnswers;
    std::vector<bool> fileOpenForms;
    std::vector<PrintCall> printDialogs;
    std::deque<std::function<int(CPrintDialog&, QPrinter&)>> printAnswers;
    QStringList modalTitles;
    std::deque<std::function<void(CDialog&)>> modalScripts;
    QStringList unexpected;
};

// The texts of the message boxes shown so far, in order.
inline QStringList MessageTexts(const ScriptedDialogHost& host)
{
    QStringList texts;
    for (const ScriptedDialogHost::Message& m : host.messages)
        texts << m.text;
    return texts;
}
