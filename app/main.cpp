// Quendra: a teaching simulator of digital modulations.

#include "app/QuendraApp.h"
#include "platform/Resources.h"
#include "res/InstallResources.h"
#include "res/Version.h"
#include "res/resource.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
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
