// The English interface beside the Italian one. The catalogue holds a
// finished translation of every text the sources mark; every entry of the
// string table, every template text and every menu item has one in the
// built catalogue; each window shows no Italian text once English is
// installed, at start or at once through Visualizza > Lingua, and no English
// text once Italian is back; menus keep one mnemonic per item; the choice
// is remembered (in the test location of the settings, never the user's),
// and a start follows --lang, then the remembered choice, then Italian.

#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/StartLanguage.h"
#include "brevant/CTBBDialog.h"
#include "constellation/ConstellationView.h"
#include "platform/Language.h"
#include "res/resource.h"
#include "spectrum/SpectrumScope.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <map>
#include <set>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Message> ReadCatalogue()
{
    std::vector<Message> messages;
    QFile file(QStringLiteral(QUENDRA_SOURCE_DIR "/translations/quendra_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    return messages;
}

// The texts of one language that the other never shows: whole texts, their
// lines, with and without the mnemonic's '&'. A text with %1 is matched
// with any argument.
class Foreign {
public:
    void Add(const QString& text, const QString& other)
    {
        const QStringList otherLines = other.split(u'\n');
        QStringList parts = text.split(u'\n');
        if (parts.size() > 1)
            parts << text;
        for (const QString& part : parts) {
            if (part.trimmed().isEmpty() || otherLines.contains(part) || part == other)
                continue;
            for (const QString& form : {part, QString(part).remove(u'&')}) {
                if (form.contains(QRegularExpression(QStringLiteral("%\\d"))))
                    m_patterns.emplace_back(QRegularExpression::anchoredPattern(
                        QRegularExpression::escape(form).replace(QRegularExpression(QStringLiteral("%\\d")),
                                                                 QStringLiteral(".*"))));
                else
                    m_texts.insert(form);
            }
        }
    }

    bool Holds(const QString& shown) const
    {
        for (const QString& form : {shown, QString(shown).remove(u'&')}) {
            if (m_texts.count(form))
                return true;
            for (const QRegularExpression& pattern : m_patterns) {
                if (pattern.match(form).hasMatch())
                    return true;
            }
        }
        return false;
    }

private:
    std::set<QString> m_texts;
    std::vector<QRegularExpression> m_patterns;
};

// Italian texts that English does not share, or English ones Italian does not.
Foreign ForeignTo(UiLanguage shown)
{
    Foreign foreign;
    for (const Message& m : ReadCatalogue()) {
        if (shown == UiLanguage::English)
            foreign.Add(m.source, m.translation);
        else
            foreign.Add(m.translation, m.source);
    }
    return foreign;
}

// The texts a plot paints itself: the constellation's caption, the
// spectrum's axis titles and legend.
QStringList PaintedTexts(const QWidget& widget)
{
    if (const auto* view = qobject_cast<const constellation::ConstellationView*>(&widget))
        return view->Caption().split(u'\n');
    if (const auto* scope = qobject_cast<const CSpectrumScope*>(&widget)) {
        const spectrum::SpectrumFrame frame = scope->FrameFor(QRectF(scope->rect()));
        return {frame.xAxis.title, frame.yTitle, frame.aliasLegend};
    }
    return {};
}

// Every text a window shows or names: caption, labels, buttons, frames,
// menus, actions with their tips, the status bar, the table's headings,
// the names screen readers read and what the plots paint.
QStringList ShownTexts(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        texts << w->accessibleName() << w->toolTip() << w->statusTip() << PaintedTexts(*w);
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            texts << box->title();
        if (const auto* menu = qobject_cast<const QMenu*>(w))
            texts << menu->title();
        if (const auto* bar = qobject_cast<const QStatusBar*>(w))
            texts << bar->currentMessage();
        if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                texts << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
        }
    }
    for (const QAction* action : window.findChildren<QAction*>())
        texts << action->text() << action->toolTip() << action->statusTip();
    texts.removeAll(QString());
    return texts;
}

bool LooksItalian(const QString& text);

// "window: text" for each text of `windows` in the language foreign to `shown`.
QStringList ForeignTexts(const std::vector<const QWidget*>& windows, UiLanguage shown)
{
    const Foreign foreign = ForeignTo(shown);
    QStringList found;
    for (const QWidget* window : windows) {
        for (const QString& text : ShownTexts(*window)) {
            // A text missing from the catalogue altogether is caught by its look.
            if (foreign.Holds(text) || (shown == UiLanguage::English && LooksItalian(text)))
                found << window->metaObject()->className() + QStringLiteral(": ") + text;
        }
    }
    found.removeDuplicates();
    return found;
}

// Chooses a language from a window's Visualizza > Lingua, as a click does,
// and lets the windows take the change Qt posts to them.
void ChooseLanguage(const CDialog& window, unsigned command)
{
    QAction* action = ActionOf(window, command);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    action->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString TemplatePlace(int dialog, const ControlTemplate* control)
{
    return control ? QStringLiteral("template %1, control %2").arg(dialog).arg(control->id)
                   : QStringLiteral("template %1, caption").arg(dialog);
}

void CollectMenuTexts(int menuId, const std::vector<MenuItemTemplate>& items, QStringList& texts)
{
    for (const MenuItemTemplate& item : items) {
        if (!item.IsSeparator())
            texts << QStringLiteral("menu %1: ").arg(menuId) + item.text;
        CollectMenuTexts(menuId, item.children, texts);
    }
}

QChar MnemonicOf(const QString& text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QChar() : QChar(char16_t(mnemonic[0].key())).toUpper();
}

// "menu: letter: items" for letters shared within one menu level, and
// "menu: -: item" for items without a mnemonic.
void MnemonicClashes(const QString& path, const QList<QAction*>& actions, QStringList& clashes)
{
    std::map<QChar, QStringList> byLetter;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QChar letter = MnemonicOf(action->text());
        byLetter[letter.isNull() ? u'-' : letter] << action->text();
        if (action->menu())
            MnemonicClashes(path + QStringLiteral(" > ") + action->text(), action->menu()->actions(), clashes);
    }
    for (const auto& [letter, texts] : byLetter) {
        if (texts.size() > 1 || letter == u'-')
            clashes << path + QStringLiteral(": ") + letter + QStringLiteral(": ") + texts.join(QStringLiteral(", "));
    }
}


// A string literal of a source file, outside comments.
struct Literal {
    QString text;  // as written, quotes and escapes included
    int line;
};

// The literals of C++ source `code`, and `code` itself with each literal
// replaced by one \x01 and the comments dropped. Character literals (u'&')
// are skipped; a quote between digits is a digit separator.
std::pair<std::vector<Literal>, QString> Literals(const QString& code)
{
    std::vector<Literal> literals;
    QString rest;
    int line = 1;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
        if (c == u'\n')
            ++line;
        if (c == u'/' && next == u'/') {
            while (i < code.size() && code[i] != u'\n')
                ++i;
            --i;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
            line += int(code.mid(i, end - i).count(u'\n'));
            i = end < 0 ? code.size() : end + 1;
        } else if (c == u'R' && next == u'"') {
            const qsizetype open = code.indexOf(u'(', i);
            const QString closing = u')' + code.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = code.indexOf(closing, open);
            literals.push_back({code.mid(i, end + closing.size() - i), line});
            line += int(code.mid(i, end - i).count(u'\n'));
            i = end + closing.size() - 1;
            rest += u'\x01';
        } else if (c == u'"' || (c == u'\'' && !(i > 0 && code[i - 1].isDigit() && next.isDigit()))) {
            qsizetype j = i + 1;
            while (j < code.size() && code[j] != c)
                j += code[j] == u'\\' ? 2 : 1;
            if (c == u'"') {
                literals.push_back({code.mid(i, j + 1 - i), line});
                rest += u'\x01';
            }
            i = j;
        } else {
            rest += c;
        }
    }
    return {literals, rest};
}

// A text a user would read in Italian: a word of the interface's Italian
// in a text with a space or a capital, so that file keys ("ampiezza") and
// names pass. `text` may be a literal with its quotes.
bool LooksItalian(const QString& text)
{
    static const QRegularExpression word(QStringLiteral(
        "(?i)(?<![\\w%])(il|lo|di|del|della|dei|delle|sul|nel|nella|non|è|per|con|segnale|salva|stampa|esci|"
        "modulazione|spettro|ampiezza|frequenza|fase|armonica|armoniche|tempo|sequenza|barra|visualizza|"
        "pronto|impossibile|errore|nome|annulla|lingua|disco|cartella|apri|chiudi|esporta|copia|immagine|grafico|"
        "riquadri|costellazione|ascolta|portante|modulante|modulato|campioni|chiave)(?!\\w)"));
    static const QRegularExpression capital(QStringLiteral("^\\W*[A-Z]"));
    return text.contains(word) && (text.contains(u' ') || text.contains(capital));
}
}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueIsFinished();
    void sourcesMarkTheirTexts();
    void tablesHaveTranslations();
    void windowsShowOneLanguage_data();
    void windowsShowOneLanguage();
    void englishMenusKeepOneMnemonicPerItem();
    void choiceIsRemembered();
    void startLanguage_data();
    void startLanguage();
    void missingCatalogueKeepsItalian();
    void standardDialogsFollow();

private:
    QTranslator m_english;
};

void TestTranslations::initTestCase()
{
    // The settings go to the test location, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    InitWindowTests();
    bool loaded = false;
    for (const QString& folder : CatalogueFolders())
        loaded = loaded || m_english.load(QStringLiteral("quendra_en"), folder);
    QVERIFY2(loaded, qPrintable(CatalogueFolders().join(u' ')));
}

void TestTranslations::init()
{
    QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra")).clear();
    QCOMPARE(CurrentLanguage(), UiLanguage::Italian);
}

void TestTranslations::cleanup()
{
    ApplyLanguage(UiLanguage::Italian);
    QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra")).clear();
}

// What lupdate found in the sources is translated: a new text comes in
// unfinished after scripts/update-translations.sh and is named here. A
// translation keeps the source's placeholders, its lines (a prompt's status
// part and tip) and, for menus, a mnemonic.
void TestTranslations::catalogueIsFinished()
{
    const std::vector<Message> messages = ReadCatalogue();
    QVERIFY(messages.size() > 100);
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        if (!m.type.isEmpty() || m.translation.isEmpty()) {
            faults << where + QStringLiteral(" (") + (m.type.isEmpty() ? QStringLiteral("empty") : m.type) + u')';
            continue;
        }
        QStringList sourceMarks, translationMarks;
        for (const auto& match : placeholder.globalMatch(m.source))
            sourceMarks << match.captured();
        for (const auto& match : placeholder.globalMatch(m.translation))
            translationMarks << match.captured();
        sourceMarks.sort();
        translationMarks.sort();
        if (sourceMarks != translationMarks)
            faults << where + QStringLiteral(" (placeholders)");
        if (m.context == QLatin1String(kStringTableContext) && m.source.count(u'\n') != m.translation.count(u'\n'))
            faults << where + QStringLiteral(" (lines)");
        if (m.context == QLatin1String(kMenuContext) && m.source.contains(u'&') && MnemonicOf(m.translation).isNull())
            faults << where + QStringLiteral(" (mnemonic)");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Every Italian text of the production code is marked for translation:
// given to tr(), QCoreApplication::translate or QT_TRANSLATE_NOOP. An
// unmarked one (a text written as QStringLiteral, say) is named with its
// file and line. A text of a file or settings format, Italian on purpose in
// both languages (the CSV header, the keys), says so with FORMAT_TEXT
// (platform/FormatText.h).
void TestTranslations::sourcesMarkTheirTexts()
{
    const QRegularExpression marked(QStringLiteral(
        "\\b(QT_TRANSLATE_NOOP|translate|tr|FORMAT_TEXT)\\s*\\(\\s*(\\x01\\s*,\\s*)?(\\x01\\s*)+"));
    QStringList unmarked;
    int files = 0;
    for (const char* room : {"app", "brevant", "constellation", "engine", "files", "params", "pictures", "platform",
                             "res", "sound", "spectrum"}) {
        const QDir dir(QStringLiteral(QUENDRA_SOURCE_DIR "/") + QLatin1String(room));
        for (const QString& name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            const auto [literals, code] = Literals(QString::fromUtf8(file.readAll()));
            std::vector<bool> isMarked(literals.size(), false);
            for (const auto& match : marked.globalMatch(code)) {
                qsizetype index = code.left(match.capturedStart()).count(u'\x01');
                for (qsizetype k = 0; k < match.captured().count(u'\x01'); ++k)
                    isMarked[std::size_t(index + k)] = true;
            }
            for (std::size_t k = 0; k < literals.size(); ++k) {
                if (!isMarked[k] && LooksItalian(literals[k].text))
                    unmarked << QStringLiteral("%1/%2:%3: %4").arg(QLatin1String(room), name).arg(literals[k].line).arg(literals[k].text);
            }
        }
    }
    QVERIFY(files > 50);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u'\n')));
}

// Every text of the tables, by id, in the built catalogue under the context
// the framework translates it in.
void TestTranslations::tablesHaveTranslations()
{
    QStringList missing;
    const auto check = [&](const char* context, const QString& source, const QString& place) {
        if (m_english.translate(context, source.toUtf8().constData()).isEmpty())
            missing << place + QStringLiteral(": ") + source;
    };
    for (unsigned id : Resources::StringIds())
        check(kStringTableContext, Resources::SourceString(id), QStringLiteral("string %1").arg(id));
    for (int id : Resources::DialogIds()) {
        const DialogTemplate* dialog = Resources::FindDialog(id);
        if (!dialog->caption.isEmpty())
            check(kTemplateContext, dialog->caption, TemplatePlace(id, nullptr));
        for (const ControlTemplate& control : dialog->controls) {
            if (!control.text.isEmpty())
                check(kTemplateContext, control.text, TemplatePlace(id, &control));
        }
    }
    for (int id : Resources::MenuIds()) {
        QStringList items;
        CollectMenuTexts(id, Resources::FindMenu(id)->popups, items);
        for (const QString& item : items)
            check(kMenuContext, item.section(QStringLiteral(": "), 1), item.section(QStringLiteral(": "), 0, 0));
    }
    QVERIFY(Resources::StringIds().size() > 40);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

void TestTranslations::windowsShowOneLanguage_data()
{
    QTest::addColumn<unsigned>("opener");  // the main window's command that opens the window, 0 for itself
    QTest::addColumn<bool>("atStart");      // English installed before any window opens
    QTest::addColumn<ModScheme>("scheme");  // of the run made first
    QTest::addColumn<bool>("cut");          // a run cut at the sample limit, with the line's warning

    const struct {
        const char* name;
        unsigned opener;
        ModScheme scheme;
        bool cut;
    } windows[] = {
        {"main window", 0u, SCHEME_ASK, false},
        {"main window after a cut run", 0u, SCHEME_ASK, true},
        {"spectrum window", ID_SPECTRUM_MODULATED, SCHEME_ASK, false},
        {"spectrum window after a cut run", ID_SPECTRUM_MODULATED, SCHEME_ASK, true},
        {"parameter dialog", ID_MOD_PHASE, SCHEME_ASK, false},
        {"about box", ID_APP_ABOUT, SCHEME_ASK, false},
        {"constellation window, PSK", ID_VIEW_CONSTELLATION, SCHEME_PSK, false},
        {"constellation window, DPSK", ID_VIEW_CONSTELLATION, SCHEME_DPSK, false},
        {"constellation window, 16-QAM", ID_VIEW_CONSTELLATION, SCHEME_QAM16, false},
    };
    for (const auto& window : windows) {
        QTest::addRow("%s, started in English", window.name) << window.opener << true << window.scheme << window.cut;
        QTest::addRow("%s, switched to English", window.name) << window.opener << false << window.scheme << window.cut;
    }
}

// A window opened in English, or open while Visualizza > Lingua switches to
// English (the spectrum window switches from its own menu, the main window
// beneath it follows), shows no Italian text; after the switch back to
// Italian the windows with a Lingua menu show no English one. The
// constellation window, which has no menu, is switched back by installing
// Italian while it is open, as a switch from anywhere would.
void TestTranslations::windowsShowOneLanguage()
{
    QFETCH(unsigned, opener);
    QFETCH(bool, atStart);
    QFETCH(ModScheme, scheme);
    QFETCH(bool, cut);

    ScriptedDialogHost host;
    if (atStart)
        QVERIFY(ApplyLanguage(UiLanguage::English));
    const std::unique_ptr<CQuendraDlg> main = OpenWindow();
    SetDefaultRecord(main->Params(), scheme);
    if (cut) {
        // 68 bits in 0.09 s at 1500 Hz need more than the engine's samples.
        main->Params().sequence = QStringLiteral("10").repeated(34);
        main->Params().simTime = 0.09;
    }
    RunEngineOf(*main);
    MarkRunAccepted(*main);
    if (!atStart && opener != ID_SPECTRUM_MODULATED)
        ChooseLanguage(*main, ID_VIEW_LANGUAGE_ENGLISH);

    QStringList italian, english;
    if (opener == 0) {
        italian = ForeignTexts({main.get()}, UiLanguage::English);
        ChooseLanguage(*main, ID_VIEW_LANGUAGE_ITALIAN);
        english = ForeignTexts({main.get()}, UiLanguage::Italian);
    } else {
        host.modalScripts.push_back([&](CDialog& window) {
            const bool spectrum = opener == ID_SPECTRUM_MODULATED;
            if (spectrum && !atStart)
                ChooseLanguage(window, ID_VIEW_LANGUAGE_ENGLISH);
            italian = ForeignTexts({&window, main.get()}, UiLanguage::English);
            if (spectrum) {
                ChooseLanguage(window, ID_VIEW_LANGUAGE_ITALIAN);
                english = ForeignTexts({&window, main.get()}, UiLanguage::Italian);
            } else if (opener == ID_VIEW_CONSTELLATION) {
                QVERIFY(ApplyLanguage(UiLanguage::Italian));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
                english = ForeignTexts({&window, main.get()}, UiLanguage::Italian);
            }
            window.EndDialog(IDCANCEL);
        });
        main->ExecuteCommand(opener);
    }
    QVERIFY2(host.unexpected.isEmpty(), qPrintable(host.unexpected.join(u'\n')));
    QVERIFY2(italian.isEmpty(), qPrintable(QStringLiteral("Italian left:\n") + italian.join(u'\n')));
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("English left:\n") + english.join(u'\n')));
}

// In English too, each menu level gives every item a letter of its own.
void TestTranslations::englishMenusKeepOneMnemonicPerItem()
{
    ScriptedDialogHost host;
    QVERIFY(ApplyLanguage(UiLanguage::English));
    const std::unique_ptr<CQuendraDlg> main = OpenWindow();
    Modulate(*main);
    QStringList clashes;
    MnemonicClashes(QStringLiteral("main"), main->Bars().MenuBar()->actions(), clashes);
    host.modalScripts.push_back([&](CDialog& window) {
        MnemonicClashes(QStringLiteral("spectrum"),
                        static_cast<CTBBDialog&>(window).Bars().MenuBar()->actions(), clashes);
        window.EndDialog(IDCANCEL);
    });
    main->ExecuteCommand(ID_SPECTRUM_MODULATING);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    QCOMPARE(host.modalTitles, QStringList{QStringLiteral("Spectrum of the Modulating Signal")});
}

// The menu's choice is checked, installed at once and kept for the next start.
void TestTranslations::choiceIsRemembered()
{
    ScriptedDialogHost host;
    const std::unique_ptr<CQuendraDlg> main = OpenWindow();
    // The test program's own folder of settings (IsolateSettings), never the user's.
    const QString settingsFile = QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra")).fileName();
    QVERIFY2(settingsFile.startsWith(QDir::tempPath() + u'/'), qPrintable(settingsFile));
    QVERIFY(ActionOf(*main, ID_VIEW_LANGUAGE_ITALIAN)->isChecked());
    QCOMPARE(SavedLanguage(), UiLanguage::Italian);  // nothing stored yet

    ChooseLanguage(*main, ID_VIEW_LANGUAGE_ENGLISH);
    main->UpdateAllCommandUI();
    QCOMPARE(CurrentLanguage(), UiLanguage::English);
    QCOMPARE(SavedLanguage(), UiLanguage::English);
    QVERIFY(ActionOf(*main, ID_VIEW_LANGUAGE_ENGLISH)->isChecked());
    QVERIFY(!ActionOf(*main, ID_VIEW_LANGUAGE_ITALIAN)->isChecked());
    QCOMPARE(main->Bars().StatusBar()->currentMessage(), QStringLiteral("Ready"));

    ChooseLanguage(*main, ID_VIEW_LANGUAGE_ITALIAN);
    QCOMPARE(SavedLanguage(), UiLanguage::Italian);
    QCOMPARE(main->Bars().StatusBar()->currentMessage(), QStringLiteral("Pronto"));
    QVERIFY(host.messages.empty());
}

void TestTranslations::startLanguage_data()
{
    QTest::addColumn<QString>("saved");  // empty: nothing stored
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("remember");  // a run that opens the windows
    QTest::addColumn<UiLanguage>("installed");
    QTest::addColumn<QString>("savedAfter");

    const QStringList none;
    QTest::newRow("first start") << QString() << none << true << UiLanguage::Italian << QString();
    QTest::newRow("remembered English") << "en" << none << true << UiLanguage::English << "en";
    QTest::newRow("something else stored") << "fr" << none << true << UiLanguage::Italian << "fr";
    QTest::newRow("--lang en") << QString() << QStringList{"--lang", "en"} << true << UiLanguage::English << "en";
    QTest::newRow("--lang=it over English") << "en" << QStringList{"--lang=it"} << true << UiLanguage::Italian << "it";
    QTest::newRow("--help --lang en") << "it" << QStringList{"--help", "--lang", "en"} << false
                                      << UiLanguage::English << "it";
    QTest::newRow("--version, remembered English") << "en" << QStringList{"--version"} << false
                                                   << UiLanguage::English << "en";
}

void TestTranslations::startLanguage()
{
    QFETCH(QString, saved);
    QFETCH(QStringList, arguments);
    QFETCH(bool, remember);
    QFETCH(UiLanguage, installed);
    QFETCH(QString, savedAfter);

    QSettings settings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
    if (!saved.isEmpty())
        settings.setValue(QStringLiteral("view/language"), saved);
    settings.sync();
    QVERIFY(InstallStartLanguage(ParseCommandLine(QStringList{QStringLiteral("quendra")} + arguments), remember));
    QCOMPARE(CurrentLanguage(), installed);
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("view/language")).toString(), savedAfter);
}

// Without the English catalogue the choice says so in both languages, the
// interface stays Italian and nothing is remembered.
void TestTranslations::missingCatalogueKeepsItalian()
{
    ScriptedDialogHost host;
    const std::unique_ptr<CQuendraDlg> main = OpenWindow();
    QCoreApplication::setApplicationName(QStringLiteral("Senzacatalogo"));  // looks for senzacatalogo_en.qm
    ChooseLanguage(*main, ID_VIEW_LANGUAGE_ENGLISH);
    const UiLanguage after = CurrentLanguage();
    const UiLanguage saved = SavedLanguage();
    QCoreApplication::setApplicationName(QStringLiteral("Quendra"));

    QCOMPARE(after, UiLanguage::Italian);
    QCOMPARE(saved, UiLanguage::Italian);
    QCOMPARE(MessageTexts(host), QStringList{ResourceText(IDS_LANGUAGE_NOT_FOUND)});
    QVERIFY(ResourceText(IDS_LANGUAGE_NOT_FOUND).contains(QLatin1String("The English translation was not found")));
    QCOMPARE(main->Bars().StatusBar()->currentMessage(), QStringLiteral("Pronto"));
}

// The standard dialogs' buttons come from Qt's own catalogue of the language.
void TestTranslations::standardDialogsFollow()
{
    QVERIFY(ApplyLanguage(UiLanguage::Italian));
    const QString italian = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (italian == QLatin1String("Cancel"))
        QSKIP("Qt's Italian catalogue (qt6-translations-l10n) is not installed");
    QCOMPARE(italian, QStringLiteral("Annulla"));
    QVERIFY(ApplyLanguage(UiLanguage::English));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
