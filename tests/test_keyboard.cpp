// Keyboard and screen-reader use of the windows, with real key events: the
// tab order of every dialog, every menu command by its mnemonics, mnemonics
// unique within each menu, and what the accessibility interface names and
// offers (panes, plot, table, menu items, toolbar buttons).
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "brevant/CTBBDialog.h"
#include "platform/CGridCtrl.h"
#include "platform/CWinApp.h"
#include "platform/Ids.h"
#include "res/resource.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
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
        window.SetModulatingDirty(true);
        window.SetModulatedDirty(true);
        window.UpdateAllCommandUI();  // as the event loop does when it goes idle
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
    QTest::addColumn<QList<int>>("order");
    // The family's unused fields are disabled, and Tab passes over them; the
    // radio buttons are not tab stops.
    QTest::newRow("Ampiezza") << ID_MOD_AMPLITUDE
                              << QList<int>{IDC_AMPLITUDE, IDC_FREQUENCY, IDC_SIM_TIME, IDC_SEQUENCE, IDOK, IDCANCEL};
    QTest::newRow("Frequenza") << ID_MOD_FREQUENCY
                               << QList<int>{IDC_AMPLITUDE, IDC_FREQUENCY, IDC_DEVIATION, IDC_SIM_TIME, IDC_SEQUENCE, IDOK,
                                             IDCANCEL};
    QTest::newRow("Fase") << ID_MOD_PHASE
                          << QList<int>{IDC_AMPLITUDE, IDC_FREQUENCY, IDC_PHASE_SHIFT, IDC_SIM_TIME, IDC_SEQUENCE, IDOK,
                                        IDCANCEL};
    QTest::newRow("QAM") << ID_MOD_QAM
                         << QList<int>{IDC_AMPLITUDE, IDC_FREQUENCY, IDC_SIM_TIME, IDC_SEQUENCE, IDOK, IDCANCEL};
    QTest::newRow("spettro") << ID_SPECTRUM_MODULATED << QList<int>{IDC_HARMONICS_COUNT, IDC_REFRESH};
    QTest::newRow("informazioni") << ID_APP_ABOUT << QList<int>{IDOK};
}

void TestKeyboard::tabWalksTemplateOrder()
{
    QFETCH(unsigned, command);
    QFETCH(QList<int>, order);

    ScriptedDialogHost host;
    ModulatedWindow main;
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

// The table is not in the tab ring, but a click puts the focus in it (to
// move through its cells with the arrows); Tab then goes on to the ring
// instead of walking the cells.
void TestKeyboard::tabLeavesTheTable()
{
    ScriptedDialogHost host;
    ModulatedWindow main;
    QString afterTab;
    bool tableFocused = false;
    InSpectrumWindow(host, main.window, [&](CDialog& window) {
        Activate(window);
        auto* table = window.findChild<CGridCtrl*>();
        QVERIFY(table);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(2, 1)).center());
        tableFocused = window.focusWidget() == table;
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        afterTab = window.focusWidget() ? window.focusWidget()->objectName() : QString();
        window.EndDialog(IDCANCEL);
    });
    QVERIFY(tableFocused);
    QCOMPARE(afterTab, QStringLiteral("item%1").arg(IDC_HARMONICS_COUNT));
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
    QTest::newRow("Alt+F E: Esci") << false << "Alt+F E" << unsigned(IDOK) << none;
    QTest::newRow("Alt+S N: Spettro Modulante") << false << "Alt+S N" << ID_SPECTRUM_MODULATING
                                                << "Spettro del segnale Modulante";
    QTest::newRow("Alt+S M: Spettro Modulato") << false << "Alt+S M" << ID_SPECTRUM_MODULATED
                                               << "Spettro del segnale Modulato";
    QTest::newRow("Alt+V M: Barra degli Strumenti") << false << "Alt+V M" << ID_VIEW_TOOLBAR << none;
    QTest::newRow("Alt+V S: Barra di Stato") << false << "Alt+V S" << ID_VIEW_STATUS_BAR << none;
    QTest::newRow("Alt+? M: Informazioni") << false << "Alt+? M" << ID_APP_ABOUT << "Informazioni su Quendra...";

    QTest::newRow("spettro Alt+F V: Salva") << true << "Alt+F V" << ID_SPECTRUM_SAVE << none;
    QTest::newRow("spettro Alt+F N: Salva con Nome") << true << "Alt+F N" << ID_SPECTRUM_SAVE_AS << none;
    QTest::newRow("spettro Alt+F S: Stampa") << true << "Alt+F S" << ID_SPECTRUM_PRINT << none;
    QTest::newRow("spettro Alt+F I: Imposta Stampante") << true << "Alt+F I" << ID_PRINT_SETUP << none;
    QTest::newRow("spettro Alt+F E: Esci") << true << "Alt+F E" << unsigned(IDOK) << none;
    QTest::newRow("spettro Alt+S R: Refresh") << true << "Alt+S R" << unsigned(IDC_REFRESH) << none;
    QTest::newRow("spettro Alt+V M: Barra degli Strumenti") << true << "Alt+V M" << ID_VIEW_TOOLBAR << none;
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
    QCOMPARE(menuCommands.size(), std::size_t(16));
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
