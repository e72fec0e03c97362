#include "platform/PrintJob.h"

#include "platform/Ids.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>

namespace {

// The progress dialog shows once a job has run this long (or is expected to).
constexpr int kPrintProgressDelayMs = 500;

// The progress dialog of a job: page n of N, and a stop button.
class PageProgress {
public:
    PageProgress(const QString& documentName, int pageCount, QWidget* parent)
        : m_dialog(parent), m_documentName(documentName), m_pageCount(pageCount)
    {
        m_dialog.setWindowTitle(QCoreApplication::applicationName());
        m_dialog.setCancelButtonText(QCoreApplication::translate("PrintJob", "&Interrompi"));
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setMinimumDuration(kPrintProgressDelayMs);
        m_dialog.setRange(0, pageCount);
        // Escape and the close box stop the job as the stop button does,
        // rather than hiding the dialog of a job that goes on.
        QObject::connect(&m_dialog, &QDialog::rejected, &m_dialog, &QProgressDialog::cancel);
        ShowPage(1);
        m_dialog.setValue(0);
    }

    // Counts page `done` (from 1) as printed; false when the user asked to
    // stop. Once the dialog shows, this is where the window repaints.
    bool PagePrinted(int done)
    {
        if (done < m_pageCount)
            ShowPage(done + 1);
        m_dialog.setValue(done);
        return !m_dialog.wasCanceled();
    }

private:
    void ShowPage(int page)
    {
        m_dialog.setLabelText(QCoreApplication::translate("PrintJob", "Stampa di \"%1\" in corso: pagina %2 di %3")
                                  .arg(m_documentName)
                                  .arg(page)
                                  .arg(m_pageCount));
    }

    QProgressDialog m_dialog;
    QString m_documentName;
    int m_pageCount;
};

PrintResult Result(PrintOutcome outcome, int pagesPrinted, const QString& message)
{
    return {outcome, pagesPrinted, message};
}

QString FileName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

PrintResult PrintToPdf(QPrinter& printer, int pageCount, const PagePainter& paintPage, PageProgress& progress)
{
    const QString path = printer.outputFileName();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result(PrintOutcome::CannotStart, 0,
                      QCoreApplication::translate("PrintJob", "Impossibile creare il file \"%1\":\n%2.\nLa stampa non è stata eseguita.")
                          .arg(FileName(path), file.errorString()));
    const auto failed = [&](int pages) {
        file.cancelWriting();
        return Result(PrintOutcome::Failed, pages,
                      QCoreApplication::translate("PrintJob", "Errore durante la scrittura del file \"%1\":\n%2.\n"
                                     "La stampa non è stata completata e il file non è stato scritto.")
                          .arg(FileName(path), file.errorString()));
    };

    // The writer takes what the print dialog set on the printer: paper,
    // margins, orientation and resolution, so the pages come out as laid out
    // for the printer.
    QPdfWriter writer(&file);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    writer.setPdfVersion(printer.pdfVersion());
    QPainter painter;
    if (!painter.begin(&writer))
        return failed(0);
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(painter, i);
        if (file.error() != QFileDevice::NoError) {
            painter.end();
            return failed(i);
        }
        if (!progress.PagePrinted(i + 1)) {
            painter.end();
            file.cancelWriting();
            return Result(PrintOutcome::Stopped, i + 1,
                          QCoreApplication::translate("PrintJob", "Stampa interrotta: il file \"%1\" non è stato scritto.").arg(FileName(path)));
        }
    }
    painter.end();
    // A write error that stayed in the file's buffer only shows in flush();
    // commit() would not see it and would give the cut-short file its name.
    if (!file.flush() || file.error() != QFileDevice::NoError || !file.commit())
        return failed(pageCount);
    return Result(PrintOutcome::Printed, pageCount, QString());
}

PrintResult PrintOnPrinter(QPrinter& printer, int pageCount, const PagePainter& paintPage, PageProgress& progress)
{
    const QString name = printer.printerName();
    const auto failed = [&](QPainter& painter, int pages) {
        printer.abort();
        if (painter.isActive())
            painter.end();
        return Result(PrintOutcome::Failed, pages,
                      QCoreApplication::translate("PrintJob", "Errore della stampante \"%1\":\nla stampa non è stata completata.").arg(name));
    };
    QPainter painter;
    if (!painter.begin(&printer))
        return Result(PrintOutcome::CannotStart, 0,
                      QCoreApplication::translate("PrintJob", "Impossibile avviare la stampa sulla stampante \"%1\".").arg(name));
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0 && !printer.newPage())
            return failed(painter, i);
        paintPage(painter, i);
        if (printer.printerState() == QPrinter::Error)
            return failed(painter, i);
        if (!progress.PagePrinted(i + 1)) {
            // The job is still in the spooler's hands: withdrawn, nothing of it prints.
            printer.abort();
            painter.end();
            return Result(PrintOutcome::Stopped, i + 1, QCoreApplication::translate("PrintJob", "Stampa interrotta: non è stato stampato nulla."));
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return failed(painter, pageCount);
    return Result(PrintOutcome::Printed, pageCount, QString());
}

PrintResult Print(QPrinter& printer, int pageCount, const PagePainter& paintPage, QWidget* parent)
{
    if (pageCount <= 0)
        return Result(PrintOutcome::NothingToPrint, 0, QCoreApplication::translate("PrintJob", "Non c'è nulla da stampare."));
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat;
    // With no printer installed, Qt's printer falls back to a PDF without a
    // file name: there is nowhere to print to.
    if (toPdf ? printer.outputFileName().isEmpty() : !printer.isValid())
        return Result(PrintOutcome::NoPrinter, 0,
                      QCoreApplication::translate("PrintJob", "Nessuna stampante disponibile: la stampa non è stata eseguita.\n"
                                     "Per stampare senza stampante scegliere \"Stampa su file (PDF)\" "
                                     "nella finestra di stampa."));
    PageProgress progress(printer.docName(), pageCount, parent);
    return toPdf ? PrintToPdf(printer, pageCount, paintPage, progress)
                 : PrintOnPrinter(printer, pageCount, paintPage, progress);
}

}  // namespace

PrintResult RunPrintJob(QPrinter& printer, int pageCount, const PagePainter& paintPage, QWidget* parent)
{
    PrintResult report = Print(printer, pageCount, paintPage, parent);
    switch (report.outcome) {
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled:
        break;
    case PrintOutcome::NothingToPrint:
    case PrintOutcome::Stopped:
        AfxMessageBox(report.message, MB_OK | MB_ICONINFORMATION);
        break;
    default:
        AfxMessageBox(report.message, MB_OK | MB_ICONSTOP);
        break;
    }
    return report;
}
