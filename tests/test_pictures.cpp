// The parameter line, pictures of the panes and of the spectrum plot (PNG,
// SVG, PDF, clipboard), and the prints of the panes and of the plot above
// the table, read back by Qt's own readers and poppler's tools.
#include "ChildProcess.h"
#include "FileContents.h"
#include "PdfTools.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "brevant/CSignal.h"
#include "constellation/ConstellationDlg.h"
#include "pictures/ParameterLine.h"
#include "pictures/Picture.h"
#include "pictures/PictureFile.h"
#include "platform/CWinApp.h"
#include "res/resource.h"
#include "spectrum/SpectrumDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <QToolBar>
#include <QXmlStreamReader>

#include <cmath>
#include <numeric>

// Needed for the column of whole records in the table of parameter lines.
Q_DECLARE_METATYPE(ModParams)

namespace {

// First argument of a child started by this same program. The test that starts the child and the
// main function that recognises it both use this constant, so they cannot drift apart.
constexpr char kWriteUnderLimit[] = "--write-picture-under-limit";
// Known bytes that are no picture, put where a picture is to be saved. Finding them unchanged
// afterwards proves that a refused or failed export did not touch the file.
const QByteArray kPrevious = QByteArrayLiteral("the picture saved before\n");

// Positions in the save dialog's list of formats, counted from 0. They are handed to the scripted
// dialog as plain numbers, so the order here has to stay that of the list.
enum Filter { Png1x, Png2x, PngWidth, Svg, Pdf };

// Builds a record directly, without the dialog's checks. The phase shift is in radians, as stored,
// so rows that mean degrees multiply by RAD_PER_DEG; the two values at the end stay unset unless
// given.
ModParams Record(ModScheme scheme, const QString& sequence, double amplitude, double frequency, double time,
                 double deviation = PARAM_UNSET, double phaseShift = PARAM_UNSET)
{
    ModParams p;
    p.scheme = scheme;
    p.sequence = sequence;
    p.carrierAmplitude = amplitude;
    p.carrierFrequency = frequency;
    p.simTime = time;
    p.deviation = deviation;
    p.phaseShift = phaseShift;
    return p;
}

// A 1 at every third place: 1001001... The pattern makes the two ends of a shortened sequence
// differ: 68 bits begin with 1001001001001001 and end with 10010010.
QString Bits(int count)
{
    QString bits;
    for (int i = 0; i < count; ++i)
        bits += (i % 3 == 0) ? u'1' : u'0';
    return bits;
}

// A main window after the default ASK run.
std::unique_ptr<CQuendraDlg> ModulatedWindow()
{
    auto window = OpenWindow();
    Modulate(*window);
    return window;
}

QSize LogicalSize(CQuendraDlg& window)
{
    // The picture the command builds: the three panes with their captions.
    const Picture panes{ResourceText(IDS_PICTURE_TITLE_PANES), {window.ParameterLineText()},
                        {{window.ModulatingPane().accessibleName(), const_cast<CEditScope*>(&window.ModulatingPane())},
                         {window.CarrierPane().accessibleName(), const_cast<CEditScope*>(&window.CarrierPane())},
                         {window.ModulatedPane().accessibleName(), const_cast<CEditScope*>(&window.ModulatedPane())}}};
    // Asks the picture code itself for the size, so the tests follow the layout and fonts of the
    // machine instead of fixed numbers. The result is in logical pixels, rounded to whole ones;
    // exports at 2x are compared with its double.
    return PictureSize(panes).toSize();
}

// Exports the three panes through the scripted save dialog.
void ExportPanes(CQuendraDlg& window, ScriptedDialogHost& host, const QString& path, int filter)
{
    // The answers are queued before the command, because the dialog is asked for while the command
    // runs. Answers to a width question or a message have to be queued by the caller beforehand
    // too.
    host.fileAnswers.push_back(path);
    host.filterAnswers.push_back(filter);
    window.ExecuteCommand(ID_PICTURE_EXPORT_PANES);
}

// Pixels darker than light grey: the traces, axes and texts drawn.
int DarkPixels(const QImage& image)
{
    // The comparison counts as 0 or 1 for each pixel. The callers ask for a minimum far above what
    // a blank picture would have, not for an exact number, since fonts and antialiasing differ
    // between machines.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

auto PrintToPdf(const QString& path, int answer = IDOK)
{
    // Stands in the place of the user at the print dialog: it points the printer at a PDF file and
    // gives the dialog's answer. Path and answer are captured by value because the function is
    // called long after this one has returned. With IDCANCEL the printer is set up all the same,
    // so a file that appeared would show that the answer was ignored.
    return [path, answer](CPrintDialog&, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return answer;
    };
}

// One line of text: pdftotext breaks nothing inside a line, but spaces
// between words may grow in its layout.
QString Squeezed(QString text)
{
    // Blanks and tabs alone are merged; line ends and form feeds stay, and the page by page count
    // of table rows depends on the form feeds. The text is taken by value because replace changes
    // it in place.
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// Child side: the default run's panes written under a file-size limit.
int WriteUnderLimit(const QString& path, const QString& format)
{
    // The child does not go through the test class, so the set-up done there for the other tests
    // has to be done here.
    InitWindowTests();
    auto window = ModulatedWindow();
    ScriptedDialogHost host;
    host.messageAnswers.push_back(IDYES);
    // A format other than svg or pdf falls to the 2x PNG, which is how the "png" row gets its
    // file.
    ExportPanes(*window, host, path, format == QLatin1String("svg") ? Svg : format == QLatin1String("pdf") ? Pdf : Png2x);
    // A check failing in the child would not reach the parent's test log. The child therefore
    // judges nothing: it sends the messages shown and any dialog nobody had scripted, and the
    // parent compares them.
    QJsonArray messages;
    for (const ScriptedDialogHost::Message& m : host.messages)
        messages.append(QJsonObject{{"text", m.text}, {"type", int(m.type)}});
    return PrintReport({{"messages", messages}, {"unexpected", QJsonArray::fromStringList(host.unexpected)}});
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void quantityText_data();
    void quantityText();
    void shortSequence_data();
    void shortSequence();
    void describeRun_data();
    void describeRun();
    void lineUnderToolbar();

    void pngSizes_data();
    void pngSizes();
    void svgHoldsPathsAndTexts();
    void pdfHoldsParameterLine();
    void typedExtensionChoosesFormat();
    void appendedExtensionAsksBeforeReplacing();
    void filterAndWidthRemembered();
    void failuresKeepFiles_data();
    void failuresKeepFiles();
    void writeFailureKeepsFile_data();
    void writeFailureKeepsFile();
    void clipboardHoldsImage();
    void commandsAndShortcuts();

    void printPanes();
    void spectrumPlotPictureAndPrint();
    void constellationPicture();

private:
    // A member, so that the application object exists before the first test opens a window and
    // lasts until the last one is done.
    CWinApp m_app;
};

void TestPictures::initTestCase()
{
    // Moves Qt's standard folders to ones set apart for tests. It comes first, before the set-up
    // has a chance to look any of them up.
    QStandardPaths::setTestModeEnabled(true);
    InitWindowTests();
}

// Qt Test calls this before each test function and before each row of a table, so no row inherits
// the choice of the row before it. The test of the remembered filter counts on this for its first
// dialog, which has to open on filter 0.
void TestPictures::init()
{
    // The remembered filter and width start afresh in every test.
    QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra")).remove(QStringLiteral("immagini"));
}

void TestPictures::quantityText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one volt") << 1.0 << "V" << "1 V";
    // Thousands get their prefix from 10000 on, not from 1000: 9999 Hz stays as it is and 10000 Hz
    // becomes 10 kHz. Usual carrier frequencies so keep their plain form.
    QTest::newRow("1500 Hz stays in hertz") << 1500.0 << "Hz" << "1500 Hz";
    QTest::newRow("9999 Hz") << 9999.0 << "Hz" << "9999 Hz";
    QTest::newRow("10 kHz") << 10000.0 << "Hz" << "10 kHz";
    QTest::newRow("15.5 kHz") << 15500.0 << "Hz" << "15.5 kHz";
    QTest::newRow("2 MHz") << 2e6 << "Hz" << "2 MHz";
    QTest::newRow("20 ms") << 0.02 << "s" << "20 ms";
    QTest::newRow("1 ms") << 0.001 << "s" << "1 ms";
    QTest::newRow("250 ns") << 2.5e-7 << "s" << "250 ns";
    // Below 1 the smaller prefix comes in at once, without a margin like the one for kilo.
    QTest::newRow("0.5 V is 500 mV") << 0.5 << "V" << "500 mV";
    // Rounding can carry a value over to the next prefix: 999.9999999 kHz is 1000 kHz at six
    // digits, and that has to read 1 MHz.
    QTest::newRow("rounds up to the next prefix") << 999999.9999 << "Hz" << "1 MHz";
    QTest::newRow("six digits") << 0.0106666666666667 << "s" << "10.6667 ms";
    // The sign is the typographic minus, not the hyphen. Searching the line for "-250" would find
    // nothing.
    QTest::newRow("negative") << -250.0 << "Hz" << "−250 Hz";
    QTest::newRow("zero") << 0.0 << "Hz" << "0 Hz";
    // Past the range of the prefixes the number is written with its exponent and the bare unit, at
    // both ends of the scale.
    QTest::newRow("beyond the prefixes") << 1e300 << "Hz" << "1e+300 Hz";
    QTest::newRow("below the prefixes") << 1e-300 << "V" << "1e-300 V";
}

void TestPictures::quantityText()
{
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QCOMPARE(QuantityText(value, unit), expected);
}

void TestPictures::shortSequence_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short") << "10101010" << "10101010";
    QTest::newRow("32 bits whole") << QString(32, u'1') << QString(32, u'1');
    // One bit over the limit of 32 gives the first 16, an ellipsis, the last 8 and the full count.
    // The 33 bits here are 16 + 9 + 8, so the nine zeros in the middle are just what disappears.
    QTest::newRow("33 bits cut")
        << (QString(16, u'1') + QStringLiteral("000000000") + QStringLiteral("01100110"))
        << QStringLiteral("1111111111111111…01100110 (33 bit)");
}

void TestPictures::shortSequence()
{
    QFETCH(QString, sequence);
    QFETCH(QString, expected);
    QCOMPARE(ShortSequence(sequence), expected);
}

void TestPictures::describeRun_data()
{
    QTest::addColumn<ModParams>("record");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("warning");
    const QString eight = QStringLiteral("10101010");
    // A record that was not run gives two empty texts, not a line full of unset values.
    QTest::newRow("nothing run yet") << ModParams{} << QString() << QString();
    QTest::newRow("ASK") << Record(SCHEME_ASK, eight, 1, 1500, 0.02)
                         << "ASK · A 1 V · fp 1500 Hz · T 20 ms · 10101010" << QString();
    QTest::newRow("OOK") << Record(SCHEME_OOK, QStringLiteral("1100"), 2.5, 15000, 0.001)
                         << "OOK · A 2.5 V · fp 15 kHz · T 1 ms · 1100" << QString();
    // The phase shift is set as well, to 1.0, and must not appear: the line shows the values that
    // the scheme uses.
    QTest::newRow("FSK with its deviation") << Record(SCHEME_FSK, eight, 1, 1500, 0.02, 500, 1.0)
                                            << "FSK · A 1 V · fp 1500 Hz · Δf 500 Hz · T 20 ms · 10101010" << QString();
    QTest::newRow("CPFSK, negative deviation")
        << Record(SCHEME_CPFSK, QStringLiteral("0110"), 0.5, 2e6, 5e-5, -250, 1.0)
        << "CPFSK · A 500 mV · fp 2 MHz · Δf −250 Hz · T 50 µs · 0110" << QString();
    QTest::newRow("PSK with its phase shift") << Record(SCHEME_PSK, eight, 1, 1500, 0.02, 500, 180 * RAD_PER_DEG)
                                              << "PSK · A 1 V · fp 1500 Hz · Δφ 180° · T 20 ms · 10101010" << QString();
    // 30 degrees come back as 29.99 through the program's two constants,
    // as the parameter dialog shows them.
    QTest::newRow("DPSK, 30 degrees") << Record(SCHEME_DPSK, QStringLiteral("11101"), 3, 800, 0.01, 500, 30 * RAD_PER_DEG)
                                      << "DPSK · A 3 V · fp 800 Hz · Δφ 29.99° · T 10 ms · 11101" << QString();
    // Both the deviation and the phase shift are set, and a QAM line shows neither.
    QTest::newRow("4-QAM") << Record(SCHEME_QAM4, QStringLiteral("1001"), 1, 1500, 0.02, 500, 1.0)
                           << "4-QAM · A 1 V · fp 1500 Hz · T 20 ms · 1001" << QString();
    // 40 bits are shortened in the line, but this is no truncation of the signal: at 1500 Hz and
    // 0.02 s it stays well under 3000 samples, so the warning is empty.
    QTest::newRow("16-QAM, a long sequence")
        << Record(SCHEME_QAM16, QString(20, u'1') + QString(20, u'0'), 1, 1500, 0.02)
        << "16-QAM · A 1 V · fp 1500 Hz · T 20 ms · 1111111111111111…00000000 (40 bit)" << QString();
    // 68 bits over 0.09 s at 1500 Hz: 25 * 1500 * 0.09 / 68 = 49.63 samples
    // a bit, so bit 60 opens at sample 2978 and bit 61 would open at 3028:
    // bits 0 to 59 are whole, bit 60 is cut at sample 2999.
    QTest::newRow("cut at the sample limit")
        << Record(SCHEME_ASK, Bits(68), 1, 1500, 0.09)
        << "ASK · A 1 V · fp 1500 Hz · T 90 ms · 1001001001001001…10010010 (68 bit)"
        << "segnale troncato a 3000 campioni: mostrati 60 bit di 68";
    // 68 bits over 0.1 s: 55.15 samples a bit; bit 54 opens at 2978.
    QTest::newRow("cut, fewer whole bits") << Record(SCHEME_FSK, Bits(68), 1, 1500, 0.1, 500)
                                           << "FSK · A 1 V · fp 1500 Hz · Δf 500 Hz · T 100 ms · 1001001001001001…10010010 (68 bit)"
                                           << "segnale troncato a 3000 campioni: mostrati 54 bit di 68";
    // Two bits of 1499.25 samples: the period after them opens at sample
    // 2999, the last one of 3000: nothing is cut.
    QTest::newRow("fills the limit exactly") << Record(SCHEME_ASK, QStringLiteral("10"), 1, 1000, 0.11994)
                                             << "ASK · A 1 V · fp 1000 Hz · T 119.94 ms · 10" << QString();
    // Two bits of 1499.75 samples: it would open at sample 3000.
    QTest::newRow("one sample past the limit") << Record(SCHEME_ASK, QStringLiteral("10"), 1, 1000, 0.11998)
                                               << "ASK · A 1 V · fp 1000 Hz · T 119.98 ms · 10"
                                               << "segnale troncato a 3000 campioni: mostrati 1 bit di 2";
}

void TestPictures::describeRun()
{
    QFETCH(ModParams, record);
    QFETCH(QString, parameters);
    QFETCH(QString, warning);
    const ParameterLineTexts texts = DescribeRecord(record);
    QCOMPARE(texts.parameters, parameters);
    QCOMPARE(texts.warning, warning);
    // The separator belongs to the warning: without one the joined text is the parameters alone,
    // with no dot left hanging at the end.
    QCOMPARE(texts.Joined(), warning.isEmpty() ? parameters : parameters + QStringLiteral(" · ") + warning);
}

void TestPictures::lineUnderToolbar()
{
    auto window = OpenWindow();
    // Finds the two labels by their accessible names, the ones a screen reader speaks. Renaming
    // either breaks this test, and the check for null below stops it before a missing label is
    // used.
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    QLabel* parameters = nullptr;
    QLabel* warning = nullptr;
    for (QLabel* label : labels) {
        if (label->accessibleName() == QLatin1String("Parametri dei segnali"))
            parameters = label;
        if (label->accessibleName() == QLatin1String("Avviso di troncamento"))
            warning = label;
    }
    QVERIFY(parameters && warning);
    QVERIFY(parameters->text().isEmpty() && warning->text().isEmpty());
    QVERIFY(window->ParameterLineText().isEmpty());

    Modulate(*window);
    QCOMPARE(parameters->text(), QStringLiteral("ASK · A 1 V · fp 1500 Hz · T 20 ms · 10101010"));
    QVERIFY(warning->text().isEmpty());
    const QToolBar* toolbar = window->Bars().ToolBar();
    // The label and the pane are brought to the window's coordinates, since positions relative to
    // different parents cannot be compared. The line has to fit between the toolbar and the first
    // pane.
    const int lineTop = parameters->mapTo(window.get(), QPoint(0, 0)).y();
    QVERIFY(lineTop >= toolbar->geometry().bottom());
    QVERIFY(lineTop + parameters->height() <= window->ModulatingPane().mapTo(window.get(), QPoint(0, 0)).y());

    // 25 * 1500 * 0.09 = 3375 samples would be needed and 3000 are kept, so this run brings up the
    // warning; the ordinary run after it has to clear it again.
    Modulate(*window, Bits(68), 0.09);
    QCOMPARE(warning->text(), QStringLiteral("segnale troncato a 3000 campioni: mostrati 60 bit di 68"));
    Modulate(*window);
    QVERIFY(warning->text().isEmpty());
}

void TestPictures::pngSizes_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("width");  // asked for; 0: not asked
    QTest::addColumn<double>("scale");
    // Where no width is asked, the size follows from the scale; in the two rows with a width the
    // scale is 0.0 and is not read.
    QTest::newRow("1x") << int(Png1x) << 0 << 1.0;
    QTest::newRow("2x") << int(Png2x) << 0 << 2.0;
    QTest::newRow("1000 pixels wide") << int(PngWidth) << 1000 << 0.0;
    QTest::newRow("narrowest") << int(PngWidth) << 16 << 0.0;
}

void TestPictures::pngSizes()
{
    QFETCH(int, filter);
    QFETCH(int, width);
    QFETCH(double, scale);
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("segnali.png"));
    // The width is asked for by just one of the filters. The answer is queued for that one alone,
    // and the other rows check below that the question did not come up.
    if (width > 0)
        host.integerAnswers.push_back(width);
    ExportPanes(*window, host, path, filter);
    QVERIFY2(host.messages.empty(), qPrintable(MessageTexts(host).join(u'\n')));
    // Dialogs that came up without an answer waiting are listed here, so an extra question fails
    // the test.
    QVERIFY(host.unexpected.isEmpty());
    QCOMPARE(host.fileInitialNames, QStringList{QStringLiteral("segnali")});

    const QSize logical = LogicalSize(*window);
    QImage image(path);
    QVERIFY(!image.isNull());
    if (width > 0) {
        QCOMPARE(host.integerQuestions.size(), std::size_t(1));
        // With no width remembered, the one offered is that of the 2x picture.
        QCOMPARE(host.integerQuestions[0].offered, 2 * logical.width());
        // The height follows the width in proportion and is rounded to the nearest pixel: a
        // picture of 800 by 600 asked for at 1000 would be 750 high.
        QCOMPARE(image.size(), QSize(width, int(std::lround(double(logical.height()) * width / logical.width()))));
    } else {
        QVERIFY(host.integerQuestions.empty());
        QCOMPARE(image.size(), logical * scale);
        // Drawn, not blank: the three traces, axes and texts.
        QVERIFY(DarkPixels(image) > 2000 * scale);
    }
}

void TestPictures::svgHoldsPathsAndTexts()
{
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("segnali.svg"));
    ExportPanes(*window, host, path, Svg);
    QVERIFY(host.messages.empty());
    // Set to a folder, the variable keeps a copy of the file for looking at, since the temporary
    // folder goes away with the test. It has no bearing on the outcome.
    if (qEnvironmentVariableIsSet("QUENDRA_KEEP_PICTURES"))
        QFile::copy(path, qEnvironmentVariable("QUENDRA_KEEP_PICTURES") + QStringLiteral("/segnali.svg"));

    QVERIFY(QSvgRenderer(path).isValid());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Each entry is the number of points in one polyline, counted as the parts of its points
    // attribute between blanks.
    std::vector<qsizetype> traceLengths;
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A picture keeps every sample of each trace as a vector line, as
        // dense as the samples, not the screen's column spans.
        if (xml.name() == QLatin1String("polyline"))
            traceLengths.push_back(
                xml.attributes().value(QLatin1String("points")).toString().split(u' ', Qt::SkipEmptyParts).size());
        // Reads on to the end of the element and gathers the text of nested elements too, as a
        // text may be split into spans.
        if (xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    // The loop also ends on malformed XML, so without this check a file broken off halfway would
    // be judged by its first part.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Sorted so that the order in which the panes are drawn does not matter. The run has 25 * 1500
    // * 0.02 = 750 steps and so 751 samples; the pulse train has 2 * 751 - 1 = 1501 points and
    // comes last.
    std::sort(traceLengths.begin(), traceLengths.end());
    // The carrier's and the modulated signal's 751 samples; the pulse
    // train's steps, two points a sample but the last.
    QCOMPARE(traceLengths, (std::vector<qsizetype>{751, 751, 2 * 751 - 1}));
    for (const QString& expected : {ResourceText(IDS_PICTURE_TITLE_PANES),
                                    QStringLiteral("ASK · A 1 V · fp 1500 Hz · T 20 ms · 10101010"),
                                    window->ModulatingPane().accessibleName(), window->CarrierPane().accessibleName(),
                                    window->ModulatedPane().accessibleName()})
        QVERIFY2(texts.contains(expected), qPrintable(expected + QStringLiteral(" not in ") + texts.join(u'|')));
}

void TestPictures::pdfHoldsParameterLine()
{
    // The text is read back by an outside program. Where it is not installed the test is skipped,
    // not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    QTemporaryDir dir;
    // The name has no extension on purpose: the chosen filter has to add .pdf, and the file is
    // looked for under that name.
    const QString path = dir.filePath(QStringLiteral("segnali"));
    ExportPanes(*window, host, path, Pdf);
    QVERIFY(host.messages.empty());
    const QString pdf = path + QStringLiteral(".pdf");
    QVERIFY(ReadAll(pdf).startsWith("%PDF"));
    const QString text = Squeezed(PdfText(pdf));
    QVERIFY2(text.contains(QStringLiteral("ASK · A 1 V · fp 1500 Hz · T 20 ms · 10101010")), qPrintable(text));
    QVERIFY(text.contains(window->ModulatedPane().accessibleName()));
    // One page the picture's size, 72 points to 96 logical pixels.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // The line end is part of the pattern, so that 10 or 12 pages do not pass for 1.
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QSize logical = LogicalSize(*window);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY(size.hasMatch());
    // 72 / 96 = 0.75 points to a logical pixel. The margin of one point takes up the rounding of
    // the size to whole pixels.
    QVERIFY(std::fabs(size.captured(1).toDouble() - logical.width() * 0.75) < 1.0);
    QVERIFY(std::fabs(size.captured(2).toDouble() - logical.height() * 0.75) < 1.0);
}

void TestPictures::typedExtensionChoosesFormat()
{
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    QTemporaryDir dir;
    // An extension typed wins over the filter; no name gets a second one.
    ExportPanes(*window, host, dir.filePath(QStringLiteral("a.SVG")), Png1x);
    // The filter says SVG and the name says PDF: the name decides. The upper-case .SVG above shows
    // that the case of the letters does not matter.
    ExportPanes(*window, host, dir.filePath(QStringLiteral("b.pdf")), Svg);
    ExportPanes(*window, host, dir.filePath(QStringLiteral("c.png")), Pdf);
    // .txt names no picture format, so it counts as part of the name and the filter's own
    // extension goes after it: d.txt.svg.
    ExportPanes(*window, host, dir.filePath(QStringLiteral("d.txt")), Svg);
    QVERIFY(host.messages.empty());
    QCOMPARE(Entries(dir.path()), (QStringList{QStringLiteral("a.SVG"), QStringLiteral("b.pdf"), QStringLiteral("c.png"),
                                               QStringLiteral("d.txt.svg")}));
    QVERIFY(QSvgRenderer(dir.filePath(QStringLiteral("a.SVG"))).isValid());
    QVERIFY(ReadAll(dir.filePath(QStringLiteral("b.pdf"))).startsWith("%PDF"));
    // The filter was PDF, which says nothing about the scale of a PNG; the typed extension then
    // gives the 1x size.
    QCOMPARE(QImage(dir.filePath(QStringLiteral("c.png"))).size(), LogicalSize(*window));
    QVERIFY(QSvgRenderer(dir.filePath(QStringLiteral("d.txt.svg"))).isValid());
}

void TestPictures::appendedExtensionAsksBeforeReplacing()
{
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("segnali.png"));
    // The dialog is told "segnali", which does not exist, while the file that would be written is
    // segnali.png, which does. The program has to ask by itself, because the dialog saw a
    // different name.
    QVERIFY(WriteAll(png, kPrevious));
    host.messageAnswers.push_back(IDNO);
    ExportPanes(*window, host, dir.filePath(QStringLiteral("segnali")), Png1x);
    QCOMPARE(MessageTexts(host), QStringList{ResourceText(IDS_OVERWRITE_APPENDED).arg(png)});
    QCOMPARE(ReadAll(png), kPrevious);

    host.messageAnswers.push_back(IDYES);
    ExportPanes(*window, host, dir.filePath(QStringLiteral("segnali")), Png1x);
    // Messages add up over both attempts: one question each time, and none after the yes.
    QCOMPARE(host.messages.size(), std::size_t(2));
    QCOMPARE(QImage(png).size(), LogicalSize(*window));
    // Neither attempt leaves a working file beside the picture.
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("segnali.png")});
}

void TestPictures::filterAndWidthRemembered()
{
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    QTemporaryDir dir;
    // The width is typed once here; the second export below has to offer it again, though it is a
    // different command with a different picture.
    host.integerAnswers.push_back(640);
    ExportPanes(*window, host, dir.filePath(QStringLiteral("a")), PngWidth);
    // The next dialog opens on that filter and offers that width.
    host.integerAnswers.push_back(std::nullopt);
    host.fileAnswers.push_back(dir.filePath(QStringLiteral("b")));
    window->ExecuteCommand(ID_PICTURE_EXPORT_CARRIER);
    // The first dialog opens on filter 0 because the settings were cleared before the test, the
    // second on the filter used last.
    QCOMPARE(host.fileOpeningFilters, (std::vector<int>{0, int(PngWidth)}));
    QCOMPARE(host.integerQuestions.size(), std::size_t(2));
    QCOMPARE(host.integerQuestions[1].offered, 640);
    // Each command proposes a name of its own, so the remembered choice covers the format and the
    // width but not the name.
    QCOMPARE(host.fileInitialNames, (QStringList{QStringLiteral("segnali"), QStringLiteral("portante")}));
    // The cancelled width writes nothing.
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("a.png")});
    QCOMPARE(QImage(dir.filePath(QStringLiteral("a.png"))).width(), 640);
}

void TestPictures::failuresKeepFiles_data()
{
    QTest::addColumn<QString>("name");     // chosen in the dialog, in the temporary folder
    QTest::addColumn<QString>("message");  // its start; %1 the path
    // The text after the colon is left open in this row, because the reason comes from the system
    // and its wording varies. In the second row the program gives its own reason, so it is
    // compared in full.
    QTest::newRow("folder missing") << "manca/segnali.png" << "Impossibile creare il file \"%1\":\n";
    QTest::newRow("name of a folder") << "cartella.png" << "Impossibile creare il file \"%1\":\nil nome è quello di una cartella.";
}

void TestPictures::failuresKeepFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    QTemporaryDir dir;
    // A folder bearing the picture's name, with a file inside: the export can neither write to
    // that name nor put a finished file in its place, and the file inside shows that the folder
    // was not cleared away.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella.png")));
    QVERIFY(WriteAll(dir.filePath(QStringLiteral("cartella.png/dentro")), kPrevious));
    const QString path = dir.filePath(name);
    ExportPanes(*window, host, path, Png1x);
    QCOMPARE(host.messages.size(), std::size_t(1));
    const QString told = host.messages[0].text;
    // Checks the beginning, with the path, and the closing sentence that tells the user the
    // outcome; whatever reason stands between them is accepted.
    QVERIFY2(told.startsWith(message.arg(path)) && told.endsWith(QStringLiteral("L'immagine non è stata salvata.")),
             qPrintable(told));
    QCOMPARE(host.messages[0].type, unsigned(MB_OK | MB_ICONSTOP));
    // The folder "manca" was not created along the way, and no partial picture was left behind.
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("cartella.png")});
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("cartella.png/dentro"))), kPrevious);
}

void TestPictures::writeFailureKeepsFile_data()
{
    QTest::addColumn<QString>("format");
    // Each format is written by a different part of Qt, and each has to notice that its file could
    // not be completed.
    QTest::newRow("PNG") << "png";
    QTest::newRow("SVG") << "svg";
    QTest::newRow("PDF") << "pdf";
}

void TestPictures::writeFailureKeepsFile()
{
#if QUENDRA_CHILD_FAULTS
    QFETCH(QString, format);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("segnali.") + format);
    // There has to be a file before the child starts, since the message expected says that the
    // existing one stayed as it was.
    QVERIFY(WriteAll(path, kPrevious));
    // 4 kB: far above the earlier file, a fraction of the new one.
    auto child = StartSelf({QString::fromLatin1(kWriteUnderLimit), path, format}, FileSizeLimit(4 * 1024));
    // The export runs in another process because a limit on file size holds for a whole process;
    // set here, it would hit the test's own files as well.
    const ChildOutcome outcome = FinishChild(*child);
    QVERIFY(outcome.finished);
    // A child that ended early has an empty report. Checking this first, with the child's error
    // output as the explanation, keeps the cause from being hidden behind a missing message.
    QVERIFY2(outcome.exitCode == 0 && !outcome.report.isEmpty(), outcome.errors.constData());
    const QJsonArray messages = outcome.report["messages"].toArray();
    QCOMPARE(messages.size(), 1);
    const QString text = messages[0]["text"].toString();
    QVERIFY2(text.startsWith(QStringLiteral("Errore durante la scrittura del file \"%1\":\n").arg(path))
                 && text.endsWith(QStringLiteral("il file esistente è rimasto com'era."))
                 && !text.contains(QStringLiteral("Unknown error")),
             qPrintable(text));
    QCOMPARE(outcome.report["unexpected"].toArray().size(), 0);
    // The old bytes are there in full and alone in the folder: a write that fails halfway must
    // neither shorten the earlier picture nor leave a partial one next to it.
    QCOMPARE(ReadAll(path), kPrevious);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("segnali.") + format});
#else
    QSKIP("needs a child process under a file-size limit");
#endif
}

void TestPictures::clipboardHoldsImage()
{
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    // Cleared first, so that an image left by an earlier test cannot pass for this one.
    QApplication::clipboard()->clear();
    window->ExecuteCommand(ID_PICTURE_COPY);
    QVERIFY(host.messages.empty());
    const QImage image = QApplication::clipboard()->image();
    // The clipboard gets the picture at twice its logical size, with no question asked. The
    // minimum of dark pixels is the one that the 2x PNG has to exceed.
    QCOMPARE(image.size(), LogicalSize(*window) * 2);
    QVERIFY(DarkPixels(image) > 4000);
    QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
}

void TestPictures::commandsAndShortcuts()
{
    ScriptedDialogHost host;
    auto window = OpenWindow();
    // Brings the enabled states of the actions up to date at once, without waiting for the event
    // loop to do it.
    window->UpdateAllCommandUI();
    const unsigned commands[] = {ID_PICTURE_EXPORT_PANES, ID_PICTURE_EXPORT_MODULATING, ID_PICTURE_EXPORT_CARRIER,
                                 ID_PICTURE_EXPORT_MODULATED, ID_PICTURE_COPY, ID_PICTURE_PRINT_PANES};
    // Looks for the action before asking for its state, so a command missing from the menus fails
    // the check and does not crash the test.
    for (unsigned id : commands)
        QVERIFY2(ActionOf(*window, id) && !ActionOf(*window, id)->isEnabled(), "enabled before the first run");
    Modulate(*window);
    // No update is called for here: the run itself has to leave the commands enabled.
    for (unsigned id : commands)
        QVERIFY(ActionOf(*window, id)->isEnabled());
    // Copy and print are compared with the platform's standard keys, while the export has a fixed
    // Ctrl+E.
    QCOMPARE(ActionOf(*window, ID_PICTURE_COPY)->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(ActionOf(*window, ID_PICTURE_PRINT_PANES)->shortcut(), QKeySequence(QKeySequence::Print));
    QCOMPARE(ActionOf(*window, ID_PICTURE_EXPORT_PANES)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QCOMPARE(ActionOf(*window, ID_PICTURE_COPY)->text(), QStringLiteral("&Copia immagine"));

    // The key itself reaches the command.
    QApplication::clipboard()->clear();
    // Qt delivers a shortcut to the active window, so the test waits for the activation; a key
    // sent earlier could be lost. The clipboard was emptied above, so the image found afterwards
    // comes from the key.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->image().size(), LogicalSize(*window) * 2);
}

void TestPictures::printPanes()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("riquadri.pdf"));
    // Cancelled first: the file name is set on the printer, yet nothing may be written.
    host.printAnswers.push_back(PrintToPdf(pdf, IDCANCEL));
    window->ExecuteCommand(ID_PICTURE_PRINT_PANES);
    QVERIFY(!QFile::exists(pdf));

    // A destination that cannot be written is told, and nothing is left.
    const QString missing = dir.filePath(QStringLiteral("manca/riquadri.pdf"));
    host.printAnswers.push_back(PrintToPdf(missing));
    window->ExecuteCommand(ID_PICTURE_PRINT_PANES);
    QCOMPARE(host.messages.size(), std::size_t(1));
    QVERIFY2(host.messages[0].text.startsWith(QStringLiteral("Impossibile creare il file \"%1\"").arg(missing)),
             qPrintable(host.messages[0].text));
    QCOMPARE(host.messages[0].type, unsigned(MB_OK | MB_ICONSTOP));
    QVERIFY(Entries(dir.path()).isEmpty());
    // Emptied so that the check after the last print sees the messages of that print alone.
    host.messages.clear();

    host.printAnswers.push_back(PrintToPdf(pdf));
    window->ExecuteCommand(ID_PICTURE_PRINT_PANES);
    // The cancelled, the failed and the successful print each opened the dialog once; index 2 is
    // the last of them.
    QCOMPARE(host.printDialogs.size(), std::size_t(3));
    QVERIFY(!host.printDialogs[2].setupOnly);
    QVERIFY2(host.messages.empty(), qPrintable(MessageTexts(host).join(u'\n')));
    QVERIFY(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = Squeezed(PdfText(pdf));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    qsizetype at = 0;
    // Heading first, then the three panes in order.
    for (const QString& expected : {ResourceText(IDS_PICTURE_TITLE_PANES),
                                    QStringLiteral("ASK · A 1 V · fp 1500 Hz · T 20 ms · 10101010"),
                                    QStringLiteral("Stampato il ") + today, window->ModulatingPane().accessibleName(),
                                    window->CarrierPane().accessibleName(), window->ModulatedPane().accessibleName()}) {
        // Each search starts where the one before ended, so a text that is present but out of
        // order is not found, and the heading cannot be taken for a caption.
        const qsizetype found = text.indexOf(expected, at);
        QVERIFY2(found >= 0, qPrintable(expected + QStringLiteral(" not in order in:\n") + text));
        at = found + expected.size();
    }
}

void TestPictures::spectrumPlotPictureAndPrint()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ScriptedDialogHost host;
    auto window = ModulatedWindow();
    // The window is given pointers to these two copies, so they are declared before it and outlive
    // it.
    CSignal signal = window->Modulated();
    ModParams params = window->Params();
    CSpectrumDlg spectrum(QStringLiteral("Spettro del segnale Modulato"), &params, &signal);
    spectrum.InitModal();
    spectrum.show();
    QTemporaryDir dir;

    // The plot alone, under the window's title and its two lines.
    host.fileAnswers.push_back(dir.filePath(QStringLiteral("spettro")));
    host.filterAnswers.push_back(Png2x);
    spectrum.ExecuteCommand(ID_SPECTRUM_PICTURE_EXPORT);
    QCOMPARE(host.fileInitialNames, QStringList{QStringLiteral("spettro")});
    // Builds the expected picture with the same lines of text as the command's, the parameter line
    // and the information line, because they take up height above the plot.
    const Picture plot = PictureOf(const_cast<CSpectrumScope*>(&spectrum.Scope()), QStringLiteral("x"),
                                   {window->ParameterLineText(), spectrum.GetDlgItemText(IDC_SPECTRUM_INFO)});
    const QImage image(dir.filePath(QStringLiteral("spettro.png")));
    QCOMPARE(image.size(), PictureSize(plot).toSize() * 2);
    QVERIFY(DarkPixels(image) > 1000);
    spectrum.ExecuteCommand(ID_SPECTRUM_PICTURE_COPY);
    // Export at 2x and copy give the same size, so the clipboard picture is held to the file just
    // checked.
    QCOMPARE(QApplication::clipboard()->image().size(), image.size());
    QCOMPARE(ActionOf(spectrum, ID_SPECTRUM_PRINT_WITH_PLOT)->shortcut(), QKeySequence(QKeySequence::Print));

    // The plot above the table, whose heading and rows print as the table's
    // own print has them.
    const QString pdf = dir.filePath(QStringLiteral("spettro.pdf"));
    host.printAnswers.push_back(PrintToPdf(pdf));
    spectrum.ExecuteCommand(ID_SPECTRUM_PRINT_WITH_PLOT);
    QVERIFY2(host.messages.empty(), qPrintable(MessageTexts(host).join(u'\n')));
    const QString text = Squeezed(PdfText(pdf));
    const qsizetype info = text.indexOf(QStringLiteral("Tempo di Simulazione"));
    const qsizetype heading = text.indexOf(QStringLiteral("Armonica Ampiezza Fase"));
    // Settles the order on the page: the information line with the plot's texts, then the heading
    // of the table.
    QVERIFY2(text.indexOf(QStringLiteral("ASK · A 1 V · fp 1500 Hz")) >= 0 && info >= 0 && heading > info,
             qPrintable(text));
    const CGridCtrl& grid = spectrum.Grid();
    qsizetype at = heading;
    for (long row = 0; row < grid.GetNumberRows(); ++row) {
        // A row as the PDF text has it once blanks are merged: harmonic, amplitude and phase with
        // one blank between them.
        const QString line = QStringLiteral("%1 %2 %3").arg(grid.QuickGetText(0, row), grid.QuickGetText(1, row),
                                                           grid.QuickGetText(2, row));
        const qsizetype found = text.indexOf(line, at);
        // Strictly after the previous match, so two rows with the same text cannot both be
        // satisfied by one line of the print.
        QVERIFY2(found > at, qPrintable(line + QStringLiteral(" not in order in:\n") + text));
        at = found;
    }

    // A table longer than a page goes on below the plot and over the next
    // pages, with its heading on each, and no row lost.
    spectrum.GetDlgItemAs<QLineEdit>(IDC_HARMONICS_COUNT)->setText(QStringLiteral("150"));
    spectrum.ExecuteCommand(IDC_REFRESH);
    // 150 harmonics make 151 rows, one more than the number asked for.
    QCOMPARE(grid.GetNumberRows(), 151L);
    const QString longPdf = dir.filePath(QStringLiteral("lungo.pdf"));
    host.printAnswers.push_back(PrintToPdf(longPdf));
    spectrum.ExecuteCommand(ID_SPECTRUM_PRINT_WITH_PLOT);
    QVERIFY(host.messages.empty());
    // The rows found on each page, in order from the first row.
    const auto rowsByPage = [&grid](const QString& pdf) {
        std::vector<long> counts;
        // Runs on across the pages, so each page is expected to take up where the one before
        // stopped.
        long row = 0;
        // pdftotext ends every page with a form feed, so the text can be cut into pages there.
        for (const QString& page : Squeezed(PdfText(pdf)).split(u'\f', Qt::SkipEmptyParts)) {
            if (page.trimmed().isEmpty())
                continue;
            const long first = row;
            // A page without the heading starts its search at its end and so counts no rows. A
            // heading missing on a later page thus shows up as a wrong total below.
            qsizetype from = page.contains(QStringLiteral("Armonica Ampiezza Fase")) ? 0 : page.size();
            while (row < grid.GetNumberRows()) {
                const QString line = QStringLiteral("%1 %2 %3").arg(grid.QuickGetText(0, row), grid.QuickGetText(1, row),
                                                                   grid.QuickGetText(2, row));
                // The first row not found ends the page and is looked for again on the next one. A
                // row lost in print stops the count for good and leaves the total short.
                const qsizetype found = page.indexOf(line, from);
                if (found < 0)
                    break;
                from = found + 1;
                ++row;
            }
            counts.push_back(row - first);
        }
        return counts;
    };
    const std::vector<long> withPlot = rowsByPage(longPdf);
    // Needed before the single pages are looked at: the comparison further down reads the first
    // two by index.
    QVERIFY2(withPlot.size() >= 3, qPrintable(QString::number(withPlot.size())));
    const QString firstPage = Squeezed(PdfText(longPdf)).section(u'\f', 0, 0);
    QVERIFY(firstPage.indexOf(QStringLiteral("Tempo di Simulazione")) < firstPage.indexOf(QStringLiteral("Armonica Ampiezza Fase")));
    // The start value is 0L, so the sum is a long like the grid's number of rows, and QCOMPARE
    // gets two values of one type.
    QCOMPARE(std::accumulate(withPlot.begin(), withPlot.end(), 0L), grid.GetNumberRows());
    // The table's own print: the same rows, more of them on its first page,
    // where no plot takes the top.
    const QString tablePdf = dir.filePath(QStringLiteral("tabella.pdf"));
    host.printAnswers.push_back(PrintToPdf(tablePdf));
    spectrum.ExecuteCommand(ID_SPECTRUM_PRINT);
    const std::vector<long> tableOnly = rowsByPage(tablePdf);
    QCOMPARE(std::accumulate(tableOnly.begin(), tableOnly.end(), 0L), grid.GetNumberRows());
    // The plot takes room on the first page alone, so that page holds fewer rows than in the
    // table's own print, while the second is a full page of rows in both and has to match.
    QVERIFY2(withPlot[0] > 0 && withPlot[0] < tableOnly[0] && withPlot[1] == tableOnly[1],
             qPrintable(QStringLiteral("%1 / %2 rows on the first page, %3 / %4 on the second")
                            .arg(withPlot[0]).arg(tableOnly[0]).arg(withPlot[1]).arg(tableOnly[1])));
    // The table's own print stays without the information line; adding it there by way of shared
    // code would be caught here.
    QVERIFY(!Squeezed(PdfText(tablePdf)).contains(QStringLiteral("Tempo di Simulazione")));
    spectrum.EndDialog(IDOK);
}

// The constellation window's two buttons: the plot under the window's
// title and the run's parameter line, to a file and to the clipboard.
void TestPictures::constellationPicture()
{
    ScriptedDialogHost host;
    const auto window = OpenWindow();
    // 16-QAM gives four bits a point, which is why labels such as 0110 are expected in the picture
    // further down.
    SetDefaultRecord(window->Params(), SCHEME_QAM16);
    window->ModulateQam();
    MarkRunAccepted(*window);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("punti.svg"));
    host.fileAnswers.push_back(path);
    host.filterAnswers.push_back(Svg);
    // Filled in by the script while the dialog is open and checked after it has closed. A QVERIFY
    // inside the lambda would leave the lambda alone, and the test would go on.
    QSize plot;
    bool buttonsEnabled = false;
    host.modalScripts.push_back([&](CDialog& dialog) {
        // The cast relies on this script being handed the constellation window, the one dialog
        // opened by the command below.
        auto& shown = static_cast<constellation::ConstellationDlg&>(dialog);
        plot = shown.View().size();
        buttonsEnabled = dialog.GetDlgItem(IDC_CONSTELLATION_EXPORT)->isEnabled()
                         && dialog.GetDlgItem(IDC_CONSTELLATION_COPY)->isEnabled();
        // Space presses the button that gets it, so the export and the copy run as they do for a
        // user at the keyboard. The last key closes the dialog; without it the modal command would
        // not return.
        QTest::keyClick(dialog.GetDlgItem(IDC_CONSTELLATION_EXPORT), Qt::Key_Space);
        QTest::keyClick(dialog.GetDlgItem(IDC_CONSTELLATION_COPY), Qt::Key_Space);
        QTest::keyClick(dialog.GetDlgItem(IDOK), Qt::Key_Space);
    });
    window->ExecuteCommand(ID_VIEW_CONSTELLATION);
    QVERIFY2(host.unexpected.isEmpty(), qPrintable(host.unexpected.join(u'\n')));
    QVERIFY(buttonsEnabled);
    QCOMPARE(host.fileInitialNames, QStringList{QStringLiteral("costellazione")});

    QVERIFY(QSvgRenderer(path).isValid());
    const QString svg = QString::fromUtf8(ReadAll(path));
    // The file is XML, so characters such as & or < would stand there escaped; the expected line
    // is escaped in the same way before the search.
    QVERIFY2(svg.contains(window->ParameterLineText().toHtmlEscaped()), qPrintable(window->ParameterLineText()));
    for (const char* label : {"0110", "1001", "I [V]", "Q [V]"})
        QVERIFY2(svg.contains(QLatin1String(label)), label);
    const QImage copied = QApplication::clipboard()->image();
    // At least twice the plot's width on the screen, since the copy is made at 2x and the picture
    // may have margins around the plot.
    QVERIFY(copied.width() >= 2 * plot.width());
    QVERIFY(DarkPixels(copied) > 500);

    // Opened by itself, without its opener's pictures, the window offers none.
    constellation::ConstellationDlg bare(window->Params());
    // Made with the record alone, the window has nothing to hand a picture to, so both buttons
    // have to be disabled and not just without effect.
    bare.InitModal();
    QVERIFY(!bare.GetDlgItem(IDC_CONSTELLATION_EXPORT)->isEnabled());
    QVERIFY(!bare.GetDlgItem(IDC_CONSTELLATION_COPY)->isEnabled());
}

int main(int argc, char** argv)
{
    // Created before the choice below, because the child also opens a window, and destroyed after
    // the test object, which is declared later.
    QApplication app(argc, argv);
    // Four arguments: the program, the marker, the path and the format. Any other command line
    // goes to Qt Test untouched, so its usual options still work. This branch is why the program
    // has a main of its own in place of QTEST_MAIN.
    if (argc == 4 && qstrcmp(argv[1], kWriteUnderLimit) == 0)
        return WriteUnderLimit(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
