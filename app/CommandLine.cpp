/*
 * Turns the arguments into a CommandLine record, and the record into printed text and an exit
 * code. ParseCommandLine reads from left to right and stops at the first argument it refuses;
 * AnswerCommandLine then chooses among HelpText, VersionText and RefusalText and passes the text
 * to Print. The record is all that passes between the two halves. The texts are translated when
 * they are built, so a translation for the language found by the parser has to be installed
 * between the two calls.
 */
#include "app/CommandLine.h"

#include "res/Version.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The options Qt's application objects take from the command line
// (QGuiApplication, QApplication and the X11 platform), by name without
// dashes. Those of the first list take the next argument as their value.
const QStringList kQtValueOptions = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("style"),
    QStringLiteral("stylesheet"), QStringLiteral("qmljsdebugger"), QStringLiteral("display"),
    QStringLiteral("geometry"), QStringLiteral("title"), QStringLiteral("name"), QStringLiteral("visual"),
};
// These take no value, so "-reverse=1" is refused. A name found in neither list, and not one of
// the program's own options, is refused as unknown. Both lists are built during static
// initialisation, so ParseCommandLine must not be called from another file's static initialiser.
const QStringList kQtFlagOptions = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability"),
    QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync"),
};

// The name comes without its dashes, so "-help" and "--h" are accepted as well as the usual forms.
bool IsHelp(const QString& name) { return name == QLatin1String("h") || name == QLatin1String("help"); }
bool IsVersion(const QString& name) { return name == QLatin1String("v") || name == QLatin1String("version"); }

// Succeeds only when the whole text has left the stream's buffer. fwrite may do no more than fill
// that buffer, so a full disk can first show in fflush; without the flush the failure would be
// missed.
bool Print(const QString& text, std::FILE* stream)
{
    const QByteArray bytes = text.toLocal8Bit();
    const auto written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    return written == static_cast<std::size_t>(bytes.size()) && std::fflush(stream) == 0;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine command;
    // "/usr/bin/quendra" gives "quendra". An empty list has no first element to read, hence the
    // fixed name.
    command.program = arguments.isEmpty() ? QStringLiteral("quendra") : QFileInfo(arguments.first()).fileName();
    // Marks the record as refused and returns a copy of it, ready for the caller to return. After
    // "--help" the record goes back unchanged: "--help foo" still shows the help, with fault None.
    const auto refuse = [&command](CommandLine::Fault fault, const QString& argument) {
        if (command.action != CommandLine::Action::Run)
            return command;  // help or version has been asked for already
        command.action = CommandLine::Action::Refuse;
        command.fault = fault;
        command.offending = argument;
        return command;
    };

    // Starts at 1 because element 0 is the program's path. The index also moves inside the loop,
    // where an option takes the next argument as its value.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // The program takes no file or other operand, after "--" neither.
        if (argument == QLatin1String("--")) {
            // The refusal names the argument after "--", not the "--" itself.
            if (i + 1 < arguments.size())
                return refuse(CommandLine::Fault::UnexpectedArgument, arguments.at(i + 1));
            break;
        }
        // An empty argument and a lone "-" are too short to hold an option name and are refused as
        // operands.
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            return refuse(CommandLine::Fault::UnexpectedArgument, argument);

        // One dash or two, as Qt reads its own options; "name=value" too.
        const QString body = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // Without a "=" the index is -1, and left(-1) returns the whole string. So "--lang=en"
        // gives the name "lang" with a value, and "-style" gives "style" without one.
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        const QString name = body.left(equals);
        const bool hasValue = equals >= 0;

        if (IsHelp(name) || IsVersion(name) || kQtFlagOptions.contains(name)) {
            // Even "--help=" is refused: the "=" alone counts as a value, though nothing follows
            // it.
            if (hasValue)
                return refuse(CommandLine::Fault::ValueNotAllowed, argument);
            // The action changes only while it is still Run, so "-h -v" shows the help. Qt's own
            // flags pass through here without effect.
            if ((IsHelp(name) || IsVersion(name)) && command.action == CommandLine::Action::Run)
                command.action = IsHelp(name) ? CommandLine::Action::ShowHelp : CommandLine::Action::ShowVersion;
        } else if (name == QLatin1String("lang")) {
            if (!hasValue && i + 1 == arguments.size())
                return refuse(CommandLine::Fault::MissingValue, argument);
            // The separate form takes the next argument whatever it looks like: in "--lang --help"
            // the code is "--help". The check above guarantees that there is a next argument. A
            // later --lang replaces an earlier one.
            const QString code = hasValue ? body.mid(equals + 1) : arguments.at(++i);
            command.language = LanguageFromCode(code);
            if (!command.language)
                return refuse(CommandLine::Fault::UnknownLanguage, code);
        } else if (kQtValueOptions.contains(name)) {
            // The increment runs only when there is no "=value"; it steps over the value, which is
            // not examined here. For "-platform" as the last argument, the index reaches the size
            // and the option is refused. The reference `argument` was bound before the step, so it
            // still names the option.
            if (!hasValue && ++i == arguments.size())
                return refuse(CommandLine::Fault::MissingValue, argument);
        } else {
            return refuse(CommandLine::Fault::UnknownOption, argument);
        }
    }
    return command;
}

QString HelpText(const QString& program)
{
    // The whole text is one translation key. Any change to it, even to a space, needs the same
    // change in the translation sources, or the Italian text is shown.
    return QCoreApplication::translate("CommandLine",
                                       "Uso: %1 [OPZIONE]...\n"
                                       "Simulatore didattico di modulazioni digitali: ASK e OOK, FSK e CPFSK,\n"
                                       "PSK e DPSK, 4-QAM e 16-QAM, con lo spettro dei segnali.\n"
                                       "\n"
                                       "Opzioni:\n"
                                       "  -h, --help      mostra questo aiuto ed esce\n"
                                       "  -v, --version   mostra la versione ed esce\n"
                                       "      --lang LINGUA\n"
                                       "                  lingua dell'interfaccia, it (italiano) o en (inglese),\n"
                                       "                  ricordata per gli avvii successivi\n"
                                       "\n"
                                       "Accetta anche le opzioni comuni delle applicazioni Qt, per esempio\n"
                                       "-platform NOME e -style STILE.\n")
        .arg(program);
}

QString VersionText()
{
    return QCoreApplication::translate("CommandLine",
                                       "Quendra %1\n"
                                       "%2\n"
                                       "Licenza GPL 3 o successiva <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                       "Questo programma è software libero: lo si può modificare e ridistribuire.\n"
                                       "Non c'è alcuna garanzia, nei limiti consentiti dalla legge.\n")
        .arg(QString::fromUtf8(kProductVersion), QCoreApplication::translate("Version", kLegalCopyright));
}

QString RefusalText(const CommandLine& command)
{
    QString reason;
    switch (command.fault) {
    case CommandLine::Fault::UnknownOption:
        reason = QCoreApplication::translate("CommandLine", "%1: opzione sconosciuta «%2»\n");
        break;
    case CommandLine::Fault::MissingValue:
        reason = QCoreApplication::translate("CommandLine", "%1: l'opzione «%2» richiede un valore\n");
        break;
    case CommandLine::Fault::ValueNotAllowed:
        reason = QCoreApplication::translate("CommandLine", "%1: l'opzione «%2» non accetta valori\n");
        break;
    case CommandLine::Fault::UnexpectedArgument:
        reason = QCoreApplication::translate("CommandLine", "%1: argomento inatteso «%2»\n");
        break;
    case CommandLine::Fault::UnknownLanguage:
        reason = QCoreApplication::translate("CommandLine", "%1: lingua sconosciuta «%2» (sono accettate: it, en)\n");
        break;
    // Not reached for a refusal made by ParseCommandLine, which sets action and fault together.
    // Listing it instead of writing a default lets the compiler warn when a new fault has no text.
    case CommandLine::Fault::None:
        break;
    }
    const QString hint = QCoreApplication::translate("CommandLine", "Usare «%1 --help» per ulteriori informazioni.\n");
    // Both strings go in with one call because the refused argument is free text: chained calls
    // could replace a "%2" contained in the program's name.
    return reason.arg(command.program, command.offending) + hint.arg(command.program);
}

// Run also returns 0, with nothing printed, so the caller must look at the action to know whether
// to start or to exit.
int AnswerCommandLine(const CommandLine& command, std::FILE* out, std::FILE* err)
{
    switch (command.action) {
    case CommandLine::Action::Run:
        return 0;
    case CommandLine::Action::Refuse:
        // The result is ignored: the exit code is 2 whether or not the message could be written.
        Print(RefusalText(command), err);
        return 2;
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        break;
    }
    const QString text = command.action == CommandLine::Action::ShowHelp ? HelpText(command.program) : VersionText();
    if (Print(text, out))
        return 0;
    // Help sent to a full disk or a closed pipe is not help given.
    Print(QCoreApplication::translate("CommandLine", "%1: errore di scrittura sull'uscita standard\n")
              .arg(command.program),
          err);
    return 1;
}
