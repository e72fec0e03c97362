// Prints of the harmonics table that cannot start or finish, through the
// spectrum window's Stampa: no printer, a PDF in a folder that does not
// exist or onto a folder, a file that cannot grow (a full disk, met in a
// child process with a file-size limit), and a long print stopped from its
// progress dialog. Each is told to the user in one message box, and no file
// is left that looks like a finished print; an earlier PDF of the same name
// keeps every byte.
#include "ChildProcess.h"
#include "DefaultRunSpectrum.h"
#include "FileContents.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "brevant/CSignal.h"
#include "platform/CWinApp.h"
#include "res/resource.h"
#include "spectrum/SpectrumDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

constexpr char kFileLimitOption[] = "--print-under-file-limit";
const QByteArray kPrevious = "un PDF di prima\n";

// The spectrum window on the modulated signal of the default ASK run,
// showing `harmonics` harmonics.
struct PrintableSpectrum : SpectrumOfDefaultRun {
    explicit PrintableSpectrum(unsigned harmonics)
    {
        window->show();
        window->GetDlgItemAs<QLineEdit>(IDC_HARMONICS_COUNT)->setText(QString::number(harmonics));
        window->ExecuteCommand(IDC_REFRESH);
    }

    // Stampa, with the print dialog answered by `setUp` on the printer and OK.
    void Print(ScriptedDialogHost& host, const std::function<void(QPrinter&)>& setUp)
    {
        host.printAnswers.push_back([setUp](CPrintDialog&, QPrinter& printer) {
            setUp(printer);
            return IDOK;
        });
        window->ExecuteCommand(ID_SPECTRUM_PRINT);
    }
};

std::function<void(QPrinter&)> ToPdf(const QString& path)
{
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    };
}

// --- The child that prints under a file-size limit --------------------------
//
// Argument: the PDF to print. It prints 2000 harmonics (about 30 pages,
// above 100 kB) and reports the messages it was shown.
int PrintUnderFileLimit(const QString& pdf)
{
    InitWindowTests();
    CWinApp app;
    ScriptedDialogHost host;
    PrintableSpectrum spectrum(2000);
    spectrum.Print(host, ToPdf(pdf));
    QJsonArray messages;
    for (const ScriptedDialogHost::Message& m : host.messages)
        messages.append(QJsonObject{{"text", m.text}, {"type", static_cast<int>(m.type)}});
    return PrintReport({{"messages", messages}, {"unexpected", QJsonArray::fromStringList(host.unexpected)}});
}

}  // namespace

class TestPrintFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cannotStart_data();
    void cannotStart();
    void fileCannotGrow();
    void stoppedFromProgressDialog();

private:
    CWinApp m_app;
};

void TestPrintFaults::initTestCase()
{
    InitWindowTests();
}

void TestPrintFaults::cannotStart_data()
{
    QTest::addColumn<QString>("pdf");  // relative to the test's folder; empty: no file name
    QTest::addColumn<QString>("message");

    // What Qt's printer falls back to on a machine without printers.
    QTest::newRow("no printer") << QString()
                                << "Nessuna stampante disponibile: la stampa non è stata eseguita.\n"
                                   "Per stampare senza stampante scegliere \"Stampa su file (PDF)\" "
                                   "nella finestra di stampa.";
    QTest::newRow("missing folder") << "manca/spettro.pdf" << "Impossibile creare il file \"%1\":\n";
    QTest::newRow("a folder's name") << "cartella" << "Impossibile creare il file \"%1\":\n";
}

void TestPrintFaults::cannotStart()
{
    QFETCH(QString, pdf);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
    const QString path = pdf.isEmpty() ? QString() : dir.filePath(pdf);
    ScriptedDialogHost host;
    PrintableSpectrum spectrum(20);
    spectrum.Print(host, ToPdf(path));

    QCOMPARE(host.messages.size(), std::size_t(1));
    const ScriptedDialogHost::Message& told = host.messages[0];
    QVERIFY2(told.text.startsWith(message.contains(QStringLiteral("%1")) ? message.arg(path) : message),
             qPrintable(told.text));
    // A reason from the system, not an empty or unknown one.
    QVERIFY2(pdf.isEmpty() || told.text.endsWith(QStringLiteral(".\nLa stampa non è stata eseguita.")),
             qPrintable(told.text));
    QVERIFY2(!told.text.contains(QStringLiteral("Unknown error")), qPrintable(told.text));
    QCOMPARE(told.type, MB_OK | MB_ICONSTOP);
    QCOMPARE(told.caption, QStringLiteral("Quendra"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("cartella")});
    QVERIFY(Entries(dir.filePath(QStringLiteral("cartella"))).isEmpty());
    QVERIFY(host.unexpected.isEmpty());
}

void TestPrintFaults::fileCannotGrow()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("spettro.pdf"));
    QVERIFY(WriteAll(pdf, kPrevious));
    // 32 kB: far above the earlier file, a third of the new one.
    auto child = StartSelf({QString::fromLatin1(kFileLimitOption), pdf}, FileSizeLimit(32 * 1024));
    const ChildOutcome outcome = FinishChild(*child);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QVERIFY2(outcome.exitCode == 0 && !outcome.report.isEmpty(), outcome.errors.constData());

    const QJsonArray messages = outcome.report["messages"].toArray();
    QCOMPARE(messages.size(), 1);
    const QString text = messages[0]["text"].toString();
    QVERIFY2(text.startsWith(QStringLiteral("Errore durante la scrittura del file \"%1\":\n").arg(pdf))
                 && text.endsWith(QStringLiteral("La stampa non è stata completata e il file non è stato scritto."))
                 && !text.contains(QStringLiteral("Unknown error")),
             qPrintable(text));
    QCOMPARE(messages[0]["type"].toInt(), static_cast<int>(MB_OK | MB_ICONSTOP));
    QCOMPARE(outcome.report["unexpected"].toArray().size(), 0);
    QCOMPARE(ReadAll(pdf), kPrevious);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("spettro.pdf")});
}

void TestPrintFaults::stoppedFromProgressDialog()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("spettro.pdf"));
    QVERIFY(WriteAll(pdf, kPrevious));
    ScriptedDialogHost host;
    PrintableSpectrum spectrum(MAX_HARMONICS);

    // Escape on the progress dialog as soon as it shows.
    QString title, label, stopButton;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || !progress->isVisible())
            return;
        watch.stop();
        title = progress->windowTitle();
        label = progress->labelText();
        if (const QPushButton* button = progress->findChild<QPushButton*>())
            stopButton = button->text();
        QTest::keyClick(progress, Qt::Key_Escape);
    });
    watch.start();
    spectrum.Print(host, ToPdf(pdf));
    watch.stop();

    QCOMPARE(title, QStringLiteral("Quendra"));
    const QRegularExpression page(QStringLiteral(R"(^Stampa di "Spettro" in corso: pagina (\d+) di (\d+)$)"));
    const QRegularExpressionMatch shown = page.match(label);
    QVERIFY2(shown.hasMatch(), qPrintable(label));
    QVERIFY(shown.captured(1).toInt() < shown.captured(2).toInt());
    QVERIFY2(shown.captured(2).toInt() > 1000, qPrintable(label));
    QCOMPARE(stopButton, QStringLiteral("&Interrompi"));

    QCOMPARE(host.messages.size(), std::size_t(1));
    QCOMPARE(host.messages[0].text, QStringLiteral("Stampa interrotta: il file \"%1\" non è stato scritto.").arg(pdf));
    QCOMPARE(host.messages[0].type, MB_OK | MB_ICONINFORMATION);
    QCOMPARE(ReadAll(pdf), kPrevious);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("spettro.pdf")});
    QVERIFY(host.unexpected.isEmpty());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kFileLimitOption) == 0)
        return PrintUnderFileLimit(QString::fromLocal8Bit(argv[2]));
    TestPrintFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_print_faults.moc"
