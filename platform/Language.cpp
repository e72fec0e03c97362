/*
 * Switches the interface language by swapping two translators, the program's and Qt's, kept in one
 * shared state. ApplyLanguage drops the old pair, loads the new one and records the language
 * really in use, which CurrentLanguage reports. The saved choice is separate: SavedLanguage and
 * SaveLanguage touch only the settings. The application name must be set before these calls, since
 * catalogue names, folders and settings derive from it.
 */
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {

const QString kLanguageKey = QStringLiteral("view/language");

struct Installed {
    UiLanguage language = UiLanguage::Italian;
    std::unique_ptr<QTranslator> program;  // none for Italian, the source language
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed state;
    return state;
}

QString LowerName()
{
    return QCoreApplication::applicationName().toLower();
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    // The pointer ends up null, so a second call does nothing.
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

std::unique_ptr<QTranslator> Load(const QString& name, const QStringList& folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        // Folders are tried in order and the first that has the catalogue wins; null tells the
        // caller that none did.
        if (translator->load(name, folder))
            return translator;
    }
    return nullptr;
}

QSettings Settings()
{
    // QSettings cannot be copied or moved; this return works because the object is built directly
    // in the caller.
    return QSettings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
}

}  // namespace

QString LanguageCode(UiLanguage language)
{
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("it");
}

std::optional<UiLanguage> LanguageFromCode(const QString& code)
{
    if (code == QLatin1String("it"))
        return UiLanguage::Italian;
    if (code == QLatin1String("en"))
        return UiLanguage::English;
    return std::nullopt;
}

QStringList CatalogueFolders()
{
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin + QStringLiteral("/../share/") + LowerName() + QStringLiteral("/translations"),
            bin + QStringLiteral("/translations"), bin + QStringLiteral("/../Resources/translations")};
}

bool ApplyLanguage(UiLanguage asked)
{
    UiLanguage language = asked;
    Installed& state = installed();
    Remove(state.program);
    Remove(state.qt);

    std::unique_ptr<QTranslator> program;
    if (language != UiLanguage::Italian) {
        program = Load(LowerName() + u'_' + LanguageCode(language), CatalogueFolders());
        // The fallback comes before Qt's catalogue is chosen, so both stay in one language.
        if (!program)
            language = UiLanguage::Italian;
    }
    // Qt's catalogue may be missing (qt6-translations-l10n not installed):
    // the standard dialogs then speak English, nothing else changes.
    state.qt = Load(QStringLiteral("qtbase_") + LanguageCode(language),
                    {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    if (state.qt)
        QCoreApplication::installTranslator(state.qt.get());
    state.program = std::move(program);
    // Installed after Qt's, because the translator installed last is searched first.
    if (state.program)
        QCoreApplication::installTranslator(state.program.get());
    state.language = language;
    // Asked for English without a program catalogue, this looks for qtbase_it, records Italian and
    // returns false.
    return language == asked;
}

UiLanguage CurrentLanguage()
{
    return installed().language;
}

UiLanguage SavedLanguage()
{
    // A missing or unknown code, such as "fr", gives nullopt and so Italian.
    return LanguageFromCode(Settings().value(kLanguageKey).toString()).value_or(UiLanguage::Italian);
}

void SaveLanguage(UiLanguage language)
{
    QSettings settings = Settings();
    settings.setValue(kLanguageKey, LanguageCode(language));
}
