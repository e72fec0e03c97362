#pragma once
// One print job of numbered pages on the printer as the print dialog left
// it: a printer of the system, or a PDF file when the printer's output
// format is PDF (the dialog's "print to file" destination).
//
// A job either prints all its pages or tells the user, in a message box,
// why it did not: no printer to print on, a destination that cannot be
// opened, a write or printer error, or the user's stop. A PDF is written
// beside its name and takes that name only once every page is in it, so a
// job that does not finish leaves no file behind, and an earlier file of
// that name stays as it was. A long job shows a progress dialog whose stop
// button ends it between two pages.

#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

// Cancelled: the user cancelled the print dialog (nothing is said then).
enum class PrintOutcome { Printed, Cancelled, NothingToPrint, NoPrinter, CannotStart, Failed, Stopped };

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Printed;
    int pagesPrinted = 0;
    QString message;  // what the user was told; empty when all was printed
};

// Paints page `index` (from 0). The painter's origin is the top-left corner
// of the page's printable area, printer.pageRect(QPrinter::DevicePixel).
using PagePainter = std::function<void(QPainter& painter, int index)>;

// Prints `pageCount` pages as the document printer.docName() and reports
// every outcome but Printed in a message box. `parent` is the window the
// progress dialog belongs to.
PrintResult RunPrintJob(QPrinter& printer, int pageCount, const PagePainter& paintPage, QWidget* parent);
