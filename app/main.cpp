// Quendra: a teaching simulator of digital modulations.

#include "app/CommandLine.h"
#include "app/QuendraApp.h"
#include "app/StartLanguage.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "res/InstallResources.h"
#include "res/Version.h"
#include "res/resource.h"

#include <QApplication>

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
    if (command.action != CommandLine::Action::Run) {
        // A core application needs no display; it holds the translators, so
        // that the answer comes in the language of the interface.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Quendra"));
        InstallStartLanguage(command, false);
        return AnswerCommandLine(command, stdout, stderr);
    }

    QApplication application(argc, argv);
    // The caption of every message box. Set explicitly, since the program is
    // also started through its lowercase link "quendra".
    QApplication::setApplicationName(QStringLiteral("Quendra"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quendra"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProductVersion));

    InstallResources();
    // Italian unless another language is asked for or remembered; the
    // standard dialogs follow with Qt's own catalogue ("Salva", "Annulla").
    if (!InstallStartLanguage(command, true))
        AfxMessageBox(IDS_LANGUAGE_NOT_FOUND, MB_OK | MB_ICONSTOP);

    // Windows without a parent of their own show the main window's icon.
    QApplication::setWindowIcon(Resources::LoadIcon(IDR_MAINFRAME));
    CQuendraApp app;
    app.InitInstance();
    return 0;
}
