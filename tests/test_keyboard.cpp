// Keyboard and screen-reader use of the windows, with real key events: the
// tab order of every dialog, every variant and generation chosen and the
// harmonic count stepped with keys alone, a focus frame that shows, every
// menu command by its mnemonics, mnemonics unique within each menu, and what
// the accessibility interface names and offers (panes, plot, table, menu
// items, toolbar buttons).
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "brevant/CTBBDialog.h"
#include "params/PortableRandom.h"
#include "platform/CGridCtrl.h"
#include "platform/CWinApp.h"
#include "platform/Ids.h"
#include "res/resource.h"
#include "spectrum/SpectrumDlg.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>
#include <set>

namespace {

using Script = std::function<void(CDialog&)>;

// A main window after an ASK run with the defaults, so that every command
// (saving and the spectrum too) is enabled. Shown and active, as keys need.
struct ModulatedWindow {
    CQuendraDlg window;

    ModulatedWindow()
    {
        window.InitModal();  // before the run: initialisation clears the flags
        SetDefaultRecord(window.Params());
        window.ModulateAmplitude();
        MarkRunAccepted(window);
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

// Runs `script` inside the spectrum window of the modulated signal, opened by
// its command the way the user opens it.
void InSpectrumWindow(ScriptedDialogHost& host, CQuendraDlg& window, const Script& script)
{
    host.modalScripts.push_back(script);
    window.ExecuteCommand(ID_SPECTRUM_MODULATED);
}

void Activate(CDialog& dialog)
{
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// Presses one key given as text ("Alt+M", "A", "Return") where the user's
// key would go: the open menu if there is one, else the focused widget.
void Press(const QString& key)
{
    const QKeyCombination combination = QKeySequence(key)[0];
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY2(target, qPrintable(QStringLiteral("nowhere to press ") + key));
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

void PressAll(const QString& keys)
{
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts))
        Press(key);
}

// The command ids `dialog`'s actions run while `act` runs.
std::vector<unsigned> CommandsRunBy(CDialog& dialog, const std::function<void()>& act)
{
    std::vector<unsigned> ran;
    std::vector<QMetaObject::Connection> connections;
    for (QAction* action : dialog.CommandActions()) {
        connections.push_back(QObject::connect(action, &QAction::triggered, action,
                                               [&ran, action] { ran.push_back(action->data().toUInt()); }));
    }
    act();
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    return ran;
}

// Template item names along the focus chain: the focused control first, then
// one per press of `key` until the focus is back where it started (at most
// `limit` presses).
QStringList FocusWalk(CDialog& dialog, Qt::Key key, int limit)
{
    QStringList visited;
    QWidget* first = dialog.focusWidget();
    if (!first)
        return visited;
    visited << first->objectName();
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(dialog.focusWidget(), key);
        QWidget* now = dialog.focusWidget();
        if (now == first)
            break;
        visited << (now ? now->objectName() : QStringLiteral("(no focus)"));
        if (!now)
            break;
    }
    return visited;
}

// Presses Tab until control `id` has the focus, at most once round the ring.
bool TabTo(CDialog& dialog, int id)
{
    for (int i = 0; i < 20 && dialog.focusWidget() != dialog.GetDlgItem(id); ++i)
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    return dialog.focusWidget() == dialog.GetDlgItem(id);
}

// The template id of the focused control, 0 when it is none of them.
int FocusedId(const CDialog& dialog, const QList<int>& ids)
{
    for (int id : ids) {
        if (dialog.focusWidget() && dialog.focusWidget() == dialog.GetDlgItem(id))
            return id;
    }
    return 0;
}

int CheckedId(const CDialog& dialog, const QList<int>& ids)
{
    for (int id : ids) {
        if (dialog.IsDlgButtonChecked(id))
            return id;
    }
    return 0;
}

QStringList ItemNames(const CDialog& dialog, const QList<int>& ids)
{
    QStringList names;
    for (int id : ids)
        names << (dialog.GetDlgItem(id) ? dialog.GetDlgItem(id)->objectName() : QStringLiteral("missing %1").arg(id));
    return names;
}

// Every interface below `root` in the accessibility tree, depth first.
void CollectAccessible(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& out, int depth = 0)
{
    if (!root || depth > 12)
        return;
    out.push_back(root);
    for (int i = 0; i < root->childCount(); ++i)
        CollectAccessible(root->child(i), out, depth + 1);
}

std::vector<QAccessibleInterface*> AccessibleTree(QWidget* window)
{
    std::vector<QAccessibleInterface*> all;
    CollectAccessible(QAccessible::queryAccessibleInterface(window), all);
    return all;
}

QAccessibleInterface* FindByName(const std::vector<QAccessibleInterface*>& tree, const QString& name)
{
    for (QAccessibleInterface* node : tree) {
        if (node->text(QAccessible::Name) == name)
            return node;
    }
    return nullptr;
}

bool CanPress(QAccessibleInterface* node)
{
    QAccessibleActionInterface* actions = node->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// The menus of a window level by level: the bar's titles, then each menu's
// items, with the path that names the level.
void CollectMenuLevels(const QString& path, const QList<QAction*>& actions,
                       std::vector<std::pair<QString, QList<QAction*>>>& levels)
{
    levels.emplace_back(path, actions);
    for (QAction* action : actions) {
        if (action->menu())
            CollectMenuLevels(path + QStringLiteral(" > ") + action->text(), action->menu()->actions(), levels);
    }
}

QChar MnemonicOf(const QString& text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    if (mnemonic.isEmpty())
        return QChar();
    return QChar(char16_t(mnemonic[0].key())).toUpper();
}

// Letters shared by items of one level: "level: letter: item, item".
QStringList MnemonicClashes(const CDialog& window, const QMenuBar* bar)
{
    std::vector<std::pair<QString, QList<QAction*>>> levels;
    CollectMenuLevels(window.windowTitle().trimmed(), bar->actions(), levels);
    QStringList clashes;
    for (const auto& [path, actions] : levels) {
        std::map<QChar, QStringList> byLetter;
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QChar letter = MnemonicOf(action->text());
            byLetter[letter.isNull() ? u'-' : letter] << action->text();
        }
        for (const auto& [letter, texts] : byLetter) {
            if (texts.size() > 1 || letter == u'-')
                clashes << path + QStringLiteral(": ") + letter + QStringLiteral(": ") + texts.join(QStringLiteral(", "));
        }
    }
    return clashes;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }

    void tabWalksTemplateOrder_data();
    void tabWalksTemplateOrder();
    void tabLeavesTheTable();
    void keysChooseEveryScheme_data();
    void keysChooseEveryScheme();
    void keysChooseGeneration();
    void keysStepHarmonicsCount();
    void keysCloseAboutBox_data();
    void keysCloseAboutBox();
    void focusFrameShows_data();
    void focusFrameShows();
    void menuKeysRunCommands_data();
    void menuKeysRunCommands();
    void mnemonicsUniquePerMenuLevel();
    void panesPlotAndTableAreNamed();
    void commandsReachableThroughAccessibility();

private:
    CWinApp m_app;  // printer setup edits its printer
};

void TestKeyboard::tabWalksTemplateOrder_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<int>("scheme");  // the record's code when the command runs
    QTest::addColumn<QList<int>>("order");
    // The family's unused fields are disabled, and Tab passes over them. Each
    // group of radio buttons is one stop, on its checked button, or on its
    // first while none is checked (the generation buttons after a modulation).
    QTest::newRow("Ampiezza") << ID_MOD_AMPLITUDE << int(SCHEME_ASK)
                              << QList<int>{IDC_AMPLITUDE, IDC_FREQUENCY, IDC_SIM_TIME, IDC_SEQUENCE,
                                            IDC_AUTO_SEQUENCE, IDC_VARIANT1, IDOK, IDCANCEL};
    QTest::newRow("Frequenza dopo CPFSK") << ID_MOD_FREQUENCY << int(SCHEME_CPFSK)
                                          << QList<int>{IDC_AMPLITUDE, IDC_FREQUENCY, IDC_DEVIATION, IDC_SIM_TIME,
                                                        IDC_SEQUENCE, IDC_AUTO_SEQUENCE, IDC_VARIANT2, IDOK, IDCANCEL};
    QTest::newRow("Fase") << ID_MOD_PHASE << int(SCHEME_ASK)
                          << QList<int>{IDC_AMPLITUDE, IDC_FREQUENCY, IDC_PHASE_SHIFT, IDC_SIM_TIME, IDC_SEQUENCE,
                                        IDC_AUTO_SEQUENCE, IDC_VARIANT1, IDOK, IDCANCEL};
    QTest::newRow("QAM dopo 16-QAM") << ID_MOD_QAM << int(SCHEME_QAM16)
                                     << QList<int>{IDC_AMPLITUDE, IDC_FREQUENCY, IDC_SIM_TIME, IDC_SEQUENCE,
                                                   IDC_AUTO_SEQUENCE, IDC_VARIANT2, IDOK, IDCANCEL};
    // The table takes the keyboard, so it is in the ring at its placeholder's
    // place; the plot is not.
    QTest::newRow("spettro") << ID_SPECTRUM_MODULATED << int(SCHEME_ASK)
                             << QList<int>{IDC_HARMONICS_COUNT, IDC_REFRESH, IDC_HARMONICS_GRID};
    QTest::newRow("informazioni") << ID_APP_ABOUT << int(SCHEME_ASK) << QList<int>{IDOK};
}

void TestKeyboard::tabWalksTemplateOrder()
{
    QFETCH(unsigned, command);
    QFETCH(int, scheme);
    QFETCH(QList<int>, order);

    ScriptedDialogHost host;
    ModulatedWindow main;
    main.window.Params().scheme = ModScheme(scheme);
    QStringList forward, backward, expected;
    host.modalScripts.push_back([&](CDialog& dialog) {
        Activate(dialog);
        expected = ItemNames(dialog, order);
        forward = FocusWalk(dialog, Qt::Key_Tab, 20);
        backward = FocusWalk(dialog, Qt::Key_Backtab, 20);
        dialog.EndDialog(IDCANCEL);
    });
    main.window.ExecuteCommand(command);

    QCOMPARE(host.modalTitles.size(), 1);
    // Joined, so that a failure shows the whole walk.
    QCOMPARE(forward.join(u' '), expected.join(u' '));
    // Shift+Tab walks the same ring the other way, from the first control.
    QStringList reversed{expected.front()};
    for (qsizetype i = expected.size() - 1; i > 0; --i)
        reversed << expected[i];
    QCOMPARE(backward.join(u' '), reversed.join(u' '));
    QVERIFY2(host.unexpected.isEmpty(), qPrintable(host.unexpected.join(u'\n')));
}

// Tab reaches the table; there the arrows move through the cells, and Tab
// goes on to the next stop instead of walking the cells.
void TestKeyboard::tabLeavesTheTable()
{
    ScriptedDialogHost host;
    ModulatedWindow main;
    QString afterTab;
    int rowBefore = -1, rowAfter = -1;
    InSpectrumWindow(host, main.window, [&](CDialog& window) {
        Activate(window);
        auto* table = window.findChild<CGridCtrl*>();
        QVERIFY(table);
        QVERIFY(TabTo(window, IDC_HARMONICS_GRID));
        rowBefore = table->currentIndex().row();
        PressAll(QStringLiteral("Down Down"));
        rowAfter = table->currentIndex().row();
        Press(QStringLiteral("Tab"));
        afterTab = window.focusWidget() ? window.focusWidget()->objectName() : QString();
        window.EndDialog(IDCANCEL);
    });
    QCOMPARE(rowBefore, 0);  // Tab made the first cell the current one
    QCOMPARE(rowAfter, 2);
    QCOMPARE(afterTab, QStringLiteral("item%1").arg(IDC_HARMONICS_COUNT));
}

void TestKeyboard::keysChooseEveryScheme_data()
{
    QTest::addColumn<QString>("menuKeys");  // in the main window
    QTest::addColumn<int>("before");        // the record's code: the variant checked at opening
    QTest::addColumn<QString>("groupKeys"); // in the group of the variants
    QTest::addColumn<int>("expected");

    // Each starts from the other variant, so that the keys must change it;
    // some go round the group's end.
    QTest::newRow("ASK") << "Alt+M A" << int(SCHEME_OOK) << "Up" << int(SCHEME_ASK);
    QTest::newRow("OOK") << "Alt+M A" << int(SCHEME_ASK) << "Down" << int(SCHEME_OOK);
    QTest::newRow("FSK") << "Alt+M R Return" << int(SCHEME_CPFSK) << "Down" << int(SCHEME_FSK);
    QTest::newRow("CPFSK") << "Alt+M R Return" << int(SCHEME_FSK) << "Right" << int(SCHEME_CPFSK);
    QTest::newRow("PSK") << "Alt+M F" << int(SCHEME_DPSK) << "Left" << int(SCHEME_PSK);
    QTest::newRow("DPSK") << "Alt+M F" << int(SCHEME_PSK) << "Up" << int(SCHEME_DPSK);
    QTest::newRow("4-QAM") << "Alt+M Q" << int(SCHEME_QAM16) << "Down Down Down" << int(SCHEME_QAM4);
    QTest::newRow("16-QAM") << "Alt+M Q" << int(SCHEME_QAM4) << "Down" << int(SCHEME_QAM16);
}

// Every scheme chosen and modulated with keys alone: the family by its menu
// keys, Tab to the variants (landing on the one checked), the arrows, Enter.
// The window then shows what the engine gives for that scheme.
void TestKeyboard::keysChooseEveryScheme()
{
    QFETCH(QString, menuKeys);
    QFETCH(int, before);
    QFETCH(QString, groupKeys);
    QFETCH(int, expected);

    ScriptedDialogHost host;
    ModulatedWindow main;
    main.window.Params().scheme = ModScheme(before);
    main.window.SetModulatedDirty(false);
    const QList<int> variants{IDC_VARIANT1, IDC_VARIANT2};
    int landedOn = -1, checkedAtLanding = -1, checkedAfterKeys = -1, focusAfterKeys = -1;
    host.modalScripts.push_back([&](CDialog& dialog) {
        Activate(dialog);
        for (int i = 0; i < 20 && !FocusedId(dialog, variants); ++i)
            Press(QStringLiteral("Tab"));
        landedOn = FocusedId(dialog, variants);
        checkedAtLanding = CheckedId(dialog, variants);
        PressAll(groupKeys);
        checkedAfterKeys = CheckedId(dialog, variants);
        focusAfterKeys = FocusedId(dialog, variants);
        Press(QStringLiteral("Return"));
    });
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    PressAll(menuKeys);

    const int opened = (before & MOD_VARIANT2) ? IDC_VARIANT2 : IDC_VARIANT1;
    const int chosen = (expected & MOD_VARIANT2) ? IDC_VARIANT2 : IDC_VARIANT1;
    QCOMPARE(landedOn, opened);
    QCOMPARE(checkedAtLanding, opened);
    QCOMPARE(checkedAfterKeys, chosen);
    QCOMPARE(focusAfterKeys, chosen);  // the focus moves with the selection
    QCOMPARE(host.modalTitles.size(), 1);
    QCOMPARE(int(main.window.Params().scheme), expected);
    QVERIFY(main.window.IsModulatedDirty());  // OK ran the modulation

    CQuendraDlg reference;
    reference.InitModal();
    SetDefaultRecord(reference.Params(), ModScheme(expected));
    RunEngineOf(reference);
    const CSignal& got = main.window.Modulated();
    const CSignal& want = reference.Modulated();
    QCOMPARE(got.m_nPunti, want.m_nPunti);
    QVERIFY(std::equal(got.m_pY, got.m_pY + got.m_nPunti, want.m_pY));
    QVERIFY2(host.unexpected.isEmpty(), qPrintable(host.unexpected.join(u'\n')));
}

// Both generations chosen with keys: Tab lands on the group without
// generating (the typed sequence stays), Space selects the button under the
// focus, the arrows move round the group and select, Space on the selected
// button generates again, and Tab comes back to the button selected.
void TestKeyboard::keysChooseGeneration()
{
    ScriptedDialogHost host;
    ModulatedWindow main;  // a sequence was accepted: neither button is selected
    ResetPortableRand();
    const QList<int> buttons{IDC_AUTO_SEQUENCE, IDC_RANDOM_SEQUENCE};
    QStringList steps;
    host.modalScripts.push_back([&](CDialog& dialog) {
        Activate(dialog);
        QVERIFY(TabTo(dialog, IDC_SEQUENCE));
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("1100"));  // Tab selected the old text
        const auto step = [&](const QString& keys) {
            PressAll(keys);
            steps << QStringLiteral("%1: focus %2, checked %3, %4")
                         .arg(keys)
                         .arg(FocusedId(dialog, buttons))
                         .arg(CheckedId(dialog, buttons))
                         .arg(dialog.GetDlgItemText(IDC_SEQUENCE));
        };
        for (const char* keys : {"Tab", "Space", "Down", "Down", "Up", "Space", "Shift+Tab Tab"})
            step(QString::fromLatin1(keys));
        Press(QStringLiteral("Return"));
    });
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    PressAll(QStringLiteral("Alt+M A"));

    const QStringList expected{
        "Tab: focus 1007, checked 0, 1100",
        "Space: focus 1007, checked 1007, 10101010",
        "Down: focus 1008, checked 1008, 11001000",
        "Down: focus 1007, checked 1007, 10101010",
        "Up: focus 1008, checked 1008, 00111111",
        "Space: focus 1008, checked 1008, 10101001",
        "Shift+Tab Tab: focus 1008, checked 1008, 10101001",
    };
    QCOMPARE(steps.join(u'\n'), expected.join(u'\n'));
    QCOMPARE(main.window.Params().sequence, QStringLiteral("10101001"));  // accepted with Enter
}

// Up and Down in the count field step the count as the spin's arrows do (Up
// raises it, Down lowers it, from 1 to 200), from the count in force rather
// than from a typed one, without recomputing; Enter then refreshes table and
// plot with that many harmonics.
void TestKeyboard::keysStepHarmonicsCount()
{
    ScriptedDialogHost host;
    ModulatedWindow main;
    QStringList steps;
    host.modalScripts.push_back([&](CDialog& window) {
        Activate(window);
        auto* spectrum = qobject_cast<CSpectrumDlg*>(&window);
        QVERIFY(spectrum);
        const auto step = [&](const QString& keys) {
            PressAll(keys);
            steps << QStringLiteral("%1: %2 in the field, %3 in force, %4 rows, %5 points, focus %6")
                         .arg(keys, window.GetDlgItemText(IDC_HARMONICS_COUNT))
                         .arg(spectrum->NumHarmonics())
                         .arg(spectrum->Grid().GetNumberRows())
                         .arg(spectrum->Scope().Points().size())
                         .arg(FocusedId(window, {IDC_HARMONICS_COUNT, IDC_REFRESH}));
        };
        step(QStringLiteral("Up Up Up"));
        step(QStringLiteral("Down"));
        step(QStringLiteral("Return"));
        step(QStringLiteral("Ctrl+A 2 0 Up"));  // the typed 20 is not in force
        step(QStringLiteral("Ctrl+A 1 9 9 Return Up"));
        step(QStringLiteral("Up"));
        step(QStringLiteral("Return"));
        step(QStringLiteral("Ctrl+A 2 Return Down"));
        step(QStringLiteral("Down"));
        step(QStringLiteral("Return"));
        window.EndDialog(IDCANCEL);
    });
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    PressAll(QStringLiteral("Alt+S M"));

    const QStringList expected{
        "Up Up Up: 9 in the field, 9 in force, 7 rows, 7 points, focus 1018",
        "Down: 8 in the field, 8 in force, 7 rows, 7 points, focus 1018",
        "Return: 8 in the field, 8 in force, 9 rows, 9 points, focus 1018",
        "Ctrl+A 2 0 Up: 9 in the field, 9 in force, 9 rows, 9 points, focus 1018",
        "Ctrl+A 1 9 9 Return Up: 200 in the field, 200 in force, 200 rows, 200 points, focus 1018",
        "Up: 200 in the field, 200 in force, 200 rows, 200 points, focus 1018",
        "Return: 200 in the field, 200 in force, 201 rows, 201 points, focus 1018",
        "Ctrl+A 2 Return Down: 1 in the field, 1 in force, 3 rows, 3 points, focus 1018",
        "Down: 1 in the field, 1 in force, 3 rows, 3 points, focus 1018",
        "Return: 1 in the field, 1 in force, 2 rows, 2 points, focus 1018",
    };
    QCOMPARE(steps.join(u'\n'), expected.join(u'\n'));
    QCOMPARE(host.modalTitles, QStringList{QStringLiteral("Spettro del segnale Modulato")});
}

void TestKeyboard::keysCloseAboutBox_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("result");
    QTest::newRow("Space sul pulsante OK") << "Space" << int(IDOK);
    QTest::newRow("Invio") << "Return" << int(IDOK);
    QTest::newRow("Esc") << "Escape" << int(IDCANCEL);
}

void TestKeyboard::keysCloseAboutBox()
{
    QFETCH(QString, keys);
    QFETCH(int, result);

    ScriptedDialogHost host;
    ModulatedWindow main;
    QString focused;
    bool closed = false;
    int ended = -1;
    host.modalScripts.push_back([&](CDialog& dialog) {
        Activate(dialog);
        focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        PressAll(keys);
        closed = !dialog.isVisible();
        ended = dialog.result();
    });
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    PressAll(QStringLiteral("Alt+? M"));

    QCOMPARE(focused, QStringLiteral("item%1").arg(IDOK));
    QVERIFY(closed);
    QCOMPARE(ended, result);
}

void TestKeyboard::focusFrameShows_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("byTab");  // reached with Tab, else focused at opening
    QTest::newRow("variante") << ID_MOD_AMPLITUDE << int(IDC_VARIANT1) << true;
    QTest::newRow("generazione") << ID_MOD_AMPLITUDE << int(IDC_AUTO_SEQUENCE) << true;
    QTest::newRow("OK, il pulsante predefinito") << ID_MOD_AMPLITUDE << int(IDOK) << true;
    QTest::newRow("Cancel") << ID_MOD_AMPLITUDE << int(IDCANCEL) << true;
    QTest::newRow("Refresh") << ID_SPECTRUM_MODULATED << int(IDC_REFRESH) << true;
    QTest::newRow("tabella") << ID_SPECTRUM_MODULATED << int(IDC_HARMONICS_GRID) << true;
    QTest::newRow("OK delle informazioni, all'apertura") << ID_APP_ABOUT << int(IDOK) << false;
}

// The focused control looks different from the same control without the
// focus, by a contrast that can be seen (the focus frame), whether the focus
// came with Tab or was given at opening. Fusion's own marks fail this: the
// default button's outline is the same with and without the focus.
void TestKeyboard::focusFrameShows()
{
    QFETCH(unsigned, command);
    QFETCH(int, control);
    QFETCH(bool, byTab);

    ScriptedDialogHost host;
    ModulatedWindow main;
    QImage focused, unfocused;
    host.modalScripts.push_back([&](CDialog& dialog) {
        Activate(dialog);
        if (byTab)
            QVERIFY(TabTo(dialog, control));
        QWidget* widget = dialog.GetDlgItem(control);
        QCOMPARE(dialog.focusWidget(), widget);
        focused = widget->grab().toImage();
        widget->clearFocus();
        unfocused = widget->grab().toImage();
        dialog.EndDialog(IDCANCEL);
    });
    main.window.ExecuteCommand(command);

    QVERIFY(!focused.isNull());
    QCOMPARE(focused.size(), unfocused.size());
    int strongest = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            strongest = qMax(strongest, qAbs(qGray(focused.pixel(x, y)) - qGray(unfocused.pixel(x, y))));
    }
    // A dark frame on a light face differs by far more; a tint, by less.
    QVERIFY2(strongest >= 128, qPrintable(QStringLiteral("strongest difference %1 of 255").arg(strongest)));
}

void TestKeyboard::menuKeysRunCommands_data()
{
    QTest::addColumn<bool>("spectrum");  // keys pressed in the spectrum window
    QTest::addColumn<QString>("keys");
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<QString>("opens");  // caption of the template dialog it opens

    const QString none;
    QTest::newRow("Alt+M A: Ampiezza") << false << "Alt+M A" << ID_MOD_AMPLITUDE << "Modulazione di Ampiezza";
    QTest::newRow("Alt+M F: Fase") << false << "Alt+M F" << ID_MOD_PHASE << "Modulazione di Fase";
    QTest::newRow("Alt+M Q: QAM") << false << "Alt+M Q" << ID_MOD_QAM << "Modulazione QAM";
    // "F&requenza" and "&Refresh" share their letter: R moves between the
    // two and Enter runs the one selected.
    QTest::newRow("Alt+M R Enter: Frequenza") << false << "Alt+M R Return" << ID_MOD_FREQUENCY
                                              << "Modulazione di Frequenza";
    QTest::newRow("Alt+M R R Enter: Refresh") << false << "Alt+M R R Return" << ID_REFRESH << none;
    QTest::newRow("Alt+F S N: Salva Modulante") << false << "Alt+F S N" << ID_SAVE_MODULATING << none;
    QTest::newRow("Alt+F S M: Salva Modulato") << false << "Alt+F S M" << ID_SAVE_MODULATED << none;
    QTest::newRow("Alt+F N N: Salva con Nome Modulante") << false << "Alt+F N N" << ID_SAVE_AS_MODULATING << none;
    QTest::newRow("Alt+F N M: Salva con Nome Modulato") << false << "Alt+F N M" << ID_SAVE_AS_MODULATED << none;
    QTest::newRow("Alt+F I: Imposta Stampante") << false << "Alt+F I" << ID_PRINT_SETUP << none;
    QTest::newRow("Alt+F A: Apri") << false << "Alt+F A" << ID_FILE_OPEN_SIGNAL << none;
    QTest::newRow("Alt+F V: Esporta segnali in CSV") << false << "Alt+F V" << ID_EXPORT_SIGNALS_CSV << none;
    QTest::newRow("Ctrl+O: Apri") << false << "Ctrl+O" << ID_FILE_OPEN_SIGNAL << none;
    QTest::newRow("Alt+F E: Esci") << false << "Alt+F E" << unsigned(IDOK) << none;
    QTest::newRow("Alt+F O: Ascolta") << false << "Alt+F O" << ID_SOUND_LISTEN << none;
    QTest::newRow("Alt+F D: Esporta audio") << false << "Alt+F D" << ID_SOUND_EXPORT_WAV << none;
    QTest::newRow("Alt+S N: Spettro Modulante") << false << "Alt+S N" << ID_SPECTRUM_MODULATING
                                                << "Spettro del segnale Modulante";
    QTest::newRow("Alt+S M: Spettro Modulato") << false << "Alt+S M" << ID_SPECTRUM_MODULATED
                                               << "Spettro del segnale Modulato";
    QTest::newRow("Alt+V M: Barra degli Strumenti") << false << "Alt+V M" << ID_VIEW_TOOLBAR << none;
    QTest::newRow("Alt+V S: Barra di Stato") << false << "Alt+V S" << ID_VIEW_STATUS_BAR << none;
    QTest::newRow("Alt+V T: Tempo in secondi") << false << "Alt+V T" << ID_VIEW_TIME_IN_SECONDS << none;
    QTest::newRow("Alt+V B: Bit sui pannelli") << false << "Alt+V B" << ID_VIEW_BIT_MARKS << none;
    QTest::newRow("Alt+? M: Informazioni") << false << "Alt+? M" << ID_APP_ABOUT << "Informazioni su Quendra...";
    // The language already shown: the command runs and changes nothing
    // (switching is test_translations' part, under test settings).
    QTest::newRow("Alt+V L I: Lingua Italiano") << false << "Alt+V L I" << ID_VIEW_LANGUAGE_ITALIAN << none;

    QTest::newRow("spettro Alt+F V: Salva") << true << "Alt+F V" << ID_SPECTRUM_SAVE << none;
    QTest::newRow("spettro Alt+F N: Salva con Nome") << true << "Alt+F N" << ID_SPECTRUM_SAVE_AS << none;
    QTest::newRow("spettro Alt+F S: Stampa") << true << "Alt+F S" << ID_SPECTRUM_PRINT << none;
    QTest::newRow("spettro Alt+F I: Imposta Stampante") << true << "Alt+F I" << ID_PRINT_SETUP << none;
    QTest::newRow("spettro Alt+F R: Esporta armoniche in CSV") << true << "Alt+F R" << ID_SPECTRUM_EXPORT_CSV << none;
    QTest::newRow("spettro Alt+F E: Esci") << true << "Alt+F E" << unsigned(IDOK) << none;
    QTest::newRow("spettro Alt+S R: Refresh") << true << "Alt+S R" << unsigned(IDC_REFRESH) << none;
    QTest::newRow("spettro Alt+V M: Barra degli Strumenti") << true << "Alt+V M" << ID_VIEW_TOOLBAR << none;
    QTest::newRow("spettro Alt+V L I: Lingua Italiano") << true << "Alt+V L I" << ID_VIEW_LANGUAGE_ITALIAN << none;
    QTest::newRow("spettro Alt+S P: Portante e bande laterali") << true << "Alt+S P" << ID_SPECTRUM_CARRIER_COUNT
                                                                << none;
    QTest::newRow("spettro Alt+V H: Asse in hertz") << true << "Alt+V H" << ID_SPECTRUM_VIEW_HERTZ << none;
    QTest::newRow("spettro Alt+V D: Ampiezze in decibel") << true << "Alt+V D" << ID_SPECTRUM_VIEW_DECIBEL << none;
}

// Every command of both menu trees, reached by its mnemonics alone. What the
// command then asks (file, print, closing questions) the host cancels.
void TestKeyboard::menuKeysRunCommands()
{
    QFETCH(bool, spectrum);
    QFETCH(QString, keys);
    QFETCH(unsigned, command);
    QFETCH(QString, opens);

    ScriptedDialogHost host;
    ModulatedWindow main;
    std::vector<unsigned> ran;
    const auto press = [&](CDialog& window) {
        Activate(window);
        ran = CommandsRunBy(window, [&] { PressAll(keys); });
        QVERIFY(!QApplication::activePopupWidget());  // the menus closed
    };
    if (spectrum) {
        InSpectrumWindow(host, main.window, [&](CDialog& window) {
            host.modalTitles.clear();
            press(window);
            window.EndDialog(IDCANCEL);
        });
    } else {
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        press(main.window);
    }

    QCOMPARE(ran, std::vector<unsigned>{command});
    QCOMPARE(host.modalTitles, opens.isEmpty() ? QStringList() : QStringList{opens});
}

// Within one menu (and the menu bar) no two items share a mnemonic, and every
// item has one. The one exception is in the menu as the program has always
// had it: "F&requenza" and "&Refresh" under "&Modulazione" (both are still
// reached, see menuKeysRunCommands).
void TestKeyboard::mnemonicsUniquePerMenuLevel()
{
    ScriptedDialogHost host;
    ModulatedWindow main;
    QCOMPARE(MnemonicClashes(main.window, main.window.Bars().MenuBar()).join(u'\n'),
             QStringLiteral("Quendra > &Modulazione: R: F&requenza, &Refresh"));

    QString spectrumClashes = QStringLiteral("not opened");
    InSpectrumWindow(host, main.window, [&](CDialog& window) {
        auto* spectrum = qobject_cast<CTBBDialog*>(&window);
        QVERIFY(spectrum);
        spectrumClashes = MnemonicClashes(window, spectrum->Bars().MenuBar()).join(u'\n');
        window.EndDialog(IDCANCEL);
    });
    QCOMPARE(spectrumClashes, QString());
}

// A screen reader finds the three panes, the plot and the table by name in
// the windows' accessibility trees, and can read the table's headings.
void TestKeyboard::panesPlotAndTableAreNamed()
{
    ScriptedDialogHost host;
    ModulatedWindow main;
    const std::vector<QAccessibleInterface*> tree = AccessibleTree(&main.window);
    const std::pair<const CEditScope*, const char*> panes[] = {
        {&main.window.ModulatingPane(), "Segnale Modulante Vm(t)"},
        {&main.window.CarrierPane(), "Segnale Portante Vp(t)"},
        {&main.window.ModulatedPane(), "Segnale Modulato Vmto(t)"},
    };
    for (const auto& [pane, name] : panes) {
        QAccessibleInterface* found = FindByName(tree, QString::fromUtf8(name));
        QVERIFY2(found, name);
        QCOMPARE(found->object(), pane);
    }

    QString plotName, tableName;
    QStringList headings;
    int rows = -1;
    InSpectrumWindow(host, main.window, [&](CDialog& window) {
        const std::vector<QAccessibleInterface*> spectrumTree = AccessibleTree(&window);
        if (QAccessibleInterface* plot = FindByName(spectrumTree, QStringLiteral("Grafico delle armoniche")))
            plotName = plot->text(QAccessible::Name);
        QAccessibleInterface* table = FindByName(spectrumTree, QStringLiteral("Tabella delle armoniche"));
        if (table && table->tableInterface()) {
            tableName = table->text(QAccessible::Name);
            rows = table->tableInterface()->rowCount();
            for (int col = 0; col < table->tableInterface()->columnCount(); ++col)
                headings << table->tableInterface()->columnDescription(col);
        }
        window.EndDialog(IDCANCEL);
    });
    QCOMPARE(plotName, QStringLiteral("Grafico delle armoniche"));
    QCOMPARE(tableName, QStringLiteral("Tabella delle armoniche"));
    QCOMPARE(headings, (QStringList{QStringLiteral("Armonica"), QStringLiteral("Ampiezza"), QStringLiteral("Fase")}));
    QCOMPARE(rows, 7);  // harmonics 0 to 6 on a first opening
}

// Every menu item and toolbar button of the main window is in its
// accessibility tree, named and pressable, and pressing runs the command.
// Buttons are told apart by name: a save and a spectrum button share their
// menu texts ("Segnale Modulante"), so they are named after their tips.
void TestKeyboard::commandsReachableThroughAccessibility()
{
    ScriptedDialogHost host;
    ModulatedWindow main;
    const std::vector<QAccessibleInterface*> tree = AccessibleTree(&main.window);

    std::set<QAction*> menuItems;
    QStringList buttonNames;
    QAccessibleInterface* amplitudeItem = nullptr;
    QAccessibleInterface* aboutButton = nullptr;
    for (QAccessibleInterface* node : tree) {
        if (!CanPress(node) || node->text(QAccessible::Name).isEmpty())
            continue;
        auto* action = qobject_cast<QAction*>(node->object());
        if (node->role() == QAccessible::MenuItem && action && !action->menu()) {
            menuItems.insert(action);
            if (action->data().toUInt() == ID_MOD_AMPLITUDE)
                amplitudeItem = node;
        }
        auto* button = qobject_cast<QToolButton*>(node->object());
        if (button && button->defaultAction()) {
            buttonNames << node->text(QAccessible::Name);
            if (button->defaultAction()->data().toUInt() == ID_APP_ABOUT)
                aboutButton = node;
        }
    }

    std::set<QAction*> menuCommands;
    std::vector<std::pair<QString, QList<QAction*>>> levels;
    CollectMenuLevels(QString(), main.window.Bars().MenuBar()->actions(), levels);
    for (const auto& level : levels) {
        for (QAction* action : level.second) {
            if (!action->isSeparator() && !action->menu())
                menuCommands.insert(action);
        }
    }
    // The 16 prescribed commands, the six picture and print items and the
    // Apri and CSV items in the File menus, Lingua > Italiano, English,
    // Costellazione, Ascolta and Esporta audio (WAV), Tempo in secondi,
    // Bit sui pannelli and the three zoom commands of Visualizza.
    QCOMPARE(menuCommands.size(), std::size_t(16 + 6 + 2 + 2 + 3 + 2 + 3));
    QVERIFY(menuItems == menuCommands);
    QCOMPARE(buttonNames, (QStringList{
                              QStringLiteral("Esci"),
                              QStringLiteral("Salva segnale Modulante"),
                              QStringLiteral("Salva segnale Modulato"),
                              QStringLiteral("Modulazione di Ampiezza"),
                              QStringLiteral("Modulazione di Frequenza"),
                              QStringLiteral("Modulazione di Fase"),
                              QStringLiteral("Modulazione QAM"),
                              QStringLiteral("Spettro del segnale Modulante"),
                              QStringLiteral("Spettro del segnale Modulato"),
                              QStringLiteral("Informazioni su..."),
                          }));

    QVERIFY(amplitudeItem && aboutButton);
    host.modalScripts.push_back([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    host.modalScripts.push_back([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    amplitudeItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    aboutButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(host.modalTitles,
             (QStringList{QStringLiteral("Modulazione di Ampiezza"), QStringLiteral("Informazioni su Quendra...")}));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
