#pragma once
// The one door through which every modal dialog of the program is run:
// message boxes, file dialogs, print and print-setup dialogs, and the
// program's own template dialogs. The default host shows real Qt dialogs;
// a test installs a host of its own that answers from a script and never
// blocks.

#include <QString>

class CDialog;
class CFileDialog;
class CPrintDialog;
class QPrinter;
class QWidget;

class DialogHost {
public:
    virtual ~DialogHost() = default;

    // Returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int MessageBox(QWidget* parent, const QString& text, const QString& caption,
                           unsigned type);
    // Returns IDOK with the chosen path stored in the dialog, or IDCANCEL.
    virtual int RunFileDialog(CFileDialog& dialog);
    // Edits `printer` in place; returns IDOK or IDCANCEL.
    virtual int RunPrintDialog(CPrintDialog& dialog, QPrinter& printer);
    // Asks for a whole number from `minimum` to `maximum`, offering `value`;
    // returns IDOK with the number in `value`, or IDCANCEL.
    virtual int AskInteger(QWidget* parent, const QString& caption, const QString& label, int& value,
                           int minimum, int maximum);
    // Runs a template dialog modally; returns its EndDialog code.
    virtual int RunModal(CDialog& dialog);

    static DialogHost& Current();
    // Installs `host` (not owned) or, with nullptr, the default host again.
    static void Install(DialogHost* host);
};
