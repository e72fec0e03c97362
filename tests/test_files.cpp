// Saving signals: the Save and Save As commands and their enabling, the save
// dialog, file names and titles, files that cannot be opened or written, the
// questions at closing, and the signal file read back by two independent
// readers (QJsonDocument and Python's json).
#include "ChildProcess.h"
#include "FileContents.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "files/SignalSave.h"
#include "files/SignalTitle.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <memory>
#include <optional>
#include <vector>

namespace {

bool Enabled(const CQuendraDlg& window, unsigned id)
{
    QAction* action = ActionOf(window, id);
    return action && action->isEnabled();
}

// --- The write error, in a child process --------------------------------
//
// The child is this program started again with kChildOption: it runs under
// a file-size limit of kChildFileSizeLimit bytes with SIGXFSZ ignored, so
// that writing a signal file beyond the limit fails with EFBIG as on a full
// disk, whoever runs the test (root included). It saves the modulating
// signal as the given path, then closes the window answering Yes, and prints
// what it saw as JSON.

constexpr const char* kChildOption = "--save-under-file-size-limit";
constexpr int kChildFileSizeLimit = 4096;

QJsonObject Snapshot(const CQuendraDlg& window, const ScriptedDialogHost& host)
{
    return QJsonObject{
        {"messages", QJsonArray::fromStringList(MessageTexts(host))},
        {"title", window.windowTitle()},
        {"dirty", window.IsModulatingDirty()},
        {"file", window.ModulatingFile()},
        {"open", window.isVisible()},
        {"unexpected", QJsonArray::fromStringList(host.unexpected)},
    };
}

int SaveUnderFileSizeLimit(const QString& path)
{
    InitWindowTests();
    ScriptedDialogHost host;
    auto window = OpenWindow();
    Modulate(*window);

    host.fileAnswers = {path};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);
    const QJsonObject afterSave = Snapshot(*window, host);

    host.messages.clear();
    host.messageAnswers = {IDYES};
    window->ExecuteCommand(IDOK);
    const QJsonObject afterClosing = Snapshot(*window, host);

    return PrintReport({{"afterSave", afterSave}, {"afterClosing", afterClosing}});
}

// --- Reading a signal file back ------------------------------------------

// Every double of a signal file as its 64-bit pattern, null (a non-finite
// value) as nullopt; the integers as they were read.
struct DecodedFile {
    QStringList keys;  // in the order the reader gives them
    QString format;
    std::map<QString, qint64> integers;
    std::map<QString, std::vector<std::optional<quint64>>> doubles;  // scalars as one entry
};

const char* const kIntegerKeys[] = {"version", "tipo", "punti", "armoniche"};
const char* const kScalarKeys[] = {"passo", "ampiezza", "frequenza", "durata", "picco"};
const char* const kArrayKeys[] = {"x", "y", "armAmpiezze", "armFasi"};
const QStringList kKeysInOrder = {"format", "version", "tipo", "passo", "ampiezza", "frequenza", "durata",
                                  "picco", "punti", "x", "y", "armoniche", "armAmpiezze", "armFasi"};

std::optional<quint64> BitsOf(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return std::bit_cast<quint64>(value);
}

DecodedFile Expected(const CSignal& s)
{
    DecodedFile d;
    d.keys = kKeysInOrder;
    d.format = QStringLiteral("brevant-signal");
    d.integers = {{"version", 1}, {"tipo", s.m_nTipo}, {"punti", s.m_nPunti}, {"armoniche", s.m_nArmoniche}};
    const double scalars[] = {s.m_dPasso, s.m_dAmpiezza, s.m_dFrequenza, s.m_dDurata, s.m_dPicco};
    for (std::size_t i = 0; i < std::size(kScalarKeys); ++i)
        d.doubles[kScalarKeys[i]] = {BitsOf(scalars[i])};
    const std::pair<const double*, unsigned> arrays[] = {
        {s.m_pX, s.m_nPunti}, {s.m_pY, s.m_nPunti}, {s.m_pArmAmpiezze, s.m_nArmoniche}, {s.m_pArmFasi, s.m_nArmoniche}};
    for (std::size_t i = 0; i < std::size(kArrayKeys); ++i) {
        auto& bits = d.doubles[kArrayKeys[i]];
        for (unsigned k = 0; k < arrays[i].second; ++k)
            bits.push_back(BitsOf(arrays[i].first[k]));
    }
    return d;
}

std::optional<quint64> QtBits(const QJsonValue& value)
{
    if (value.isNull())
        return std::nullopt;
    return std::bit_cast<quint64>(value.toDouble());
}

DecodedFile ReadWithQt(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(bytes, &error).object();
    if (error.error != QJsonParseError::NoError)
        qWarning() << "QJsonDocument:" << error.errorString() << "at" << error.offset;
    DecodedFile d;
    d.keys = o.keys();  // sorted by QJsonObject
    d.format = o["format"].toString();
    for (const char* key : kIntegerKeys) {
        const QJsonValue v = o[key];
        d.integers[key] = v.isDouble() && v.toDouble() == std::trunc(v.toDouble()) ? v.toInteger() : -1;
    }
    for (const char* key : kScalarKeys)
        d.doubles[key] = {QtBits(o[key])};
    for (const char* key : kArrayKeys) {
        auto& bits = d.doubles[key];
        for (const QJsonValue& v : o[key].toArray())
            bits.push_back(QtBits(v));
    }
    return d;
}

// Python reads the file and prints every double as the hex digits of its
// bits, so that no second conversion to text stands between the two.
const char* const kPythonReader = R"(
import json, struct, sys
with open(sys.argv[1], encoding='utf-8') as f:
    d = json.load(f)
def bits(v):
    return None if v is None else format(struct.unpack('<Q', struct.pack('<d', float(v)))[0], '016x')
out = {'keys': list(d), 'format': d['format']}
for k in ('version', 'tipo', 'punti', 'armoniche'):
    out[k] = d[k] if type(d[k]) is int else -1
for k in ('passo', 'ampiezza', 'frequenza', 'durata', 'picco'):
    out[k] = [bits(d[k])]
for k in ('x', 'y', 'armAmpiezze', 'armFasi'):
    out[k] = [bits(v) for v in d[k]]
print(json.dumps(out))
)";

// A NaN pattern: never expected, since non-finite values are written null.
constexpr quint64 kUnreadableBits = ~quint64(0);

std::optional<quint64> HexBits(const QJsonValue& value)
{
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const quint64 bits = value.toString().toULongLong(&ok, 16);
    return ok ? bits : kUnreadableBits;
}

DecodedFile FromPythonReport(const QByteArray& report)
{
    const QJsonObject o = QJsonDocument::fromJson(report).object();
    DecodedFile d;
    for (const QJsonValue& key : o["keys"].toArray())
        d.keys << key.toString();
    d.format = o["format"].toString();
    for (const char* key : kIntegerKeys)
        d.integers[key] = o[key].toInteger(-1);
    for (const char* key : kScalarKeys)
        d.doubles[key] = {HexBits(o[key].toArray().at(0))};
    for (const char* key : kArrayKeys) {
        auto& bits = d.doubles[key];
        for (const QJsonValue& v : o[key].toArray())
            bits.push_back(HexBits(v));
    }
    return d;
}

QString Describe(const std::optional<quint64>& bits)
{
    return bits ? QString::number(*bits, 16).rightJustified(16, u'0') : QStringLiteral("null");
}

// Compares field by field and sample by sample; a mismatch names its place.
void CompareDecoded(const DecodedFile& actual, const DecodedFile& expected)
{
    QCOMPARE(actual.keys, expected.keys);
    QCOMPARE(actual.format, expected.format);
    QCOMPARE(actual.integers, expected.integers);
    for (const auto& [key, bits] : expected.doubles) {
        const auto found = actual.doubles.find(key);
        QVERIFY2(found != actual.doubles.end(), qPrintable(key));
        QCOMPARE(found->second.size(), bits.size());
        for (std::size_t i = 0; i < bits.size(); ++i) {
            if (found->second[i] != bits[i]) {
                QFAIL(qPrintable(QStringLiteral("%1[%2]: read %3, written %4")
                                     .arg(key)
                                     .arg(i)
                                     .arg(Describe(found->second[i]), Describe(bits[i]))));
            }
        }
    }
}

// Signals for the file tests. The engine's is the pulse train of a run cut
// to 3000 samples, with its harmonics and hard doubles put among its values.
enum class FixtureSignal { Engine, NonFinite, Empty };

CSignal MakeSignal(FixtureSignal kind)
{
    CSignal s;
    s.Reset(0);
    if (kind == FixtureSignal::Empty)
        return s;

    auto window = std::make_unique<CQuendraDlg>();
    window->InitModal();
    Modulate(*window, QStringLiteral("1011001110001111").repeated(8), 0.1);
    s = window->Modulating();
    s.DoSpettro(9);

    using limits = std::numeric_limits<double>;
    const double hard[] = {
        -0.0, limits::denorm_min(), limits::max(), -limits::min(),
        0.1, 1.0 / 3.0, 9007199254740994.0, 123456789012345680.0, 1e21, 1.8446744073709552e19, -1.5e-7,
        2.2250738585072009e-308,
    };
    for (std::size_t i = 0; i < std::size(hard); ++i)
        s.m_pY[i + 1] = hard[i];
    s.m_pArmFasi[0] = -0.0;
    s.m_dPicco = 1.0 / 3.0;
    if (kind == FixtureSignal::NonFinite) {
        s.m_pY[2] = std::nan("");
        s.m_pX[3] = std::numeric_limits<double>::infinity();
        s.m_pArmFasi[1] = -std::numeric_limits<double>::infinity();
        s.m_dPicco = std::nan("");
    }
    return s;
}

// What QJsonDocument reads back from the file of `s`: the keys sorted, and
// every zero unsigned, since it reads "-0.0" as the integer 0 (Qt 6.4) and
// cannot see the sign of a zero (fileReadBackByPython checks it).
DecodedFile ExpectedAsQtReadsIt(const CSignal& s)
{
    DecodedFile expected = Expected(s);
    expected.keys.sort();
    for (auto& [key, values] : expected.doubles) {
        for (std::optional<quint64>& bits : values) {
            if (bits == std::bit_cast<quint64>(-0.0))
                bits = 0;
        }
    }
    return expected;
}

// A PSK run (as an accepted parameter dialog leaves it) whose two signals
// differ in every field of the file but the time axis, the count and the
// harmonics: levels 0 and 1 against sines of +-`amplitude`, amplitude and
// peak 1 against `amplitude`, the bit rate against the carrier's 1500 Hz,
// kind 2 against 0.
void ModulatePsk(CQuendraDlg& window, const QString& sequence, double amplitude)
{
    SetDefaultRecord(window.Params(), SCHEME_PSK);
    window.Params().sequence = sequence;
    window.Params().carrierAmplitude = amplitude;
    window.ModulatePhase();
    MarkRunAccepted(window);
}

// The fields in which `a` and `b` differ, by their names in the file.
QStringList DifferingFields(const CSignal& a, const CSignal& b)
{
    const DecodedFile da = Expected(a);
    const DecodedFile db = Expected(b);
    QStringList fields;
    for (const auto& [key, value] : da.integers)
        if (db.integers.at(key) != value)
            fields << key;
    for (const auto& [key, values] : da.doubles)
        if (db.doubles.at(key) != values)
            fields << key;
    fields.sort();
    return fields;
}

// Writes `signal` through the save procedure; returns the file's path.
QString WriteSignalFile(const CSignal& signal, const QTemporaryDir& dir)
{
    QString path = dir.filePath(QStringLiteral("letto.sig"));
    const bool saved = SaveSignal(path, [&signal](CArchive& ar) { signal.Serialize(ar); }, nullptr);
    return saved ? path : QString();
}

}  // namespace

Q_DECLARE_METATYPE(FixtureSignal)
Q_DECLARE_METATYPE(SavedSignal)

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }

    void updateRulesThroughALife();
    void saveDialogOffersTheName();
    void writesTheSignalAsked_data();
    void writesTheSignalAsked();
    void appendsTheExtension_data();
    void appendsTheExtension();
    void asksBeforeReplacingAnAppendedName_data();
    void asksBeforeReplacingAnAppendedName();
    void titleForms_data();
    void titleForms();
    void titleListsBothSavedNames();
    void folderThatCannotBeWritten();
    void writeErrorLeavesTheOldFile();
    void savedHarmonicsAreThoseOfTheSavedSamples();
    void closingQuestions_data();
    void closingQuestions();
    void fileReadBackByQt_data();
    void fileReadBackByQt();
    void fileReadBackByPython_data() { fileReadBackByQt_data(); }
    void fileReadBackByPython();
};

void TestFiles::updateRulesThroughALife()
{
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = OpenWindow();
    const unsigned commands[] = {ID_SAVE_MODULATING, ID_SAVE_MODULATED, ID_SAVE_AS_MODULATING, ID_SAVE_AS_MODULATED};
    auto states = [&] {
        QList<bool> enabled;
        for (unsigned id : commands)
            enabled << Enabled(*window, id);
        return enabled;
    };

    QCOMPARE(states(), (QList<bool>{false, false, false, false}));

    // A modulation gives both signals samples and sets both flags.
    Modulate(*window);
    QCOMPARE(states(), (QList<bool>{true, true, true, true}));

    // Flags set without samples (not reachable by the commands) still leave
    // Save disabled: there is nothing to save.
    {
        auto empty = OpenWindow();
        empty->SetModulatingDirty(true);
        empty->UpdateAllCommandUI();
        QVERIFY(!Enabled(*empty, ID_SAVE_MODULATING));
    }

    host.fileAnswers = {dir.filePath(QStringLiteral("prova"))};
    window->ExecuteCommand(ID_SAVE_MODULATING);
    QVERIFY(!window->IsModulatingDirty());
    QCOMPARE(states(), (QList<bool>{false, true, true, true}));

    host.fileAnswers = {dir.filePath(QStringLiteral("modulato"))};
    window->ExecuteCommand(ID_SAVE_AS_MODULATED);
    QCOMPARE(states(), (QList<bool>{false, false, true, true}));

    // The next modulation makes both signals unsaved again.
    Modulate(*window);
    QCOMPARE(states(), (QList<bool>{true, true, true, true}));
    QVERIFY(host.unexpected.isEmpty());
}

void TestFiles::saveDialogOffersTheName()
{
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = OpenWindow();
    Modulate(*window);

    // The first Save asks, with "SenzaNome" and the two file types.
    host.fileAnswers = {std::nullopt};
    window->ExecuteCommand(ID_SAVE_MODULATED);
    QCOMPARE(host.fileInitialNames, QStringList{QStringLiteral("SenzaNome")});
    QCOMPARE(host.fileFilters.at(0),
             (QStringList{QStringLiteral("Signal files (*.sig)"), QStringLiteral("Tutti i file (*)")}));
    // A cancelled dialog changes nothing.
    QVERIFY(window->IsModulatedDirty());
    QVERIFY(window->ModulatedFile().isEmpty());
    QCOMPARE(window->windowTitle(), QStringLiteral(" Quendra"));

    // An empty name from the dialog is a cancel too.
    host.fileAnswers = {QString()};
    window->ExecuteCommand(ID_SAVE_MODULATED);
    QVERIFY(window->IsModulatedDirty());
    QVERIFY(window->ModulatedFile().isEmpty());

    // Once named, Save As offers the full name and Save no longer asks.
    const QString path = dir.filePath(QStringLiteral("modulato.sig"));
    host.fileAnswers = {path};
    window->ExecuteCommand(ID_SAVE_MODULATED);
    host.fileAnswers = {std::nullopt};
    window->ExecuteCommand(ID_SAVE_AS_MODULATED);
    window->SetModulatedDirty(true);
    window->ExecuteCommand(ID_SAVE_MODULATED);
    QCOMPARE(host.fileInitialNames, (QStringList{"SenzaNome", "SenzaNome", "SenzaNome", path}));
    QVERIFY(!window->IsModulatedDirty());
    QVERIFY(host.messages.empty());
    QVERIFY(host.unexpected.isEmpty());
}

void TestFiles::writesTheSignalAsked_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<bool>("modulated");  // else the modulating signal
    QTest::addColumn<int>("dialogs");     // save dialogs over the two saves

    QTest::newRow("Salva, segnale modulante") << unsigned(ID_SAVE_MODULATING) << false << 1;
    QTest::newRow("Salva, segnale modulato") << unsigned(ID_SAVE_MODULATED) << true << 1;
    QTest::newRow("Salva con Nome, segnale modulante") << unsigned(ID_SAVE_AS_MODULATING) << false << 2;
    QTest::newRow("Salva con Nome, segnale modulato") << unsigned(ID_SAVE_AS_MODULATED) << true << 2;
}

// Each command writes its own signal, on the first save of a name (through
// the dialog) and again onto that name after the next run, when Save no
// longer asks: the file read back holds that signal's fields and samples.
void TestFiles::writesTheSignalAsked()
{
    QFETCH(unsigned, command);
    QFETCH(bool, modulated);
    QFETCH(int, dialogs);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("segnale.sig"));
    ScriptedDialogHost host;
    auto window = OpenWindow();
    const CSignal& asked = modulated ? window->Modulated() : window->Modulating();
    const CSignal& other = modulated ? window->Modulating() : window->Modulated();
    const QStringList allButAxis = {"ampiezza", "frequenza", "picco", "tipo", "y"};

    const std::pair<QString, double> runs[] = {{"10110010", 2.5}, {"0110", 0.75}};
    for (const auto& [sequence, amplitude] : runs) {
        ModulatePsk(*window, sequence, amplitude);
        // The other signal written in its place could not pass for it.
        QCOMPARE(DifferingFields(asked, other), allButAxis);
        if (host.fileInitialNames.size() < dialogs)
            host.fileAnswers = {path};
        window->ExecuteCommand(command);
        // The window's saves carry the record of the run besides the signal.
        DecodedFile expected = ExpectedAsQtReadsIt(asked);
        expected.keys << QStringLiteral("parametri");
        expected.keys.sort();
        CompareDecoded(ReadWithQt(ReadAll(path)), expected);
        if (QTest::currentTestFailed())
            return;
        const QJsonObject record = ReadJsonObject(path).value(QStringLiteral("parametri")).toObject();
        QCOMPARE(record.value(QStringLiteral("sequenza")).toString(), sequence);
        QCOMPARE(record.value(QStringLiteral("ampiezza")).toDouble(), amplitude);
        QCOMPARE(record.value(QStringLiteral("schema")).toString(), QStringLiteral("PSK"));
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("segnale.sig")});
    }
    QCOMPARE(host.fileInitialNames.size(), dialogs);
    QCOMPARE(window->windowTitle(), QStringLiteral("[segnale] - Quendra"));
    QVERIFY(host.messages.empty());
    QVERIFY(host.unexpected.isEmpty());
}

void TestFiles::appendsTheExtension_data()
{
    QTest::addColumn<QString>("folder");  // created first, inside the temporary folder
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("title");

    QTest::newRow("bare name") << "" << "prova" << "prova.sig" << "[prova] - Quendra";
    QTest::newRow("already .sig") << "" << "prova.sig" << "prova.sig" << "[prova] - Quendra";
    QTest::newRow("upper case is another extension") << "" << "prova.SIG" << "prova.SIG.sig" << "[prova.SIG] - Quendra";
    QTest::newRow("folder named x.sig") << "x.sig" << "x.sig/f" << "x.sig/f" << "[f] - Quendra";
    QTest::newRow(".sig inside a longer extension") << "" << "a.sigma" << "a.sigma" << "[a] - Quendra";
    QTest::newRow("two dots") << "" << "a.b" << "a.b.sig" << "[a.b] - Quendra";
}

void TestFiles::appendsTheExtension()
{
    QFETCH(QString, folder);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, title);

    QTemporaryDir dir;
    if (!folder.isEmpty())
        QVERIFY(QDir(dir.path()).mkpath(folder));
    ScriptedDialogHost host;
    auto window = OpenWindow();
    Modulate(*window);

    host.fileAnswers = {dir.filePath(typed)};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);
    QCOMPARE(window->ModulatingFile(), dir.filePath(stored));
    QVERIFY(QFileInfo(dir.filePath(stored)).isFile());
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(host.messages.empty());
    QVERIFY(host.unexpected.isEmpty());
}

void TestFiles::asksBeforeReplacingAnAppendedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");  // 0: no question expected
    QTest::addColumn<bool>("replaced");

    QTest::newRow("appended name exists, Yes replaces it") << "prova" << IDYES << true;
    QTest::newRow("appended name exists, No keeps it") << "prova" << IDNO << false;
    QTest::newRow("name chosen in the dialog is not asked again") << "prova.sig" << 0 << true;
}

void TestFiles::asksBeforeReplacingAnAppendedName()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, replaced);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("prova.sig"));
    const QByteArray old = "il file di prima\n";
    QVERIFY(WriteAll(target, old));

    ScriptedDialogHost host;
    auto window = OpenWindow();
    Modulate(*window);
    if (answer)
        host.messageAnswers = {answer};
    host.fileAnswers = {dir.filePath(typed)};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);

    if (answer) {
        QCOMPARE(host.messages.size(), std::size_t(1));
        QCOMPARE(host.messages[0].text, ResourceText(IDS_OVERWRITE_APPENDED).arg(QDir::toNativeSeparators(target)));
        QCOMPARE(host.messages[0].type, MB_YESNO | MB_ICONQUESTION);
    } else {
        QVERIFY(host.messages.empty());
    }
    QCOMPARE(ReadAll(target) != old, replaced);
    QCOMPARE(window->IsModulatingDirty(), !replaced);
    // No is a cancel: the name is not kept, so a later Save asks again
    // instead of replacing the file silently.
    QCOMPARE(window->ModulatingFile(), replaced ? target : QString());
    QCOMPARE(window->windowTitle(), replaced ? QStringLiteral("[prova] - Quendra") : QStringLiteral(" Quendra"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("prova.sig")});
    QVERIFY(host.unexpected.isEmpty());
}

void TestFiles::titleForms_data()
{
    QTest::addColumn<QString>("modulating");
    QTest::addColumn<QString>("modulated");
    QTest::addColumn<SavedSignal>("saved");
    QTest::addColumn<QString>("title");

    const SavedSignal m = SavedSignal::Modulating;
    const SavedSignal d = SavedSignal::Modulated;
    QTest::newRow("modulating alone") << "/dati/prova.sig" << "" << m << "[prova] - Quendra";
    QTest::newRow("modulating, modulated named") << "/dati/prova.sig" << "/x/modulato.sig" << m
                                                 << "[prova] [modulato] - Quendra";
    QTest::newRow("modulated alone") << "" << "/dati/b.sig" << d << "[b] - Quendra";
    QTest::newRow("modulated, modulating named") << "/dati/a.sig" << "/dati/b.sig" << d << "[a] [b] - Quendra";
    QTest::newRow("extension from the last dot") << "/d.ir/a.b.sig" << "" << m << "[a.b] - Quendra";
    QTest::newRow("name without extension") << "/dati.sig/f" << "" << m << "[f] - Quendra";
    // A file named ".sig" has an empty name part: listed when saved, left
    // out as the other name.
    QTest::newRow("saved name part empty") << "/dati/.sig" << "" << m << "[] - Quendra";
    QTest::newRow("other name part empty") << "/dati/.sig" << "/dati/b.sig" << d << "[b] - Quendra";
}

void TestFiles::titleForms()
{
    QFETCH(QString, modulating);
    QFETCH(QString, modulated);
    QFETCH(SavedSignal, saved);
    QFETCH(QString, title);
    QCOMPARE(SavedSignalsTitle(modulating, modulated, saved, ResourceText(IDS_APP_TITLE)), title);
}

void TestFiles::titleListsBothSavedNames()
{
    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = OpenWindow();
    Modulate(*window);

    host.fileAnswers = {dir.filePath(QStringLiteral("b.sig"))};
    window->ExecuteCommand(ID_SAVE_AS_MODULATED);
    QCOMPARE(window->windowTitle(), QStringLiteral("[b] - Quendra"));

    host.fileAnswers = {dir.filePath(QStringLiteral("a.sig"))};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);
    QCOMPARE(window->windowTitle(), QStringLiteral("[a] [b] - Quendra"));
    QVERIFY(host.unexpected.isEmpty());
}

void TestFiles::folderThatCannotBeWritten()
{
    // A folder that does not exist fails to open for everyone, root included
    // (root writes into read-only folders).
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mancante/prova.sig"));
    ScriptedDialogHost host;
    auto window = OpenWindow();
    Modulate(*window);

    host.fileAnswers = {path};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);
    QCOMPARE(host.messages.size(), std::size_t(1));
    QCOMPARE(host.messages[0].text, ResourceText(IDS_SAVE_FAILED));
    QCOMPARE(host.messages[0].type, MB_OK | MB_ICONSTOP);
    QCOMPARE(window->windowTitle(), QStringLiteral(" Quendra"));
    QVERIFY(window->IsModulatingDirty());
    QCOMPARE(window->ModulatingFile(), path);
    QVERIFY(Enabled(*window, ID_SAVE_MODULATING));

    // The next Save tries the same name without asking: first still failing,
    // then, once the folder exists, writing it.
    window->ExecuteCommand(ID_SAVE_MODULATING);
    QCOMPARE(host.MessagesWithText(ResourceText(IDS_SAVE_FAILED)), 2);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("mancante")));
    window->ExecuteCommand(ID_SAVE_MODULATING);
    QCOMPARE(host.fileInitialNames.size(), 1);
    QCOMPARE(host.messages.size(), std::size_t(2));
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(!window->IsModulatingDirty());
    QCOMPARE(window->windowTitle(), QStringLiteral("[prova] - Quendra"));
    QVERIFY(host.unexpected.isEmpty());
}

void TestFiles::writeErrorLeavesTheOldFile()
{
#if !QUENDRA_CHILD_FAULTS
    QSKIP("no file-size limit for a child process on this system");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prova.sig"));
    const QByteArray old = "{\"il file\": \"di prima\"}\n";
    QVERIFY(WriteAll(path, old));

    auto child = StartSelf({QString::fromLatin1(kChildOption), path}, FileSizeLimit(kChildFileSizeLimit));
    const ChildOutcome outcome = FinishChild(*child);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, 0);
    const QJsonObject& report = outcome.report;
    QVERIFY2(!report.isEmpty(), outcome.errors.constData());

    // The save: the platform's report of the write error, nothing else.
    const QJsonObject afterSave = report["afterSave"].toObject();
    const QJsonArray saveMessages = afterSave["messages"].toArray();
    QCOMPARE(saveMessages.size(), 1);
    const QString writeError = saveMessages[0].toString();
    QVERIFY2(writeError.startsWith(QStringLiteral("Errore durante la scrittura del file")), qPrintable(writeError));
    QCOMPARE(afterSave["title"].toString(), QStringLiteral(" Quendra"));
    QCOMPARE(afterSave["dirty"].toBool(), true);
    QCOMPARE(afterSave["file"].toString(), path);
    QCOMPARE(afterSave["unexpected"].toArray().size(), 0);

    // Closing with Yes tries the same name, fails the same way, and keeps
    // the window open without asking about the modulated signal.
    const QJsonObject afterClosing = report["afterClosing"].toObject();
    QCOMPARE(afterClosing["messages"].toArray(),
             (QJsonArray{ResourceText(IDS_QUERY_SAVE_MODULATING), writeError}));
    QCOMPARE(afterClosing["open"].toBool(), true);
    QCOMPARE(afterClosing["dirty"].toBool(), true);
    QCOMPARE(afterClosing["title"].toString(), QStringLiteral(" Quendra"));

    // The old file is intact and nothing was left beside it.
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("prova.sig")});
#endif
}

// A new run rewrites the samples, so a file saved before the next spectrum
// has no harmonics, and one saved after it has those of its own samples.
void TestFiles::savedHarmonicsAreThoseOfTheSavedSamples()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modulante.sig"));
    ScriptedDialogHost host;
    auto window = OpenWindow();
    const auto modulateWith = [&](const QString& sequence) {
        host.modalScripts.push_back([sequence](CDialog& d) {
            if (!sequence.isEmpty())
                d.GetDlgItemAs<QLineEdit>(IDC_SEQUENCE)->setText(sequence);
            d.ExecuteCommand(IDOK);
        });
        window->ExecuteCommand(ID_MOD_AMPLITUDE);
    };
    const auto spectrumOfModulating = [&] {
        host.modalScripts.push_back([](CDialog& d) { d.ExecuteCommand(IDOK); });
        window->ExecuteCommand(ID_SPECTRUM_MODULATING);
    };
    const auto savedFile = [&path] { return ReadJsonObject(path); };

    modulateWith(QString());
    spectrumOfModulating();
    QVERIFY(window->Modulating().m_nArmoniche > 0);
    modulateWith(QStringLiteral("11110000"));
    QCOMPARE(window->Params().sequence, QStringLiteral("11110000"));
    host.fileAnswers = {path};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);
    QJsonObject file = savedFile();
    QCOMPARE(file["armoniche"].toInt(-1), 0);
    QVERIFY(file["armAmpiezze"].toArray().isEmpty());
    QVERIFY(file["armFasi"].toArray().isEmpty());
    QCOMPARE(file["y"].toArray().size(), 751);

    spectrumOfModulating();
    window->ExecuteCommand(ID_SAVE_MODULATING);
    file = savedFile();
    const QJsonArray y = file["y"].toArray();
    const QJsonArray amplitudes = file["armAmpiezze"].toArray();
    QCOMPARE(file["armoniche"].toInt(-1), int(amplitudes.size()));
    QVERIFY(amplitudes.size() >= 4);
    // Harmonic k of the N = punti - 1 samples: |X_0| for k = 0 and 2 |X_k|
    // above, X_k = (1/N) sum_j y_j exp(-2 pi i k j / N).
    const qsizetype n = y.size() - 1;
    for (qsizetype k = 0; k < amplitudes.size(); ++k) {
        long double re = 0.0L;
        long double im = 0.0L;
        for (qsizetype j = 0; j < n; ++j) {
            const long double angle = -2.0L * std::numbers::pi_v<long double> * k * j / n;
            re += y[j].toDouble() * std::cos(angle);
            im += y[j].toDouble() * std::sin(angle);
        }
        const double amplitude = double((k == 0 ? 1.0L : 2.0L) * std::hypot(re, im) / n);
        QVERIFY2(std::abs(amplitudes[k].toDouble() - amplitude) <= 1e-12,
                 qPrintable(QStringLiteral("harmonic %1: %2 in the file, %3 from its samples")
                                .arg(k)
                                .arg(amplitudes[k].toDouble(), 0, 'g', 17)
                                .arg(amplitude, 0, 'g', 17)));
    }
    // 11110000: a square wave of one period, whose first harmonic is 4 / (2 pi).
    QVERIFY(std::abs(amplitudes[1].toDouble() - 2.0 / std::numbers::pi) < 1e-2);
    QVERIFY(host.unexpected.isEmpty());
}

void TestFiles::closingQuestions_data()
{
    QTest::addColumn<bool>("modulatingDirty");
    QTest::addColumn<bool>("modulatedDirty");
    QTest::addColumn<QString>("how");           // "ok", "cancel" or "close box"
    QTest::addColumn<QList<int>>("answers");    // to the questions, in order
    QTest::addColumn<QStringList>("names");     // to the save dialogs; "" cancels
    QTest::addColumn<QList<int>>("asked");      // string ids of the questions
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("written");

    const int vm = int(IDS_QUERY_SAVE_MODULATING);
    const int vmto = int(IDS_QUERY_SAVE_MODULATED);
    QTest::newRow("No twice closes, writes nothing")
        << true << true << "ok" << QList<int>{IDNO, IDNO} << QStringList{} << QList<int>{vm, vmto} << true
        << QStringList{};
    QTest::newRow("Yes then a cancelled dialog stays open")
        << true << true << "cancel" << QList<int>{IDYES} << QStringList{""} << QList<int>{vm} << false
        << QStringList{};
    QTest::newRow("Cancel stays open")
        << true << true << "close box" << QList<int>{IDCANCEL} << QStringList{} << QList<int>{vm} << false
        << QStringList{};
    QTest::newRow("only the modulated signal unsaved")
        << false << true << "cancel" << QList<int>{IDNO} << QStringList{} << QList<int>{vmto} << true
        << QStringList{};
    QTest::newRow("No, then Cancel on the second")
        << true << true << "ok" << QList<int>{IDNO, IDCANCEL} << QStringList{} << QList<int>{vm, vmto} << false
        << QStringList{};
    QTest::newRow("Yes twice saves both and closes")
        << true << true << "close box" << QList<int>{IDYES, IDYES} << QStringList{"a", "b"}
        << QList<int>{vm, vmto} << true << QStringList{"a.sig", "b.sig"};
    QTest::newRow("nothing unsaved closes at once")
        << false << false << "ok" << QList<int>{} << QStringList{} << QList<int>{} << true << QStringList{};
}

void TestFiles::closingQuestions()
{
    QFETCH(bool, modulatingDirty);
    QFETCH(bool, modulatedDirty);
    QFETCH(QString, how);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, asked);
    QFETCH(bool, closes);
    QFETCH(QStringList, written);

    QTemporaryDir dir;
    ScriptedDialogHost host;
    auto window = OpenWindow();
    Modulate(*window);
    window->SetModulatingDirty(modulatingDirty);
    window->SetModulatedDirty(modulatedDirty);
    host.messageAnswers.assign(answers.begin(), answers.end());
    for (const QString& name : names)
        host.fileAnswers.push_back(name.isEmpty() ? std::nullopt : std::optional<QString>(dir.filePath(name)));

    int expectedResult = IDCANCEL;
    if (how == QLatin1String("ok")) {
        window->ExecuteCommand(IDOK);
        expectedResult = IDOK;
    } else if (how == QLatin1String("cancel")) {
        window->ExecuteCommand(IDCANCEL);
    } else {
        window->close();
    }

    QStringList expectedTexts;
    for (int id : asked)
        expectedTexts << ResourceText(unsigned(id));
    QCOMPARE(MessageTexts(host), expectedTexts);
    for (const ScriptedDialogHost::Message& m : host.messages)
        QCOMPARE(m.type, MB_YESNOCANCEL | MB_ICONQUESTION);
    QCOMPARE(!window->isVisible(), closes);
    if (closes) {
        QCOMPARE(window->result(), expectedResult);
    } else {
        // Nothing was saved: both flags are as they were.
        QCOMPARE(window->IsModulatingDirty(), modulatingDirty);
        QCOMPARE(window->IsModulatedDirty(), modulatedDirty);
    }
    QCOMPARE(Entries(dir.path()), written);
    QVERIFY(host.unexpected.isEmpty());
}

void TestFiles::fileReadBackByQt_data()
{
    QTest::addColumn<FixtureSignal>("kind");
    QTest::newRow("engine signal with hard doubles") << FixtureSignal::Engine;
    QTest::newRow("non-finite values as null") << FixtureSignal::NonFinite;
    QTest::newRow("no samples, no harmonics") << FixtureSignal::Empty;
}

void TestFiles::fileReadBackByQt()
{
    QFETCH(FixtureSignal, kind);
    const CSignal signal = MakeSignal(kind);
    QTemporaryDir dir;
    const QString path = WriteSignalFile(signal, dir);
    QVERIFY(!path.isEmpty());

    CompareDecoded(ReadWithQt(ReadAll(path)), ExpectedAsQtReadsIt(signal));
    if (kind == FixtureSignal::Engine) {
        QCOMPARE(signal.m_nPunti, 3000u);
        QCOMPARE(signal.m_nArmoniche, 9u);
    }
}

void TestFiles::fileReadBackByPython()
{
    QFETCH(FixtureSignal, kind);
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");

    const CSignal signal = MakeSignal(kind);
    QTemporaryDir dir;
    const QString path = WriteSignalFile(signal, dir);
    QVERIFY(!path.isEmpty());

    QProcess reader;
    reader.start(python, {QStringLiteral("-c"), QString::fromLatin1(kPythonReader), path});
    QVERIFY(reader.waitForFinished(60000));
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    CompareDecoded(FromPythonReport(reader.readAllStandardOutput()), Expected(signal));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kChildOption) == 0)
        return SaveUnderFileSizeLimit(QString::fromLocal8Bit(argv[2]));
    TestFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_files.moc"
