// Quendra: a teaching simulator of digital modulations.

#include "app/CommandLine.h"
#include "app/QuendraApp.h"
#include "platform/Resources.h"
#include "res/InstallResources.h"
#include "res/Version.h"
#include "res/resource.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv)
{
    // Read before QApplication, which needs a display: --help and --version
    // answer on any terminal, and a mistyped option is reported before a
    // window opens.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = ParseCommandLine(arguments);
    if (command.action != CommandLine::Action::Run)
        return AnswerCommandLine(command, stdout, stderr);

    QApplication application(argc, argv);
    // The caption of every message box. Set explicitly, since the program is
    // also started through its lowercase link "quendra".
    QApplication::setApplicationName(QStringLiteral("Quendra"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quendra"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProductVersion));

    // The standard dialogs speak Italian ("Salva", "Annulla", "Sì").
    QTranslator qtItalian;
    if (qtItalian.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtItalian);

    InstallResources();
    // Windows without a parent of their own show the main window's icon.
    QApplication::setWindowIcon(Resources::LoadIcon(IDR_MAINFRAME));
    CQuendraApp app;
    app.InitInstance();
    return 0;
}
