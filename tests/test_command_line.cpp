// The command line: the parser's decisions, then the built program itself
// answering --help, --version and a wrong option on a terminal, in the
// language given with --lang or remembered.

#include "app/CommandLine.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using Action = CommandLine::Action;
using Fault = CommandLine::Fault;

namespace {

// What one run of the program left behind. The defaults read as a failed run; Run overwrites them
// all, so a test should look at finished first, because status and code mean something only for a
// process that ended by itself.
struct Answer {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// The program runs where no display can be reached: the platform named does
// not exist and no display variable is set, so a QApplication built before
// the command line is answered aborts the run instead of letting it pass.
// Its settings are read from `configHome` (by default an empty folder), never
// from the user's own.
Answer Run(const QStringList& arguments, const QString& outputFile = {}, const QString& configHome = {})
{
    // Made on the first call and shared by the later ones. Being static, the folder outlives each
    // child process that reads from it and is removed when the test program exits.
    static const QTemporaryDir emptyConfig;
    QProcess process;
    // Start from a copy of the real environment, so that variables the program may need to load,
    // such as library paths, still reach it; only the four below are changed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.isEmpty() ? emptyConfig.path() : configHome);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nessuna"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    // Once redirected to a file, standard output can no longer be read from the process, so out
    // stays empty for such a run.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // The arguments go to the program as a list, with no shell between, so each arrives exactly as
    // the test row spells it.
    process.start(QStringLiteral(QUENDRA_EXECUTABLE), arguments);

    Answer answer;
    // False both on a timeout and when the program could not be started.
    answer.finished = process.waitForFinished(20000);
    // Kill and wait again, so the child is gone before process is destroyed. finished stays false,
    // which is how the caller learns of it.
    if (!answer.finished) {
        process.kill();
        process.waitForFinished();
    }
    answer.status = process.exitStatus();
    answer.code = process.exitCode();
    // The messages hold characters outside ASCII, such as « » and ©, so the bytes must be decoded
    // as UTF-8 to match the expected literals.
    answer.out = QString::fromUtf8(process.readAllStandardOutput());
    answer.err = QString::fromUtf8(process.readAllStandardError());
    return answer;
}

}  // namespace

// parse and programNameIsTheNameStartedBy call the parser inside this process; the other tests
// start the built executable through Run. Qt Test pairs each _data slot with the test of the same
// name and calls that test once per row.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void programNameIsTheNameStartedBy();
    void programAnswers_data();
    void programAnswers();
    void helpThatCannotBeWrittenFails();
    void rememberedLanguageAnswers();
};

void TestCommandLine::parse_data()
{
    // The lambda below streams its values in the order of these columns, and parse() fetches them
    // by these names; a change here must be made in all three places.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("offending");
    QTest::addColumn<QString>("language");  // given with --lang, empty for none

    // The default values describe a command line that is accepted without --lang, so such rows can
    // stop at the action.
    const auto row = [](const char* name, const QStringList& arguments, Action action, Fault fault = Fault::None,
                        const QString& offending = {}, const QString& language = {}) {
        QTest::newRow(name) << arguments << action << fault << offending << language;
    };
    row("nothing", {}, Action::Run);
    row("--help", {"--help"}, Action::ShowHelp);
    row("-h", {"-h"}, Action::ShowHelp);
    // A long option is accepted with a single dash too, so -help is not read as a run of short
    // options.
    row("-help", {"-help"}, Action::ShowHelp);
    row("--version", {"--version"}, Action::ShowVersion);
    row("-v", {"-v"}, Action::ShowVersion);

    // Qt's own options pass, with their values, in either dash form.
    row("-platform NAME", {"-platform", "offscreen"}, Action::Run);
    row("--platform NAME", {"--platform", "offscreen"}, Action::Run);
    row("-style=NAME", {"-style=Fusion"}, Action::Run);
    row("-reverse", {"-reverse"}, Action::Run);
    // Fusion is consumed as the value of -style; reading then goes on and finds --version.
    row("Qt option, then --version", {"-style", "Fusion", "--version"}, Action::ShowVersion);
    // Qt takes the next argument as the value, whatever it looks like.
    row("--help as a Qt option's value", {"-platform", "--help"}, Action::Run);
    // With nothing after it, the end-of-options mark changes nothing. Arguments that follow it are
    // no longer options, as the row for "--", "--help" shows.
    row("-- alone", {"--"}, Action::Run);

    // The first argument that decides ends the reading.
    row("--help before a wrong option", {"--help", "--bogus"}, Action::ShowHelp);
    // The same two arguments as in the row above but swapped: now the fault comes first and --help
    // is not reached.
    row("wrong option before --help", {"--bogus", "--help"}, Action::Refuse, Fault::UnknownOption, "--bogus");
    row("--version before --help", {"-v", "-h"}, Action::ShowVersion);

    row("unknown long", {"--bogus"}, Action::Refuse, Fault::UnknownOption, "--bogus");
    row("unknown short", {"-x"}, Action::Refuse, Fault::UnknownOption, "-x");
    // The offending text is the whole argument as typed, value included, not just the option's
    // name.
    row("unknown with a value", {"--bogus=3"}, Action::Refuse, Fault::UnknownOption, "--bogus=3");
    row("three dashes", {"---help"}, Action::Refuse, Fault::UnknownOption, "---help");
    row("short options run together", {"-hv"}, Action::Refuse, Fault::UnknownOption, "-hv");
    // -reverse takes no value, so -platform is read as an option of its own; being last, it has
    // nothing to take as its value.
    row("Qt option without its value", {"-reverse", "-platform"}, Action::Refuse, Fault::MissingValue, "-platform");
    // A known option given a value it does not take is a fault of its own, distinct from an
    // unknown option.
    row("--version=2", {"--version=2"}, Action::Refuse, Fault::ValueNotAllowed, "--version=2");
    row("Qt flag with a value", {"-reverse=1"}, Action::Refuse, Fault::ValueNotAllowed, "-reverse=1");
    row("a file", {"segnale.sig"}, Action::Refuse, Fault::UnexpectedArgument, "segnale.sig");
    // A dash with no name after it counts as a plain argument, not as an option.
    row("a lone dash", {"-"}, Action::Refuse, Fault::UnexpectedArgument, "-");
    row("an option after --", {"--", "--help"}, Action::Refuse, Fault::UnexpectedArgument, "--help");

    // The language, in either form, wherever it stands before a refusal.
    row("--lang en", {"--lang", "en"}, Action::Run, Fault::None, {}, "en");
    row("-lang=it", {"-lang=it"}, Action::Run, Fault::None, {}, "it");
    // --help has already settled the action, yet the arguments after it are still searched for a
    // language.
    row("--help, then --lang", {"--help", "--lang", "en"}, Action::ShowHelp, Fault::None, {}, "en");
    row("--lang, then --version", {"--lang=en", "--version"}, Action::ShowVersion, Fault::None, {}, "en");
    // That search ends at the wrong option: the action stays ShowHelp with no fault, and the later
    // "en" is not picked up.
    row("--help, a wrong option, --lang", {"--help", "--bogus", "--lang", "en"}, Action::ShowHelp);
    row("--lang without a language", {"--lang"}, Action::Refuse, Fault::MissingValue, "--lang");
    // Here the offending text is the value, whereas a missing value is reported with the option's
    // name.
    row("--lang fr", {"--lang", "fr"}, Action::Refuse, Fault::UnknownLanguage, "fr");
    // Language codes are matched with their case: "en" is accepted, "EN" is not.
    row("--lang=EN", {"--lang=EN"}, Action::Refuse, Fault::UnknownLanguage, "EN");
    // After --help an unknown language is no fault either; the language is left unset.
    row("--help, then --lang fr", {"--help", "--lang", "fr"}, Action::ShowHelp);
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(Fault, fault);
    QFETCH(QString, offending);
    QFETCH(QString, language);

    // The parser expects the program's path as its first element, as in argv, so one is put before
    // the arguments of the row.
    const CommandLine command = ParseCommandLine(QStringList{QStringLiteral("/usr/bin/quendra")} + arguments);
    QCOMPARE(command.action, action);
    QCOMPARE(command.fault, fault);
    QCOMPARE(command.offending, offending);
    // An unset language becomes an empty string, the value the rows without --lang carry.
    QCOMPARE(command.language ? LanguageCode(*command.language) : QString(), language);
}

void TestCommandLine::programNameIsTheNameStartedBy()
{
    // The folder is dropped from the path, and the remaining name appears in the refusal, in its
    // closing hint and in the usage line.
    const CommandLine command = ParseCommandLine({QStringLiteral("/usr/bin/quendra"), QStringLiteral("--bogus")});
    QCOMPARE(command.program, QStringLiteral("quendra"));
    QVERIFY(RefusalText(command).startsWith(QStringLiteral("quendra: opzione sconosciuta «--bogus»\n")));
    QVERIFY(RefusalText(command).endsWith(QStringLiteral("Usare «quendra --help» per ulteriori informazioni.\n")));
    QVERIFY(HelpText(command.program).startsWith(QStringLiteral("Uso: quendra [OPZIONE]...\n")));
}

void TestCommandLine::programAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("outStart");  // what standard output starts with
    // Errors are compared whole because they are short; of standard output only the beginning is
    // fixed, so the help text can grow without touching these rows.
    QTest::addColumn<QString>("err");       // standard error, whole

    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("Uso: Quendra [OPZIONE]...\n") << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QStringLiteral("Quendra " QUENDRA_VERSION "\n") << QString();
    QTest::newRow("Qt option, then -v") << QStringList{"-platform", "offscreen", "-v"} << 0
                                        << QStringLiteral("Quendra " QUENDRA_VERSION "\n") << QString();
    // A refusal exits with 2, writes to standard error only and leaves standard output empty.
    QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << QString()
                             << QStringLiteral("Quendra: opzione sconosciuta «--bogus»\n"
                                               "Usare «Quendra --help» per ulteriori informazioni.\n");
    QTest::newRow("a file") << QStringList{"segnale.sig"} << 2 << QString()
                            << QStringLiteral("Quendra: argomento inatteso «segnale.sig»\n"
                                              "Usare «Quendra --help» per ulteriori informazioni.\n");
    QTest::newRow("--lang en --help") << QStringList{"--lang", "en", "--help"} << 0
                                      << QStringLiteral("Usage: Quendra [OPTION]...\n") << QString();
    QTest::newRow("--help --lang=it") << QStringList{"--help", "--lang=it"} << 0
                                      << QStringLiteral("Uso: Quendra [OPZIONE]...\n") << QString();
    // --lang was read before the fault, so the refusal itself is in English, quotation marks
    // included.
    QTest::newRow("--lang en --bogus") << QStringList{"--lang", "en", "--bogus"} << 2 << QString()
                                       << QStringLiteral("Quendra: unknown option '--bogus'\n"
                                                         "Try 'Quendra --help' for more information.\n");
    // The refused language cannot be used for the message, which comes in Italian and lists the
    // accepted codes.
    QTest::newRow("--lang fr") << QStringList{"--lang", "fr"} << 2 << QString()
                               << QStringLiteral("Quendra: lingua sconosciuta «fr» (sono accettate: it, en)\n"
                                                 "Usare «Quendra --help» per ulteriori informazioni.\n");
}

void TestCommandLine::programAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, outStart);
    QFETCH(QString, err);

    const Answer answer = Run(arguments);
    QVERIFY2(answer.finished, "the program did not end within 20 s");
    // An abort, for instance from a platform plugin that cannot be loaded, shows up as CrashExit;
    // its error output is printed as the reason.
    QVERIFY2(answer.status == QProcess::NormalExit, qPrintable(answer.err));
    QCOMPARE(answer.code, code);
    QCOMPARE(answer.err, err);
    // Every string starts with an empty one, so startsWith would pass whatever was printed; a row
    // that expects no output needs the exact comparison.
    if (outStart.isEmpty())
        QCOMPARE(answer.out, QString());
    else
        QVERIFY2(answer.out.startsWith(outStart), qPrintable(answer.out));
}

void TestCommandLine::helpThatCannotBeWrittenFails()
{
    // On Linux /dev/full can be opened but each write to it fails as on a full disk. The program
    // must notice this and exit with 1, not with 0 or with the 2 of a refusal.
    const Answer answer = Run({QStringLiteral("--help")}, QStringLiteral("/dev/full"));
    QVERIFY(answer.finished);
    QCOMPARE(answer.status, QProcess::NormalExit);
    QCOMPARE(answer.code, 1);
    QCOMPARE(answer.err, QStringLiteral("Quendra: errore di scrittura sull'uscita standard\n"));
}

// A language chosen in an earlier run answers --version and --help, and a
// --lang given now wins over it.
void TestCommandLine::rememberedLanguageAnswers()
{
    const QTemporaryDir config;
    // QSettings on Unix keeps its native file at organisation/application.conf under
    // XDG_CONFIG_HOME, hence the folder and file of the same name.
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Quendra")));
    QFile settings(config.filePath(QStringLiteral("Quendra/Quendra.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[view]\nlanguage=en\n");
    // Closing flushes the text to disk, before the child process reads it.
    settings.close();

    const Answer version = Run({QStringLiteral("--version")}, {}, config.path());
    QCOMPARE(version.code, 0);
    // The first line is the same in either language, so the second one is needed to see that
    // English was used.
    QVERIFY2(version.out.startsWith(QStringLiteral("Quendra " QUENDRA_VERSION "\n© 2026 The Quendra developers\n")),
             qPrintable(version.out));
    QVERIFY2(Run({QStringLiteral("--help")}, {}, config.path()).out.startsWith(QStringLiteral("Usage: ")),
             "--help after English was chosen");
    QVERIFY2(Run({QStringLiteral("--help"), QStringLiteral("--lang=it")}, {}, config.path()).out.startsWith(
                 QStringLiteral("Uso: ")),
             "--lang it over the remembered English");
}

// The tests need only a QCoreApplication, so they run without a display themselves.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
