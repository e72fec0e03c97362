#pragma once
// The language of the interface. The program is written in Italian, its
// source language, and shows it untranslated; English comes from the
// program's catalogue "<name>_en.qm" (<name> the application's name in
// lower case), built from translations/ at build time. Qt's own catalogue
// of the language ("qtbase_it.qm", "qtbase_en.qm") makes the standard
// dialogs follow.
//
// Installing a language makes Qt post QEvent::LanguageChange to every
// window, which shows its texts again in the new language (CDialog.h).
// The choice is remembered with QSettings (organisation and application
// both the application's name), under "view/language" as "it" or "en".

#include <QString>
#include <QStringList>

#include <optional>

enum class UiLanguage { Italian, English };

// "it" and "en", as the command line and the settings spell them.
QString LanguageCode(UiLanguage language);
std::optional<UiLanguage> LanguageFromCode(const QString& code);

// Installs the catalogues of `language` in place of the current ones. False
// when the program's catalogue of a translated language was not found: the
// interface then stays in Italian, and CurrentLanguage says so.
bool ApplyLanguage(UiLanguage language);
UiLanguage CurrentLanguage();

// The folders searched for the program's catalogues, in order: the
// installed tree (<prefix>/share/<name>/translations beside <prefix>/bin,
// also the layout of the build folder), then beside the executable and in
// a macOS bundle's resources.
QStringList CatalogueFolders();

// The remembered choice; Italian when nothing, or nothing valid, is stored.
UiLanguage SavedLanguage();
void SaveLanguage(UiLanguage language);
