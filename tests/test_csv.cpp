// The CSV exports: the signals from the main window and the harmonics from
// the spectrum window, in both dialects, read back by a strict reader of
// this test to the last bit; the file types of the dialog, the appended
// extension, a file that cannot be created; and, where LibreOffice is
// installed, both dialects as its spreadsheet reads them.
#include "FileContents.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "files/CsvSave.h"
#include "files/SignalCsv.h"
#include "res/resource.h"
#include "spectrum/InfoLine.h"
#include "spectrum/SpectrumDlg.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// A table read back: the header's fields and every row's numbers, an
// empty field as nullopt. `error` names the first thing out of place.
struct CsvTable {
    QStringList header;
    std::vector<std::vector<std::optional<double>>> rows;
    QString error;
};

// Strict: CR LF after every line, the dialect's separator and decimal sign
// and no other, exactly as many fields in each row as in the header, and
// each field a whole number text that std::from_chars reads to its end.
CsvTable ReadCsv(const QByteArray& bytes, CsvDialect dialect)
{
    const char separator = dialect == CsvDialect::Italian ? ';' : ',';
    const QRegularExpression number(dialect == CsvDialect::Italian ? QStringLiteral("^-?[0-9]+(,[0-9]+)?(e[-+][0-9]+)?$")
                                                                   : QStringLiteral("^-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?$"));
    CsvTable table;
    if (!bytes.endsWith("\r\n")) {
        table.error = QStringLiteral("the last line does not end with CR LF");
        return table;
    }
    QList<QByteArray> lines = bytes.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size() && !lines[i].endsWith('\r')) {
            table.error = QStringLiteral("line %1 does not end with CR LF").arg(i + 1);
            return table;
        }
        if (lines[i].endsWith('\r'))
            lines[i].chop(1);
    }
    for (const QByteArray& field : lines.takeFirst().split(separator))
        table.header << QString::fromUtf8(field);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(separator);
        if (fields.size() != table.header.size()) {
            table.error = QStringLiteral("row %1 has %2 fields").arg(i + 1).arg(fields.size());
            return table;
        }
        std::vector<std::optional<double>> row;
        for (QByteArray field : fields) {
            if (field.isEmpty()) {
                row.push_back(std::nullopt);
                continue;
            }
            if (!number.match(QString::fromLatin1(field)).hasMatch()) {
                table.error = QStringLiteral("row %1: \"%2\" is not a number of the dialect").arg(i + 1).arg(field);
                return table;
            }
            field.replace(',', '.');
            double value = 0.0;
            const auto result = std::from_chars(field.constData(), field.constData() + field.size(), value);
            if (result.ec != std::errc() || result.ptr != field.constData() + field.size()) {
                table.error = QStringLiteral("row %1: \"%2\" does not read").arg(i + 1).arg(field);
                return table;
            }
            row.push_back(value);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// The column `column` of `table` against `expected`, bit for bit.
void CompareColumn(const CsvTable& table, int column, const std::vector<double>& expected, const char* name)
{
    QCOMPARE(table.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::optional<double>& read = table.rows[i][column];
        if (!read || std::bit_cast<quint64>(*read) != std::bit_cast<quint64>(expected[i]))
            QFAIL(qPrintable(QStringLiteral("%1, row %2: read %3, written %4")
                                 .arg(QLatin1String(name))
                                 .arg(i + 1)
                                 .arg(read ? QString::number(*read, 'g', 17) : QStringLiteral("nothing"))
                                 .arg(expected[i], 0, 'g', 17)));
    }
}

std::vector<double> Column(const double* values, unsigned count)
{
    return std::vector<double>(values, values + count);
}

// The samples' times in seconds, as docs/signal-file.md converts them.
std::vector<double> Times(const CSignal& signal, double carrierFrequency)
{
    std::vector<double> t;
    for (unsigned i = 0; i < signal.m_nPunti; ++i)
        t.push_back(signal.m_pX[i] / (6.283185308 * carrierFrequency));
    return t;
}

// A PSK run of 3000 samples: values of every sign and size, a cut signal.
std::unique_ptr<CQuendraDlg> RunPsk()
{
    auto window = OpenWindow();
    SetDefaultRecord(window->Params(), SCHEME_PSK);
    window->Params().sequence = QStringLiteral("1011001110001111").repeated(8);
    window->Params().simTime = 0.1;
    window->Params().carrierAmplitude = 2.5;
    window->ModulatePhase();
    MarkRunAccepted(*window);
    return window;
}

// The window's signals exported with the CSV command, the save dialog
// answered with `path` and the filter `filter`.
void ExportSignalsCsv(CQuendraDlg& window, ScriptedDialogHost& host, const QString& path, int filter)
{
    host.fileAnswers = {path};
    host.filterAnswers = {filter};
    window.ExecuteCommand(ID_EXPORT_SIGNALS_CSV);
}

QString SofficePath()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// The float cells of the first sheet of a flat ODS, row by row.
std::vector<std::vector<double>> FloatCells(const QByteArray& fods)
{
    std::vector<std::vector<double>> rows;
    QXmlStreamReader xml(fods);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("table-row")) {
            rows.emplace_back();
        } else if (xml.name() == QLatin1String("table-cell") && !rows.empty()) {
            const auto attributes = xml.attributes();
            if (attributes.value(QLatin1String("office:value-type")) == QLatin1String("float")) {
                const int repeated = std::max(1, attributes.value(QLatin1String("table:number-columns-repeated")).toInt());
                for (int r = 0; r < repeated; ++r)
                    rows.back().push_back(attributes.value(QLatin1String("office:value")).toDouble());
            }
        }
    }
    std::erase_if(rows, [](const std::vector<double>& row) { return row.empty(); });
    return rows;
}

}  // namespace

Q_DECLARE_METATYPE(CsvDialect)

class TestCsv : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }

    void signalsReadBackBitExact_data();
    void signalsReadBackBitExact();
    void harmonicsReadBackBitExact_data() { signalsReadBackBitExact_data(); }
    void harmonicsReadBackBitExact();
    void numbersIgnoreTheLocale();
    void namesAndFileTypes_data();
    void namesAndFileTypes();
    void fileThatCannotBeCreated();
    void spreadsheetReadsBothDialects_data() { signalsReadBackBitExact_data(); }
    void spreadsheetReadsBothDialects();
};

void TestCsv::signalsReadBackBitExact_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<CsvDialect>("dialect");
    QTest::newRow("italiano") << 0 << CsvDialect::Italian;
    QTest::newRow("semplice") << 1 << CsvDialect::Plain;
}

// Through the menu command: the dialect is the file type chosen.
void TestCsv::signalsReadBackBitExact()
{
    QFETCH(int, filter);
    QFETCH(CsvDialect, dialect);
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = RunPsk();
    const QString path = dir.filePath(QStringLiteral("segnali.csv"));
    ExportSignalsCsv(*window, host, path, filter);
    QCOMPARE(host.fileInitialNames, QStringList{"segnali.csv"});

    const CsvTable table = ReadCsv(ReadAll(path), dialect);
    QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
    QCOMPARE(table.header, (QStringList{"t [s]", "Vm(t)", "Vp(t)", "Vmto(t)"}));
    const unsigned n = window->Modulating().m_nPunti;
    QCOMPARE(n, 3000u);
    CompareColumn(table, 0, Times(window->Modulating(), 1500.0), "t");
    CompareColumn(table, 1, Column(window->Modulating().m_pY, n), "Vm");
    CompareColumn(table, 2, Column(window->Carrier().m_pY, n), "Vp");
    CompareColumn(table, 3, Column(window->Modulated().m_pY, n), "Vmto");
    QVERIFY(host.messages.empty());
    QVERIFY(host.unexpected.isEmpty());
}

// From the spectrum window: k, k times the first harmonic's frequency of the
// info line, the raw amplitude (a suppressed one too) and the phase in
// degrees with 180 / pi.
void TestCsv::harmonicsReadBackBitExact()
{
    QFETCH(int, filter);
    QFETCH(CsvDialect, dialect);
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = RunPsk();
    CSignal signal = window->Modulated();
    const QString path = dir.filePath(QStringLiteral("armoniche.csv"));
    {
        CSpectrumDlg spectrum(QStringLiteral("Spettro"), &window->Params(), &signal, nullptr);
        spectrum.InitModal();
        host.fileAnswers = {path};
        host.filterAnswers = {filter};
        spectrum.ExecuteCommand(ID_SPECTRUM_EXPORT_CSV);
    }
    const unsigned count = signal.m_nArmoniche;
    QCOMPARE(count, 7u);

    const CsvTable table = ReadCsv(ReadAll(path), dialect);
    QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
    QCOMPARE(table.header, (QStringList{"Armonica", "Frequenza [Hz]", "Ampiezza", "Fase [gradi]"}));
    const double first = FirstHarmonicHz(3000, 1500.0);
    QCOMPARE(first, 1.0 / (2999.0 / 37500.0));
    std::vector<double> k, frequency, phase;
    for (unsigned i = 0; i < count; ++i) {
        k.push_back(i);
        frequency.push_back(i * first);
        phase.push_back(signal.m_pArmFasi[i] * (180.0 / std::numbers::pi));
    }
    CompareColumn(table, 0, k, "k");
    CompareColumn(table, 1, frequency, "frequenza");
    CompareColumn(table, 2, Column(signal.m_pArmAmpiezze, count), "ampiezza");
    CompareColumn(table, 3, phase, "fase");
    QVERIFY(std::any_of(signal.m_pArmAmpiezze, signal.m_pArmAmpiezze + count,
                        [&](double a) { return a < 0.01 * signal.m_dPicco; }));
}

// Fixed notation from 1e-15 up to 1e16, scientific beyond, the same bytes
// under an Italian C locale and Qt locale as under "C"; a value that is not
// finite is an empty field.
void TestCsv::numbersIgnoreTheLocale()
{
    CSignal s;
    s.RedimXY(5);
    const double values[] = {0.1, -1.5e-7, std::nan(""), -1e-300, 1.5e16};
    std::copy(values, values + 5, s.m_pY);
    const std::vector<double> times = {0.0, 2.5e-5, 1.0 / 3.0, 1e-15, 9999999999999998.0};
    const QByteArray plain = SignalsCsv(times, s, s, s, CsvDialect::Plain);
    const QByteArray italian = SignalsCsv(times, s, s, s, CsvDialect::Italian);
    QCOMPARE(plain, QByteArray("t [s],Vm(t),Vp(t),Vmto(t)\r\n0,0.1,0.1,0.1\r\n"
                               "0.000025,-0.00000015,-0.00000015,-0.00000015\r\n0.3333333333333333,,,\r\n"
                               "0.000000000000001,-1e-300,-1e-300,-1e-300\r\n"
                               "9999999999999998,1.5e+16,1.5e+16,1.5e+16\r\n"));
    QCOMPARE(italian, QByteArray("t [s];Vm(t);Vp(t);Vmto(t)\r\n0;0,1;0,1;0,1\r\n"
                                 "0,000025;-0,00000015;-0,00000015;-0,00000015\r\n0,3333333333333333;;;\r\n"
                                 "0,000000000000001;-1e-300;-1e-300;-1e-300\r\n"
                                 "9999999999999998;1,5e+16;1,5e+16;1,5e+16\r\n"));

    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const bool italianC = std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr;
    const QByteArray plainAgain = SignalsCsv(times, s, s, s, CsvDialect::Plain);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(before);
    QCOMPARE(plainAgain, plain);
    if (!italianC)
        qInfo("it_IT.UTF-8 is not installed: only Qt's default locale was Italian");
}

void TestCsv::namesAndFileTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<char>("separator");
    QTest::newRow("a bare name gets .csv") << "dati" << 0 << "dati.csv" << ';';
    QTest::newRow("upper case .CSV is kept") << "dati.CSV" << 1 << "dati.CSV" << ',';
    QTest::newRow("all files: the Italian dialect") << "dati.txt" << 2 << "dati.txt.csv" << ';';
}

void TestCsv::namesAndFileTypes()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(char, separator);
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = RunPsk();
    ExportSignalsCsv(*window, host, dir.filePath(typed), filter);
    QCOMPARE(host.fileFilters.front(),
             (QStringList{"CSV italiano: punto e virgola, virgola decimale (*.csv)",
                          "CSV semplice: virgola, punto decimale (*.csv)", "Tutti i file (*)"}));
    QCOMPARE(Entries(dir.path()), QStringList{written});
    QCOMPARE(ReadAll(dir.filePath(written)).at(5), separator);  // "t [s]" and the separator
    QVERIFY(host.unexpected.isEmpty());
}

// A folder that does not exist, and a name that is a folder: the message
// names the file and the reason, nothing is written, and a cancelled dialog
// says nothing. Before the first run the command is disabled.
void TestCsv::fileThatCannotBeCreated()
{
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto fresh = OpenWindow();
    fresh->UpdateAllCommandUI();
    QVERIFY(!ActionOf(*fresh, ID_EXPORT_SIGNALS_CSV)->isEnabled());

    auto window = RunPsk();
    QVERIFY(ActionOf(*window, ID_EXPORT_SIGNALS_CSV)->isEnabled());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella.csv")));
    const std::pair<QString, QString> cases[] = {
        {dir.filePath(QStringLiteral("mancante/dati.csv")), QStringLiteral("la cartella non esiste")},
        {dir.filePath(QStringLiteral("cartella.csv")), QStringLiteral("il percorso è una cartella")},
    };
    for (const auto& [path, reason] : cases) {
        host.messages.clear();
        host.fileAnswers = {path};
        window->ExecuteCommand(ID_EXPORT_SIGNALS_CSV);
        QCOMPARE(host.messages.size(), std::size_t(1));
        QCOMPARE(host.messages[0].text, ResourceText(IDS_CSV_SAVE_FAILED).arg(QDir::toNativeSeparators(path), reason));
        QCOMPARE(host.messages[0].type, unsigned(MB_OK | MB_ICONSTOP));
    }
    host.messages.clear();
    host.fileAnswers = {std::nullopt};
    window->ExecuteCommand(ID_EXPORT_SIGNALS_CSV);
    QVERIFY(host.messages.empty());
    QCOMPARE(Entries(dir.path()), QStringList{"cartella.csv"});
}

// LibreOffice's import of each dialect, the Italian one with the Italian
// language so that the comma is the decimal sign, converted to a flat ODS
// whose cells hold the values it read.
void TestCsv::spreadsheetReadsBothDialects()
{
    QFETCH(int, filter);
    QFETCH(CsvDialect, dialect);
    const QString soffice = SofficePath();
    if (soffice.isEmpty())
        QSKIP("soffice (LibreOffice) is not on PATH: the strict reader of this test checks both dialects instead");

    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = RunPsk();
    const QString path = dir.filePath(QStringLiteral("segnali.csv"));
    ExportSignalsCsv(*window, host, path, filter);

    // Separator, text delimiter, character set, first line, column formats,
    // language (1040 Italian, 1033 English).
    const QString options = dialect == CsvDialect::Italian ? QStringLiteral("CSV:59,34,76,1,,1040")
                                                           : QStringLiteral("CSV:44,34,76,1,,1033");
    QProcess convert;
    convert.setWorkingDirectory(dir.path());
    convert.start(soffice, {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + dir.filePath("profilo"),
                            QStringLiteral("--infilter=") + options, QStringLiteral("--convert-to"),
                            QStringLiteral("fods"), QStringLiteral("--outdir"), dir.path(), path});
    QVERIFY(convert.waitForFinished(100000));
    QVERIFY2(convert.exitCode() == 0, convert.readAllStandardError().constData());
    const std::vector<std::vector<double>> cells = FloatCells(ReadAll(dir.filePath(QStringLiteral("segnali.fods"))));

    const unsigned n = window->Modulating().m_nPunti;
    QCOMPARE(cells.size(), std::size_t(n));
    const std::vector<double> t = Times(window->Modulating(), 1500.0);
    for (unsigned i = 0; i < n; ++i) {
        const double expected[] = {t[i], window->Modulating().m_pY[i], window->Carrier().m_pY[i],
                                   window->Modulated().m_pY[i]};
        QCOMPARE(cells[i].size(), std::size_t(4));
        for (int c = 0; c < 4; ++c) {
            // The spreadsheet keeps 15 significant digits of what it reads.
            if (!(std::fabs(cells[i][c] - expected[c]) <= 1e-14 * std::max(1.0, std::fabs(expected[c]))))
                QFAIL(qPrintable(QStringLiteral("row %1, column %2: %3 read, %4 written")
                                     .arg(i + 1).arg(c + 1).arg(cells[i][c], 0, 'g', 17).arg(expected[c], 0, 'g', 17)));
        }
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestCsv test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_csv.moc"
