// Opening a signal file: every scheme written by the window and opened in
// another, the record and the three signals restored bit for bit, the
// harmonics of a spectrum save kept, nothing marked modified, the name in
// the title; and every damaged file of tests/open-corpus refused with the
// message kept beside it, the window left exactly as it was.
//
//   test_open --write-valid FOLDER   writes the two valid files of the
//                                    corpus again (tests/open-corpus/README.md)
#include "FileContents.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "brevant/SignalFileText.h"
#include "files/SignalFileReader.h"
#include "files/SignalRecord.h"
#include "files/SignalSave.h"
#include "platform/CArchive.h"
#include "res/resource.h"
#include "spectrum/SpectrumDlg.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cmath>
#include <memory>

namespace {

// What a window shows, to tell that it did not change.
struct WindowState {
    QString title;
    bool modulatingDirty, modulatedDirty;
    QString modulatingFile, modulatedFile;
    QList<quint64> record;
    QString sequence;
    QList<QList<quint64>> samples;
    QList<qsizetype> panePoints;

    bool operator==(const WindowState&) const = default;
};

QList<quint64> Bits(const double* values, unsigned count)
{
    QList<quint64> bits;
    for (unsigned i = 0; i < count; ++i)
        bits << std::bit_cast<quint64>(values[i]);
    return bits;
}

QList<quint64> RecordBits(const ModParams& p)
{
    return {std::bit_cast<quint64>(p.deviation), std::bit_cast<quint64>(p.phaseShift),
            std::bit_cast<quint64>(p.carrierAmplitude), std::bit_cast<quint64>(p.simTime),
            std::bit_cast<quint64>(p.carrierFrequency), quint64(p.scheme)};
}

QList<quint64> SignalBits(const CSignal& s)
{
    QList<quint64> bits = {quint64(s.m_nTipo), std::bit_cast<quint64>(s.m_dPasso), std::bit_cast<quint64>(s.m_dAmpiezza),
                           std::bit_cast<quint64>(s.m_dFrequenza), std::bit_cast<quint64>(s.m_dDurata),
                           std::bit_cast<quint64>(s.m_dPicco), s.m_nPunti, s.m_nArmoniche};
    bits << Bits(s.m_pX, s.m_nPunti) << Bits(s.m_pY, s.m_nPunti) << Bits(s.m_pArmAmpiezze, s.m_nArmoniche)
         << Bits(s.m_pArmFasi, s.m_nArmoniche);
    return bits;
}

WindowState StateOf(const CQuendraDlg& w)
{
    return {w.windowTitle(),
            w.IsModulatingDirty(),
            w.IsModulatedDirty(),
            w.ModulatingFile(),
            w.ModulatedFile(),
            RecordBits(w.Params()),
            w.Params().sequence,
            {SignalBits(w.Modulating()), SignalBits(w.Carrier()), SignalBits(w.Modulated())},
            {qsizetype(w.ModulatingPane().Points().size()), qsizetype(w.CarrierPane().Points().size()),
             qsizetype(w.ModulatedPane().Points().size())}};
}

// A record of `scheme` as an accepted dialog stores it, with values that are
// not the defaults, so that a record left from an earlier run is told apart.
ModParams RecordOf(ModScheme scheme)
{
    ModParams p;
    SetDefaultRecord(p, scheme);
    p.sequence = QStringLiteral("11010010");
    p.carrierAmplitude = 2.5;
    p.carrierFrequency = 800.0;
    p.simTime = 0.015;
    p.deviation = 300.0;
    p.phaseShift = 90.0 * RAD_PER_DEG;
    return p;
}

// A window that has run OOK and saved both signals, so that an opening has
// a title, names and signals to replace.
std::unique_ptr<CQuendraDlg> WindowWithAnEarlierRun(ScriptedDialogHost& host, const QTemporaryDir& dir)
{
    auto window = OpenWindow();
    window->Params() = RecordOf(SCHEME_OOK);
    window->Params().sequence = QStringLiteral("1001");
    window->ModulateAmplitude();
    MarkRunAccepted(*window);
    host.fileAnswers = {dir.filePath(QStringLiteral("prima-a")), dir.filePath(QStringLiteral("prima-b"))};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);
    window->ExecuteCommand(ID_SAVE_AS_MODULATED);
    window->SetModulatedDirty(true);
    return window;
}

// The message Apri gives for `path` and the reason `reason`.
QString RefusalText(const QString& path, const QString& reason)
{
    return ResourceText(IDS_OPEN_FAILED).arg(QDir::toNativeSeparators(path), reason);
}

QString CorpusFolder()
{
    return QStringLiteral(QUENDRA_SOURCE_DIR "/tests/open-corpus");
}

// The two valid files of the corpus: an FSK signal and an ASK pulse train,
// short runs (76 samples) that keep the damaged copies small.
int WriteValidFiles(const QString& folder)
{
    InitWindowTests();
    ScriptedDialogHost host;
    auto window = OpenWindow();
    ModParams& p = window->Params();
    p = RecordOf(SCHEME_FSK);
    p.sequence = QStringLiteral("10");
    p.carrierFrequency = 1500.0;
    p.simTime = 0.002;
    window->ModulateFrequency();
    MarkRunAccepted(*window);
    host.fileAnswers = {QDir(folder).filePath(QStringLiteral("valido-modulato.sig"))};
    window->ExecuteCommand(ID_SAVE_AS_MODULATED);
    p = RecordOf(SCHEME_ASK);
    p.sequence = QStringLiteral("10");
    p.carrierFrequency = 1500.0;
    p.simTime = 0.002;
    window->ModulateAmplitude();
    MarkRunAccepted(*window);
    host.fileAnswers = {QDir(folder).filePath(QStringLiteral("valido-modulante.sig"))};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);
    return host.messages.empty() && host.unexpected.isEmpty() ? 0 : 1;
}

}  // namespace

Q_DECLARE_METATYPE(ModScheme)

class TestOpen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }

    void opensWhatTheWindowSaved_data();
    void opensWhatTheWindowSaved();
    void keepsTheHarmonicsOfASpectrumSave();
    void menuItemOpensTheChosenFile();
    void samplesOffInTheLastDigitsAreTheFiles();
    void asksAboutUnsavedSignals_data();
    void asksAboutUnsavedSignals();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void filesTheReaderRefusesBeforeReading();
    void problemTextTakesArgumentsOnce();
};

void TestOpen::opensWhatTheWindowSaved_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<bool>("modulating");
    for (ModScheme scheme : {SCHEME_ASK, SCHEME_OOK, SCHEME_FSK, SCHEME_CPFSK, SCHEME_PSK, SCHEME_DPSK, SCHEME_QAM4,
                             SCHEME_QAM16}) {
        const QByteArray name = SchemeName(scheme).toLatin1();
        QTest::newRow(name + ", modulante") << scheme << true;
        QTest::newRow(name + ", modulato") << scheme << false;
    }
}

// A file saved by one window, opened in another that had a run of its own:
// the record, all three signals and their panes are those of the saved run,
// nothing is unsaved, and the title and names are the opened file's alone.
void TestOpen::opensWhatTheWindowSaved()
{
    QFETCH(ModScheme, scheme);
    QFETCH(bool, modulating);
    QTemporaryDir dir;
    ScriptedDialogHost host;
    const QString path = dir.filePath(QStringLiteral("salvato.sig"));

    auto writer = OpenWindow();
    writer->Params() = RecordOf(scheme);
    RunEngineOf(*writer);
    MarkRunAccepted(*writer);
    host.fileAnswers = {path};
    writer->ExecuteCommand(modulating ? ID_SAVE_AS_MODULATING : ID_SAVE_AS_MODULATED);
    QCOMPARE(host.messages.size(), std::size_t(0));

    auto reader = WindowWithAnEarlierRun(host, dir);
    host.messageAnswers = {IDNO};  // the unsaved modulated signal of the earlier run
    QVERIFY(reader->OpenSignalFile(path));
    QCOMPARE(MessageTexts(host), QStringList{ResourceText(IDS_QUERY_SAVE_MODULATED)});

    WindowState expected = StateOf(*writer);
    expected.title = QStringLiteral("[salvato] - Quendra");
    expected.modulatingDirty = expected.modulatedDirty = false;
    expected.modulatingFile = modulating ? path : QString();
    expected.modulatedFile = modulating ? QString() : path;
    const WindowState actual = StateOf(*reader);
    QCOMPARE(actual.record, expected.record);
    QCOMPARE(actual.sequence, expected.sequence);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(actual.samples[i] == expected.samples[i], qPrintable(QStringLiteral("signal %1").arg(i)));
    QCOMPARE(actual, expected);
    QVERIFY(ActionOf(*reader, ID_SPECTRUM_MODULATED)->isEnabled());
    QVERIFY(!ActionOf(*reader, ID_SAVE_MODULATING)->isEnabled());
    QVERIFY(host.unexpected.isEmpty());
}

// The spectrum window's save holds its harmonics and the record: opening it
// puts both back, the harmonics into the signal they belong to.
void TestOpen::keepsTheHarmonicsOfASpectrumSave()
{
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto writer = OpenWindow();
    writer->Params() = RecordOf(SCHEME_PSK);
    writer->ModulatePhase();
    CSignal analysed = writer->Modulated();
    const QString path = dir.filePath(QStringLiteral("spettro.sig"));
    {
        CSpectrumDlg spectrum(QStringLiteral("Spettro"), &writer->Params(), &analysed, nullptr);
        spectrum.InitModal();
        host.fileAnswers = {path};
        spectrum.ExecuteCommand(ID_SPECTRUM_SAVE_AS);
    }
    QCOMPARE(analysed.m_nArmoniche, 7u);

    auto reader = OpenWindow();
    QVERIFY(reader->OpenSignalFile(path));
    QCOMPARE(SignalBits(reader->Modulated()), SignalBits(analysed));
    QCOMPARE(reader->Modulating().m_nArmoniche, 0u);
    QCOMPARE(reader->windowTitle(), QStringLiteral("[spettro] - Quendra"));
    QVERIFY(host.messages.empty());
}

// File > Apri asks with the open form of the dialog, offers signal files
// first, and opens what was chosen; a cancelled dialog changes nothing.
void TestOpen::menuItemOpensTheChosenFile()
{
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = WindowWithAnEarlierRun(host, dir);
    const WindowState before = StateOf(*window);
    host.fileOpenForms.clear();
    host.fileFilters.clear();

    host.fileAnswers = {std::nullopt};
    window->ExecuteCommand(ID_FILE_OPEN_SIGNAL);
    QCOMPARE(StateOf(*window), before);

    host.fileAnswers = {CorpusFolder() + QStringLiteral("/valido-modulante.sig")};
    host.messageAnswers = {IDNO};
    window->ExecuteCommand(ID_FILE_OPEN_SIGNAL);
    QCOMPARE(host.fileOpenForms, (std::vector<bool>{true, true}));
    QCOMPARE(host.fileFilters.front(), (QStringList{"Signal files (*.sig)", "Tutti i file (*)"}));
    QCOMPARE(window->windowTitle(), QStringLiteral("[valido-modulante] - Quendra"));
    QCOMPARE(window->Params().scheme, SCHEME_ASK);
    QCOMPARE(window->Modulating().m_nPunti, 76u);
    QCOMPARE(host.messages.size(), std::size_t(1));  // the unsaved modulated signal
    QVERIFY(host.unexpected.isEmpty());
}

// A sample a few ulp off the run's, as another machine's sines may give it,
// passes the check and is shown as the file has it.
void TestOpen::samplesOffInTheLastDigitsAreTheFiles()
{
    SignalFileReading reading = ReadSignalFileAt(CorpusFolder() + QStringLiteral("/valido-modulato.sig"));
    auto* contents = std::get_if<SignalFileContents>(&reading);
    QVERIFY(contents);
    CSignal& signal = contents->signal;
    const double original = signal.m_pY[10];
    const double nudged = std::nextafter(std::nextafter(original, 10.0), 10.0);
    signal.m_pY[10] = nudged;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("altro-calcolatore.sig"));
    QVERIFY(WriteAll(path, SignalFileText(signal, RecordMember(contents->record))));

    ScriptedDialogHost host;
    auto window = OpenWindow();
    QVERIFY(window->OpenSignalFile(path));
    QCOMPARE(std::bit_cast<quint64>(window->Modulated().m_pY[10]), std::bit_cast<quint64>(nudged));
    QCOMPARE(window->Modulated().m_pY[11], signal.m_pY[11]);
    QVERIFY(host.messages.empty());
}

void TestOpen::asksAboutUnsavedSignals_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Annulla keeps the window") << int(IDCANCEL) << false;
    QTest::newRow("No opens, the changes are dropped") << int(IDNO) << true;
    QTest::newRow("Si saves, then opens") << int(IDYES) << true;
}

// Both signals unsaved: the questions of the closing, before anything
// changes; the answer to the first decides.
void TestOpen::asksAboutUnsavedSignals()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = WindowWithAnEarlierRun(host, dir);
    window->Params().sequence = QStringLiteral("0110");  // a run newer than its files
    window->ModulateAmplitude();
    MarkRunAccepted(*window);
    const QByteArray earlier = ReadAll(dir.filePath(QStringLiteral("prima-a.sig")));
    const WindowState before = StateOf(*window);
    host.messages.clear();
    host.messageAnswers = {answer, IDNO};

    QCOMPARE(window->OpenSignalFile(CorpusFolder() + QStringLiteral("/valido-modulato.sig")), opens);
    QCOMPARE(MessageTexts(host).value(0), ResourceText(IDS_QUERY_SAVE_MODULATING));
    QCOMPARE(host.messages.size(), std::size_t(opens ? 2 : 1));
    if (!opens)
        QCOMPARE(StateOf(*window), before);
    else
        QCOMPARE(window->windowTitle(), QStringLiteral("[valido-modulato] - Quendra"));
    // Saved with Si: the earlier run's pulse train went to its file first.
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("prima-a.sig"))) != earlier, answer == IDYES);
    QVERIFY(host.unexpected.isEmpty());
}

void TestOpen::damagedFilesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    const QDir corpus(CorpusFolder());
    const QStringList files = corpus.entryList({QStringLiteral("*.sig")}, QDir::Files, QDir::Name);
    int damaged = 0;
    for (const QString& file : files) {
        if (file.startsWith(QLatin1String("valido-")))
            continue;
        const QString message = QString::fromUtf8(ReadAll(corpus.filePath(QString(file).replace(".sig", ".message"))));
        QTest::newRow(qPrintable(file)) << corpus.filePath(file) << message.trimmed();
        ++damaged;
    }
    QVERIFY2(damaged > 0, "the corpus of damaged files is missing");
}

// Each damaged file gets its own message and leaves the window as it was.
void TestOpen::damagedFilesAreRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QVERIFY2(!reason.isEmpty(), "the file has no .message beside it");
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = WindowWithAnEarlierRun(host, dir);
    const WindowState before = StateOf(*window);
    host.messages.clear();

    QVERIFY(!window->OpenSignalFile(path));
    QCOMPARE(host.messages.size(), std::size_t(1));
    QCOMPARE(host.messages[0].text, RefusalText(path, reason));
    QCOMPARE(host.messages[0].type, unsigned(MB_OK | MB_ICONSTOP));
    QCOMPARE(StateOf(*window), before);
}

// Refused by their size or their absence, before any reading.
void TestOpen::filesTheReaderRefusesBeforeReading()
{
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("grande.sig"));
    QVERIFY(WriteAll(large, QByteArray(MAX_SIGNAL_FILE_BYTES + 1, ' ')));
    const QString missing = dir.filePath(QStringLiteral("mancante.sig"));
    const std::pair<QString, QString> cases[] = {
        {large, QStringLiteral("il file è troppo grande per un file di segnale (8388609 byte, al massimo 8388608)")},
        {missing, QStringLiteral("il file non esiste")},
    };
    for (const auto& [path, reason] : cases) {
        ScriptedDialogHost host;
        auto window = OpenWindow();
        QVERIFY(!window->OpenSignalFile(path));
        QCOMPARE(host.messages.size(), std::size_t(1));
        QCOMPARE(host.messages[0].text, RefusalText(path, reason));
    }
    // Exactly at the limit the size passes, and the content is judged.
    QVERIFY(WriteAll(large, QByteArray(MAX_SIGNAL_FILE_BYTES, ' ')));
    const SignalFileReading reading = ReadSignalFileAt(large);
    const auto* problem = std::get_if<SignalFileProblem>(&reading);
    QVERIFY(problem);
    QCOMPARE(problem->reason, IDS_OPEN_NOT_JSON);
}

// A scheme name "%2" taken from a file stays "%2" in the message.
void TestOpen::problemTextTakesArgumentsOnce()
{
    QCOMPARE(ProblemText({IDS_OPEN_BAD_SCHEME, {QStringLiteral("%2"), QStringLiteral("17")}}),
             QStringLiteral("lo schema \"%2\" non corrisponde al codice 17"));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--write-valid") == 0)
        return WriteValidFiles(QString::fromLocal8Bit(argv[2]));
    TestOpen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_open.moc"
