/*
 * Runs the modal dialogs with Qt's widgets and translates between Qt's answers and the program's
 * ID codes. Callers reach it through Current, which gives the host passed to Install or else a
 * built-in one. A chosen file or number is written back only on acceptance, so a cancelled call
 * leaves the caller's value alone. The printer is different: it is edited in place.
 */
#include "platform/DialogHost.h"

#include "platform/CDialog.h"
#include "platform/CFileDialog.h"
#include "platform/CPrintDialog.h"
#include "platform/Ids.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

DialogHost* g_installed = nullptr;

QMessageBox::Icon IconOf(unsigned type)
{
    // The type packs icon and buttons together: 0x24 gives 0x20 here, the question icon, and 0x4
    // under the button mask, Yes and No.
    switch (type & MB_ICON_MASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int DialogHost::MessageBox(QWidget* parent, const QString& text, const QString& caption,
                           unsigned type)
{
    QMessageBox box(IconOf(type), caption, text, QMessageBox::NoButton, parent);
    switch (type & MB_BUTTON_MASK) {
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Enter answers Yes, while Escape or closing the window counts as Cancel.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MB_YESNO:
        // No escape button is named, so Qt takes the only button with the No role: Escape answers
        // No.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    // Reached by the box with a single OK button, which Qt also reports when that box is closed or
    // escaped.
    default: return IDOK;
    }
}

int DialogHost::RunFileDialog(CFileDialog& dialog)
{
    // Qt's save dialog asks before replacing a file that exists.
    QFileDialog qt(dialog.Parent(), dialog.Title());
    qt.setAcceptMode(dialog.IsOpenForm() ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    qt.setFileMode(dialog.IsOpenForm() ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    qt.setNameFilters(dialog.NameFilters());
    const QStringList filters = dialog.NameFilters();
    // Index 0 needs no call, since Qt starts on the first filter; an index past the list is
    // ignored instead of being read out of bounds.
    if (dialog.SelectedFilter() > 0 && dialog.SelectedFilter() < filters.size())
        qt.selectNameFilter(filters[dialog.SelectedFilter()]);
    if (!dialog.InitialFileName().isEmpty())
        qt.selectFile(dialog.InitialFileName());
    // The second test protects constFirst below, which needs a non-empty list.
    if (qt.exec() != QDialog::Accepted || qt.selectedFiles().isEmpty())
        return IDCANCEL;
    dialog.SetPathName(qt.selectedFiles().constFirst());
    // indexOf gives -1 for a filter that is not in the list, and max turns that into 0, the first
    // one.
    dialog.SetSelectedFilter(std::max<int>(0, filters.indexOf(qt.selectedNameFilter())));
    return IDOK;
}

int DialogHost::RunPrintDialog(CPrintDialog& dialog, QPrinter& printer)
{
    // Qt's default options less the page range, the selection and the
    // collation, which the program never offers; the "print to file (PDF)"
    // destination stays, so that a machine without a printer can print.
    QPrintDialog qt(&printer, dialog.Parent());
    qt.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The range is reset before the dialog opens, so it stays at all pages even when the user
    // cancels.
    if (dialog.IsSetupOnly())
        qt.setWindowTitle(QCoreApplication::translate("DialogHost", "Imposta Stampante"));
    else
        printer.setPrintRange(QPrinter::AllPages);
    return qt.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

int DialogHost::AskInteger(QWidget* parent, const QString& caption, const QString& label, int& value,
                           int minimum, int maximum)
{
    QInputDialog qt(parent);
    qt.setWindowTitle(caption);
    qt.setLabelText(label);
    qt.setInputMode(QInputDialog::IntInput);
    // The range goes in before the value, which Qt clamps to it: with 1 to 10, an offered 15 opens
    // as 10.
    qt.setIntRange(minimum, maximum);
    qt.setIntValue(value);
    qt.setOkButtonText(QStringLiteral("OK"));
    qt.setCancelButtonText(QCoreApplication::translate("DialogHost", "Annulla"));
    if (qt.exec() != QDialog::Accepted)
        return IDCANCEL;
    value = qt.intValue();
    return IDOK;
}

int DialogHost::RunModal(CDialog& dialog)
{
    return dialog.exec();
}

DialogHost& DialogHost::Current()
{
    // Built on first use and kept for the rest of the run, so there is a host even if Install is
    // never called.
    static DialogHost standard;
    return g_installed ? *g_installed : standard;
}

void DialogHost::Install(DialogHost* host)
{
    // Only the pointer is stored: the host must outlive its installation, and be replaced before
    // it is destroyed.
    g_installed = host;
}
