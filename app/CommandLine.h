#pragma once
// The program's command line, read before any window or display exists, so
// that --help and --version answer on a terminal without a desktop.
//
// Its options: --help, --version and --lang LINGUA (it or en, the language
// of the interface, of the help and of the messages). Besides them the program accepts the options Qt's
// application object reads (-platform NAME, -style STYLE, -reverse...),
// which ParseCommandLine lets through untouched for Qt to take.

#include "platform/Language.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    enum class Fault { None, UnknownOption, MissingValue, ValueNotAllowed, UnexpectedArgument, UnknownLanguage };

    Action action = Action::Run;
    Fault fault = Fault::None;
    QString program;    // the name the program was started by, without its folder
    QString offending;  // the refused argument as typed, when action is Refuse
    std::optional<UiLanguage> language;  // given by --lang
};

// `arguments` as main() received them, the program's path first. Arguments
// are read left to right and the first refused one ends the reading, as GNU
// programs do. After --help or --version (the first of them decides) the
// reading goes on only for a --lang, the language to answer in: a refused
// argument then ends it without a refusal.
CommandLine ParseCommandLine(const QStringList& arguments);

// The texts, built when printed so that they follow the installed translation.
QString HelpText(const QString& program);
QString VersionText();
QString RefusalText(const CommandLine& command);

// Prints what a command other than Run asks for: help and version on `out`,
// a refusal on `err`. Returns the exit code: 0 after help or version, 2 after
// a refusal, 1 when the text could not be written (a closed or full output).
int AnswerCommandLine(const CommandLine& command, std::FILE* out, std::FILE* err);
