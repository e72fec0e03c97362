#pragma once
// The program's command line, read before any window or display exists, so
// that --help and --version answer on a terminal without a desktop.
//
// Besides its own two options the program accepts the options Qt's
// application object reads (-platform NAME, -style STYLE, -reverse...),
// which ParseCommandLine lets through untouched for Qt to take.

#include <QString>
#include <QStringList>

#include <cstdio>

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    enum class Fault { None, UnknownOption, MissingValue, ValueNotAllowed, UnexpectedArgument };

    Action action = Action::Run;
    Fault fault = Fault::None;
    QString program;    // the name the program was started by, without its folder
    QString offending;  // the refused argument as typed, when action is Refuse
};

// `arguments` as main() received them, the program's path first. Arguments
// are read left to right and the first that decides (help, version or a
// refused one) ends the reading, as GNU programs do.
CommandLine ParseCommandLine(const QStringList& arguments);

// The texts, built when printed so that they follow the installed translation.
QString HelpText(const QString& program);
QString VersionText();
QString RefusalText(const CommandLine& command);

// Prints what a command other than Run asks for: help and version on `out`,
// a refusal on `err`. Returns the exit code: 0 after help or version, 2 after
// a refusal, 1 when the text could not be written (a closed or full output).
int AnswerCommandLine(const CommandLine& command, std::FILE* out, std::FILE* err);
