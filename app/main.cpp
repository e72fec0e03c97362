// Quendra: a teaching simulator of digital modulations.

#include "app/QuendraApp.h"
#include "res/InstallResources.h"
#include "res/Version.h"

#include <QApplication>
#include <QIcon>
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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/images/icon_48.png")));

    // The standard dialogs speak Italian ("Salva", "Annulla", "Sì").
    QTranslator qtItalian;
    if (qtItalian.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtItalian);

    InstallResources();
    CQuendraApp app;
    app.InitInstance();
    return 0;
}
