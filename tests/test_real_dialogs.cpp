// The real dialogs behind the dialog host, as the program shows them: Qt's
// message box, save-file dialog and print dialog under the offscreen
// platform, answered with key events from a timer, as a user would answer
// them. Every other test scripts the host and so never meets these adapters.
#include "DefaultRunSpectrum.h"
#include "FileContents.h"
#include "ModalAnswers.h"
#include "PdfTools.h"
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "brevant/CSignal.h"
#include "platform/CPrintDialog.h"
#include "platform/CWinApp.h"
#include "platform/DialogHost.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "res/resource.h"
#include "spectrum/SpectrumDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <deque>

namespace {

// What the print dialog offered, noted before it is answered.
struct PrintDialogSeen {
    QString title;
    QString destination;  // the entry chosen: the last of the list
    // Both flags start false, so a dialog that never appeared cannot pass for one that hides these
    // options.
    bool selectionHidden = false;  // selection and current page
    bool collateHidden = false;
};

// Chooses the last destination of the print dialog's list (where Qt puts
// "print to file (PDF)"), types `pdf` as its file name and presses Enter.
ModalAnswers::Answer PrintToPdfFile(const QString& pdf, PrintDialogSeen& seen)
{
    // The answer runs later, inside the dialog's own event loop. The path is therefore copied,
    // while `seen` is held by reference and must outlive the ModalAnswers that holds the answer.
    return [pdf, &seen](QWidget* dialog) {
        seen.title = dialog->windowTitle();
        // Looks up a widget of Qt's dialog by object name. A name that is not found counts as not
        // hidden, so a renamed widget makes the test fail instead of passing unnoticed.
        const auto hidden = [dialog](const char* name) {
            const QWidget* widget = dialog->findChild<QWidget*>(QLatin1String(name));
            return widget && widget->isHidden();
        };
        seen.selectionHidden = hidden("printSelection") && hidden("printCurrentPage");
        seen.collateHidden = hidden("collate");
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
            printers->setFocus();
            // End moves to the last entry of the focused list, wherever the selection stood
            // before. The text is read only after the key, so it is the entry really chosen.
            Press(printers, Qt::Key_End);
            seen.destination = printers->currentText();
        }
        // Types only if the name field exists and accepts input. If the destination chosen leaves
        // it disabled, the path is not entered and the checks on the resulting file show it.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename")); name && name->isEnabled())
            TypeInto(name, pdf);
        Press(dialog, Qt::Key_Return);
    };
}

}  // namespace

class TestRealDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void messageBox_data();
    void messageBox();
    void saveDialogAsksBeforeReplacing_data();
    void saveDialogAsksBeforeReplacing();
    void saveDialogNewName();
    void csvDialectFromTheFileType();
    void openDialogOpensAFile();
    void printToPdf();
    void pictureOfChosenWidth();
    void printSetupChoosesPdf();

private:
    // Qt does not take ownership of an installed translator, so it is a member that lives through
    // all the tests.
    QTranslator m_italian;
    // One application object, and so one printer, is shared by all the tests. The slot that
    // changes the printer for good is declared last, and Qt Test runs the slots in the order of
    // declaration.
    CWinApp m_app;
};

void TestRealDialogs::initTestCase()
{
    InitWindowTests();
    // The program's own set-up, so that the dialogs speak Italian.
    QVERIFY(m_italian.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Reached only if the catalogue was loaded, since a failed QVERIFY leaves the function. The
    // message box test needs it to find "&Sì" on the Yes button.
    QApplication::installTranslator(&m_italian);
}

void TestRealDialogs::messageBox_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<int>("pressed");  // a QMessageBox::StandardButton, or 0 for the key alone
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");

    const unsigned question = MB_YESNOCANCEL | MB_ICONQUESTION;
    const int yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    // With 0 in the second column no button is focused by the test, so Enter shows which button is
    // the default: Yes.
    QTest::newRow("closing question: Enter") << question << 0 << int(Qt::Key_Return) << IDYES << yesNoCancel << int(QMessageBox::Question);
    QTest::newRow("closing question: No") << question << int(QMessageBox::No) << int(Qt::Key_Space) << IDNO << yesNoCancel << int(QMessageBox::Question);
    QTest::newRow("closing question: Yes") << question << int(QMessageBox::Yes) << int(Qt::Key_Space) << IDYES << yesNoCancel << int(QMessageBox::Question);
    // Escape answers Cancel when the box has that button. Below, the box with only Yes and No
    // answers No to the same key.
    QTest::newRow("closing question: Escape") << question << 0 << int(Qt::Key_Escape) << IDCANCEL << yesNoCancel << int(QMessageBox::Question);
    const unsigned yesOrNo = MB_YESNO | MB_ICONQUESTION;  // replacing the file the appended extension names
    QTest::newRow("yes or no: No") << yesOrNo << int(QMessageBox::No) << int(Qt::Key_Space) << IDNO << yesNo << int(QMessageBox::Question);
    QTest::newRow("yes or no: Yes") << yesOrNo << int(QMessageBox::Yes) << int(Qt::Key_Space) << IDYES << yesNo << int(QMessageBox::Question);
    QTest::newRow("yes or no: Escape") << yesOrNo << 0 << int(Qt::Key_Escape) << IDNO << yesNo << int(QMessageBox::Question);
    // The parentheses are needed: << binds more tightly than |, so without them only part of the
    // type would go into the row.
    QTest::newRow("failure: Enter") << (MB_OK | MB_ICONSTOP) << 0 << int(Qt::Key_Return) << IDOK << int(QMessageBox::Ok) << int(QMessageBox::Critical);
}

void TestRealDialogs::messageBox()
{
    QFETCH(unsigned, type);
    QFETCH(int, pressed);
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(int, buttons);
    QFETCH(int, icon);

    QString caption, text, yesText;
    int shownButtons = 0;
    // No icon of QMessageBox has the value -1, so a box that never came up cannot match the
    // expected icon.
    int shownIcon = -1;
    // Set up before the call, because AfxMessageBox returns only once the box is closed; the
    // answer has to come from within that wait.
    ModalAnswers answers({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Another kind of window is closed with Escape, so the test ends in failed comparisons and
        // does not hang.
        if (!box)
            return Press(modal, Qt::Key_Escape);
        caption = box->windowTitle();
        text = box->text();
        shownButtons = int(box->standardButtons());
        shownIcon = int(box->icon());
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yesText = yes->text();
        QWidget* target = box;
        // With no button named, the key goes to the box itself and tests its default or Escape
        // button. Otherwise the button gets the focus first, because Space presses the button that
        // has it.
        if (pressed != 0) {
            target = box->button(QMessageBox::StandardButton(pressed));
            target->setFocus();
        }
        Press(target, Qt::Key(key));
    }});
    const QString question = QStringLiteral("Vuoi salvare le modifiche del segnale Modulante?");
    QCOMPARE(AfxMessageBox(question, type), result);

    // Without this check, a call that returned the right id without showing a box would be noticed
    // only through the empty texts.
    QVERIFY(answers.AllUsed());
    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'\n')));
    QCOMPARE(caption, QStringLiteral("Quendra"));
    QCOMPARE(text, question);
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(shownIcon, icon);
    // The row with OK alone has no Yes button, and yesText stays empty there.
    if (buttons & QMessageBox::Yes)
        QCOMPARE(yesText, QStringLiteral("&Sì"));
}

void TestRealDialogs::saveDialogAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("keep the file") << false;
    QTest::newRow("replace it") << true;
}

void TestRealDialogs::saveDialogAsksBeforeReplacing()
{
    QFETCH(bool, replace);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dati.sig"));
    const QByteArray previous = "un file di prima\n";
    QVERIFY(WriteAll(path, previous));
    CQuendraDlg main;
    Modulate(main);

    QString offeredName, question;
    // Each modal dialog takes the next step in turn: first the file dialog, then the question
    // about replacing the file, and, if the answer is No, the file dialog once more.
    std::deque<ModalAnswers::Answer> steps{
        [&](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return Press(dialog, Qt::Key_Escape);
            // Read before TypeInto puts the test's path there; this is the name the program itself
            // proposed.
            offeredName = name->text();
            TypeInto(name, path);
            Press(name, Qt::Key_Return);
        },
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return Press(modal, Qt::Key_Escape);
            question = box->text();
            QAbstractButton* answer = box->button(replace ? QMessageBox::Yes : QMessageBox::No);
            answer->setFocus();
            Press(answer, Qt::Key_Space);
        },
    };
    // Kept: the file dialog is back, and Escape leaves it.
    if (!replace)
        steps.push_back([](QWidget* dialog) { Press(dialog, Qt::Key_Escape); });
    // The steps are moved in only after the optional third one has been added, since the local
    // deque must not be used afterwards.
    ModalAnswers answers(std::move(steps));
    main.ExecuteCommand(ID_SAVE_AS_MODULATED);

    QVERIFY(answers.AllUsed());
    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'\n')));
    QCOMPARE(offeredName, QStringLiteral("SenzaNome"));
    QVERIFY2(question.contains(QStringLiteral("dati.sig")), qPrintable(question));
    if (replace) {
        QCOMPARE(main.ModulatedFile(), path);
        // 1500 is the frequency expected of the modulated signal. Saving the modulating one by
        // mistake would give the 400 that saveDialogNewName expects.
        QCOMPARE(ReadJsonObject(path).value(QStringLiteral("frequenza")).toDouble(), 1500.0);
        QCOMPARE(ReadJsonObject(path).value(QStringLiteral("punti")).toInt(), 751);
    } else {
        QCOMPARE(ReadAll(path), previous);
        // Refusing to replace cancels the save as a whole: the old bytes remain and the signal is
        // not tied to that path either.
        QVERIFY(main.ModulatedFile().isEmpty());
    }
}

void TestRealDialogs::saveDialogNewName()
{
    QTemporaryDir dir;
    CQuendraDlg main;
    Modulate(main);
    QStringList filters;
    ModalAnswers answers({[&](QWidget* dialog) {
        auto* qt = qobject_cast<QFileDialog*>(dialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!qt || !name)
            return Press(dialog, Qt::Key_Escape);
        filters = qt->nameFilters();
        // The name is typed without an extension. The file is then looked for as nuovo.sig, so the
        // ending must be added on the way.
        TypeInto(name, dir.filePath(QStringLiteral("nuovo")));
        Press(name, Qt::Key_Return);
    }});
    main.ExecuteCommand(ID_SAVE_AS_MODULATING);

    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'\n')));
    QCOMPARE(filters, QStringList({"Signal files (*.sig)", "Tutti i file (*)"}));
    const QString path = dir.filePath(QStringLiteral("nuovo.sig"));
    QCOMPARE(main.ModulatingFile(), path);
    QCOMPARE(ReadJsonObject(path).value(QStringLiteral("frequenza")).toDouble(), 400.0);
    QCOMPARE(ReadJsonObject(path).value(QStringLiteral("punti")).toInt(), 751);
}

// The picture's form comes from the filter left chosen in the real save
// dialog, and its width from the real number dialog.
void TestRealDialogs::pictureOfChosenWidth()
{
    QStandardPaths::setTestModeEnabled(true);
    // Removes the picture settings kept from earlier runs, so that a remembered choice cannot
    // influence the result. Test mode is switched on first.
    QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra")).remove(QStringLiteral("immagini"));
    QTemporaryDir dir;
    CQuendraDlg main;
    Modulate(main);
    QString label;
    ModalAnswers answers({[&](QWidget* dialog) {
                              auto* qt = qobject_cast<QFileDialog*>(dialog);
                              auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                              if (!qt || !name)
                                  return Press(dialog, Qt::Key_Escape);
                              // The filter has to be chosen by its exact text, because it decides
                              // two things: the .png ending added to "larga" and whether the
                              // second dialog, asking for the width, appears at all.
                              qt->selectNameFilter(QStringLiteral("Immagine PNG di larghezza scelta (*.png)"));
                              TypeInto(name, dir.filePath(QStringLiteral("larga")));
                              Press(name, Qt::Key_Return);
                          },
                          [&](QWidget* dialog) {
                              auto* spin = dialog->findChild<QSpinBox*>();
                              if (auto* text = dialog->findChild<QLabel*>())
                                  label = text->text();
                              if (!spin)
                                  return Press(dialog, Qt::Key_Escape);
                              // Selects the proposed width so that 300 replaces it and is not
                              // added to its digits.
                              spin->selectAll();
                              TypeInto(spin->findChild<QLineEdit*>(), QStringLiteral("300"));
                              Press(spin, Qt::Key_Return);
                          }});
    main.ExecuteCommand(ID_PICTURE_EXPORT_PANES);

    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'\n')));
    QVERIFY2(label.startsWith(QStringLiteral("Larghezza dell'immagine PNG in pixel")), qPrintable(label));
    // Reads the picture back from disk. If no file was written the image is null and its width is
    // 0, so the next comparison fails.
    const QImage image(dir.filePath(QStringLiteral("larga.png")));
    QCOMPARE(image.width(), 300);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("larga.png")});
}

// The CSV export's dialog: the second file type, chosen with the keyboard
// in the real dialog, writes the plain dialect.
void TestRealDialogs::csvDialectFromTheFileType()
{
    QTemporaryDir dir;
    CQuendraDlg main;
    Modulate(main);
    QString chosenType;
    ModalAnswers answers({[&](QWidget* dialog) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!types || !name)
            return Press(dialog, Qt::Key_Escape);
        types->setFocus();
        // One step down from the first file type, which must be the one selected when the dialog
        // opens; the text noted next confirms where the key led.
        Press(types, Qt::Key_Down);
        chosenType = types->currentText();
        TypeInto(name, dir.filePath(QStringLiteral("semplice")));
        Press(name, Qt::Key_Return);
    }});
    main.ExecuteCommand(ID_EXPORT_SIGNALS_CSV);

    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'\n')));
    QCOMPARE(chosenType, QStringLiteral("CSV semplice: virgola, punto decimale (*.csv)"));
    const QByteArray csv = ReadAll(dir.filePath(QStringLiteral("semplice.csv")));
    // The start of the file fixes the whole dialect: commas between the fields, CR LF at the line
    // ends and a header line before the data. The first sample, at t = 0, has the values 1, 0 and
    // 0.
    QVERIFY2(csv.startsWith("t [s],Vm(t),Vp(t),Vmto(t)\r\n0,1,0,0\r\n"), csv.left(80).constData());
}

// Apri runs the dialog in its open form and opens the file typed.
void TestRealDialogs::openDialogOpensAFile()
{
    CQuendraDlg main;
    main.InitModal();
    // The folder is a macro holding a string literal, joined to the rest at compile time, so the
    // test finds its sample whatever the working directory is.
    const QString path = QStringLiteral(QUENDRA_SOURCE_DIR "/tests/open-corpus/valido-modulante.sig");
    // Starts with the opposite of the expected mode, so the later check passes only if the dialog
    // was really seen.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    ModalAnswers answers({[&](QWidget* dialog) {
        auto* qt = qobject_cast<QFileDialog*>(dialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!qt || !name)
            return Press(dialog, Qt::Key_Escape);
        mode = qt->acceptMode();
        TypeInto(name, path);
        Press(name, Qt::Key_Return);
    }});
    main.ExecuteCommand(ID_FILE_OPEN_SIGNAL);

    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'\n')));
    QCOMPARE(mode, QFileDialog::AcceptOpen);
    // The title shows the file's name without folder or extension.
    QCOMPARE(main.windowTitle(), QStringLiteral("[valido-modulante] - Quendra"));
    QCOMPARE(main.ModulatingFile(), path);
}

void TestRealDialogs::printToPdf()
{
    // The printed text is read with an outside tool, so a machine without it skips the test and
    // does not report a failure.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("spettro.pdf"));
    SpectrumOfDefaultRun spectrum;
    CSpectrumDlg& window = *spectrum.window;
    window.show();

    PrintDialogSeen seen;
    ModalAnswers answers({PrintToPdfFile(pdf, seen)});
    window.ExecuteCommand(ID_SPECTRUM_PRINT);

    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'\n')));
    QVERIFY2(seen.destination.contains(QStringLiteral("PDF")), qPrintable(seen.destination));
    QVERIFY(seen.selectionHidden);
    QVERIFY(seen.collateHidden);
    const QString text = PdfText(pdf);
    // A run of spaces is matched between the headings because the number of blanks depends on how
    // the columns are laid out on the page.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Armonica +Ampiezza +Fase"))), qPrintable(text));
    const CGridCtrl& grid = window.Grid();
    // The L matters: QCOMPARE wants both sides to be of the same type, and the grid counts its
    // rows in long.
    QCOMPARE(grid.GetNumberRows(), 7L);
    for (long row = 0; row < grid.GetNumberRows(); ++row) {
        // The second and third cells are escaped because a point in a number would otherwise match
        // any character, and a plus sign would act as a repeat.
        const QString line = QStringLiteral("%1 +%2 +%3").arg(grid.QuickGetText(0, row),
                                                               QRegularExpression::escape(grid.QuickGetText(1, row)),
                                                               QRegularExpression::escape(grid.QuickGetText(2, row)));
        // The row must fill a whole printed line. Without the anchors, the row of harmonic 1 could
        // be found inside the line of harmonic 11.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("(^|\\n) *") + line + QStringLiteral(" *\\n"))),
                 qPrintable(line + QStringLiteral(" in:\n") + text));
    }
}

void TestRealDialogs::printSetupChoosesPdf()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("scelta.pdf"));
    PrintDialogSeen seen;
    {
        // The inner block ends the life of these answers before the second set is created below,
        // so the two never wait for dialogs at the same time.
        ModalAnswers answers({PrintToPdfFile(pdf, seen)});
        CPrintDialog setup(true);
        // Goes through the global application pointer, while the checks below read m_app; both
        // must lead to the same printer.
        QCOMPARE(AfxGetApp()->DoPrintDialog(&setup), IDOK);
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'\n')));
    }
    QCOMPARE(seen.title, QStringLiteral("Imposta Stampante"));
    QVERIFY2(seen.destination.contains(QStringLiteral("PDF")), qPrintable(seen.destination));
    QCOMPARE(m_app.Printer().outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(m_app.Printer().outputFileName(), pdf);
    // The set-up only records the destination. Nothing may be written until something is printed.
    QVERIFY(!QFile::exists(pdf));

    // The print dialog opens on the choice: Enter alone prints into that file.
    SpectrumOfDefaultRun spectrum;
    CSpectrumDlg& window = *spectrum.window;
    // Presses Enter and types nothing, so the PDF can only come from the format and file name kept
    // since the set-up.
    ModalAnswers answers({[](QWidget* dialog) { Press(dialog, Qt::Key_Return); }});
    window.ExecuteCommand(ID_SPECTRUM_PRINT);
    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'\n')));
    // PDF files begin with these four characters, so this tells a real print from an empty or
    // missing file.
    QVERIFY(ReadAll(pdf).startsWith("%PDF"));
}

QTEST_MAIN(TestRealDialogs)
#include "test_real_dialogs.moc"
