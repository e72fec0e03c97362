// Start-up and the main window: splash, title, bars, panes, the engine's
// pane settings, resizing and accessibility.
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/AboutDlg.h"
#include "app/QuendraApp.h"
#include "app/QuendraDlg.h"
#include "brevant/CSpalshDlg.h"
#include "brevant/CTBBDialog.h"
#include "engine/EngineConstants.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>


// Drives the splash, the main window and the about box from code and compares titles, bars, panes
// and signal fields with fixed expected values. Windows are local to a test and get InitModal
// before their bars, panes or commands are used, so no window state passes from one test to the
// next. The application object is the exception: it lives for the whole run. Where a command could
// open a dialog or message box, a scripted host stands in for the user and the test then reads
// what it recorded. Engine settings are checked once per row of a scheme and amplitude table.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }
    void splashClosesByItself();
    void splashClosesOnKey();
    void startUpState();
    void windowIconHoldsTheWindowManagerSizes();
    void toolbarLayout();
    void viewTogglesHideAndShowBars();
    void statusBarShowsPrompts();
    void statusBarPanesFollowIndicators();
    void enginePaneSettings_data();
    void enginePaneSettings();
    void panesShareTheHeightOnResize();
    void panesAreNamedForScreenReaders();
    void helpKeyIsAnsweredQuietly();
    void printSetupEditsTheApplicationPrinter();
    void refreshBeforeAnyModulationKeepsPanesEmpty();

private:
    // Built with the test object, before initTestCase runs, and shared by the slots.
    // printSetupEditsTheApplicationPrinter leaves its printer in landscape, so a later test that
    // depends on the orientation must set it first.
    CQuendraApp m_app;
};

// DoModal blocks until the splash closes, and no input is sent here, so the splash itself has to
// end the loop and answer IDOK.
void TestApp::splashClosesByItself()
{
    CSpalshDlg splash(0, nullptr);
    splash.m_bmpSplash = Resources::LoadPixmap(IDB_SPLASH);
    QVERIFY(!splash.m_bmpSplash.isNull());
    QElapsedTimer clock;
    // Started before DoModal, so the measured time covers the whole modal loop. The lower bound
    // gives away 100 ms for a timer that fires early; the upper one is wide, to allow for a slow
    // machine.
    clock.start();
    QCOMPARE(splash.DoModal(), IDOK);
    // It waited for its display time, and did not wait for input.
    QVERIFY(clock.elapsed() >= CSpalshDlg::kDisplayMilliseconds - 100);
    QVERIFY(clock.elapsed() < 20000);
}

void TestApp::splashClosesOnKey()
{
    CSpalshDlg splash(0, nullptr);
    QElapsedTimer clock;
    clock.start();
    // The key has to come from a timer because DoModal does not return until the splash closes;
    // the shot fires inside its event loop. Passing the splash as context drops the call if the
    // splash is already gone.
    QTimer::singleShot(50, &splash, [&splash] { QTest::keyClick(&splash, Qt::Key_Space); });
    QCOMPARE(splash.DoModal(), IDOK);
    // Ending before the display time is up shows that the key closed the splash and not its own
    // timing.
    QVERIFY(clock.elapsed() < CSpalshDlg::kDisplayMilliseconds);
}

void TestApp::startUpState()
{
    // Declared before the window, so it is destroyed after it. The last check of the test requires
    // that nothing unexpected reached it.
    ScriptedDialogHost host;
    CQuendraDlg window;
    // InitModal prepares the dialog without entering a modal loop, so the test keeps control. The
    // separate show() is needed for the isVisible checks, which fail for children of a window that
    // is not shown.
    window.InitModal();
    window.show();
    // The leading space belongs to the expected title.
    QCOMPARE(window.windowTitle(), QStringLiteral(" Quendra"));
    QVERIFY(!window.IsModulatingDirty());
    QVERIFY(!window.IsModulatedDirty());
    QCOMPARE(window.Params().scheme, 0);
    QCOMPARE(window.Modulating().m_nPunti, 0u);
    QCOMPARE(window.Modulated().m_nPunti, 0u);
    QCOMPARE(window.Carrier().m_nPunti, 0u);
    QVERIFY(window.Bars().MenuBar());
    QVERIFY(window.Bars().StatusBar());
    QVERIFY(window.Bars().StatusBar()->isVisible());

    // The three panes took the placeholders' places, top to bottom, empty.
    const CEditScope* panes[] = {&window.ModulatingPane(), &window.CarrierPane(), &window.ModulatedPane()};
    for (const CEditScope* pane : panes) {
        QCOMPARE(pane->parentWidget(), window.Client());
        QVERIFY(pane->isVisible());
        QVERIFY(pane->Points().empty());
        QCOMPARE(pane->Settings().xGrid, 5.0);
    }
    // geometry() is relative to the parent, and the loop above proved that the panes share one, so
    // their edges compare directly. The array order is the expected order on screen.
    QVERIFY(panes[0]->geometry().bottom() < panes[1]->geometry().top());
    QVERIFY(panes[1]->geometry().bottom() < panes[2]->geometry().top());

    // Before any modulation the spectrum and save commands are disabled; Esci,
    // the modulations and About are enabled.
    for (unsigned id : {ID_SPECTRUM_MODULATING, ID_SPECTRUM_MODULATED, ID_SAVE_MODULATING, ID_SAVE_MODULATED,
                        ID_SAVE_AS_MODULATING, ID_SAVE_AS_MODULATED}) {
        QAction* action = ActionOf(window, id);
        // The id is the failure message, because the line number alone would not tell which turn
        // of the loop failed.
        QVERIFY2(action, qPrintable(QString::number(id)));
        QVERIFY2(!action->isEnabled(), qPrintable(QString::number(id)));
    }
    // IDOK is cast so that the braced list has a single element type, which the range-for needs to
    // deduce it.
    for (unsigned id : {unsigned(IDOK), ID_APP_ABOUT, ID_REFRESH, ID_PRINT_SETUP})
        QVERIFY2(ActionOf(window, id)->isEnabled(), qPrintable(QString::number(id)));
    QVERIFY(host.unexpected.isEmpty());
}

// Title bar, task bar and window switcher ask for 16 to 64 pixels; larger
// sizes would only travel to the display server with every window shown.
// The dialogs opened from the main window show the same icon.
void TestApp::windowIconHoldsTheWindowManagerSizes()
{
    CQuendraDlg window;
    window.InitModal();
    CAboutDlg about(&window);
    about.InitModal();
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    for (const QWidget* shown : {static_cast<const QWidget*>(&window), static_cast<const QWidget*>(&about)}) {
        const QIcon icon = shown->windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        // Sorted by width so that the comparison does not depend on the order in which the icon
        // lists its sizes. An extra size fails just as a lacking one does.
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, expected);
        // The ratio of 1.0 keeps screen scaling out: a 16 by 16 request must give 16 by 16 pixels,
        // on a high-density screen too.
        for (QSize size : expected)
            QCOMPARE(icon.pixmap(size, 1.0).size(), size);
    }
    // Equal cache keys mean that both are copies of the same icon, not two icons that look alike.
    QCOMPARE(window.OnQueryDragIcon().cacheKey(), window.windowIcon().cacheKey());

    // The about box's picture of the icon.
    const QList<QLabel*> labels = about.Client()->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return !label->pixmap().isNull() && label->pixmap().width() >= 32;
    }));
}

void TestApp::toolbarLayout()
{
    CQuendraDlg window;
    window.InitModal();
    QToolBar* bar = window.Bars().ToolBar();
    QVERIFY(bar);
    QStringList layout;
    int buttons = 0;
    // Flattens the bar into one string, a command id for a button and "|" for a separator, so that
    // a single comparison covers ids, order and grouping.
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) {
            layout << QStringLiteral("|");
        } else {
            layout << QString::number(action->data().toUInt());
            ++buttons;
            QVERIFY(!action->icon().isNull());
            QVERIFY(!action->toolTip().isEmpty());
        }
    }
    QCOMPARE(buttons, 10);
    // The groups hold 1, 2, 4, 2 and 1 buttons, which makes the ten counted above. The ids are
    // written as numbers, so renumbering a command in resource.h means changing this text too.
    QCOMPARE(layout.join(u' '),
             QStringLiteral("1 | 32794 32797 | 32772 32773 32774 32775 | 32776 32778 | 57664"));
    QCOMPARE(ActionOf(window, ID_MOD_AMPLITUDE)->toolTip(), QStringLiteral("Modulazione di Ampiezza"));
    QCOMPARE(ActionOf(window, IDOK)->toolTip(), QStringLiteral("Esci"));
}

void TestApp::viewTogglesHideAndShowBars()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    QAction* toolbar = ActionOf(window, ID_VIEW_TOOLBAR);
    QAction* status = ActionOf(window, ID_VIEW_STATUS_BAR);
    QVERIFY(toolbar && status);
    QVERIFY(toolbar->isChecked() && status->isChecked());

    toolbar->trigger();
    // isHidden is true only for a widget that was itself hidden, so a window that is not on screen
    // could not make this pass by accident.
    QVERIFY(window.Bars().ToolBar()->isHidden());
    QVERIFY(!toolbar->isChecked());
    // The two toggles must stay independent: hiding the toolbar leaves the status bar's check mark
    // alone.
    QVERIFY(status->isChecked());

    status->trigger();
    QVERIFY(window.Bars().StatusBar()->isHidden());
    QVERIFY(!status->isChecked());

    toolbar->trigger();
    status->trigger();
    QVERIFY(window.Bars().ToolBar()->isVisible());
    QVERIFY(window.Bars().StatusBar()->isVisible());
    QVERIFY(toolbar->isChecked() && status->isChecked());
}

void TestApp::statusBarShowsPrompts()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStatusBar* status = window.Bars().StatusBar();

    // Hovering a toolbar button shows the first part of its prompt.
    QWidget* button = window.Bars().ToolBar()->widgetForAction(ActionOf(window, ID_MOD_PHASE));
    QVERIFY(button);
    QTest::mouseMove(button);
    // Retried, because the prompt arrives through the event loop some time after the mouse move.
    QTRY_COMPARE(status->currentMessage(), QStringLiteral("Simula la modulazione di fase"));

    // A highlighted menu item does too.
    QAction* about = ActionOf(window, ID_APP_ABOUT);
    // Qt delivers this status tip directly, so the message can be compared at once, without a
    // retry.
    about->showStatusText(window.Bars().MenuBar());
    QCOMPARE(status->currentMessage(),
             QStringLiteral("Visualizza le informazioni sul programma, il numero di versione e le "
                            "informazioni di copyright"));

    // Leaving the command shows the idle message again.
    QStatusTipEvent leave{QString()};
    // An empty status tip is what Qt sends when the pointer leaves a command; the window must
    // answer it with the idle text instead of a blank bar.
    QCoreApplication::sendEvent(&window, &leave);
    QCOMPARE(status->currentMessage(), QStringLiteral("Pronto"));
}

// A status bar holds the indicators given to Set: 0 the pane of the prompts,
// any other id a pane showing that id's string; no indicators, no status bar.
void TestApp::statusBarPanesFollowIndicators()
{
    // The id arrays are declared before the dialogs that receive pointers to them, and so outlive
    // them.
    const unsigned buttons[] = {IDOK};
    struct WithPanes : CTBDialog {
        WithPanes(const unsigned* panes, int count, const unsigned* buttons) : CTBDialog(0)
        {
            Set(panes, count, buttons, 1, IDR_MAINFRAME);
        }
    };
    struct WithoutStatusBar : CTBBDialog {
        explicit WithoutStatusBar(const unsigned* buttons) : CTBBDialog(0) { Set(buttons, 1, IDR_SPECTRUM); }
    };
    // Collects the labels at any depth under the bar. The pane of the prompts must not appear
    // among them: {0} gives an empty list, and {0, IDS_APP_TITLE} gives just "Quendra".
    const auto paneTexts = [](const QStatusBar& bar) {
        QStringList texts;
        for (const QLabel* label : bar.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };

    const unsigned promptsOnly[] = {0};
    WithPanes main(promptsOnly, 1, buttons);
    main.InitModal();
    QVERIFY(main.Bars().StatusBar());
    QCOMPARE(paneTexts(*main.Bars().StatusBar()), QStringList());
    QCOMPARE(main.Bars().StatusBar()->currentMessage(), QStringLiteral("Pronto"));

    const unsigned withTitle[] = {0, IDS_APP_TITLE};
    WithPanes titled(withTitle, 2, buttons);
    titled.InitModal();
    QVERIFY(titled.Bars().StatusBar());
    QCOMPARE(paneTexts(*titled.Bars().StatusBar()), QStringList{QStringLiteral("Quendra")});

    WithoutStatusBar spectrum(buttons);
    spectrum.InitModal();
    QVERIFY(spectrum.Bars().ToolBar());
    QVERIFY(!spectrum.Bars().StatusBar());
    // A new QAction starts enabled, so finding it disabled proves that UpdateAllCommandUI reached
    // it and saw that there is no status bar to toggle.
    QAction statusCommand;
    statusCommand.setData(ID_VIEW_STATUS_BAR);
    spectrum.RegisterCommandAction(&statusCommand);
    spectrum.UpdateAllCommandUI();
    QVERIFY(!statusCommand.isEnabled());
}

void TestApp::enginePaneSettings_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<double>("amplitude");
    const std::pair<const char*, ModScheme> schemes[] = {
        {"ASK", SCHEME_ASK}, {"OOK", SCHEME_OOK},   {"FSK", SCHEME_FSK},     {"CPFSK", SCHEME_CPFSK},
        {"PSK", SCHEME_PSK}, {"DPSK", SCHEME_DPSK}, {"4-QAM", SCHEME_QAM4}, {"16-QAM", SCHEME_QAM16},
    };
    // Eight schemes by three amplitudes make 24 rows, named like "ASK, A 2.5". With 1.0 alone, a
    // field fixed at 1 could not be told from one that follows the amplitude.
    for (const auto& [name, scheme] : schemes) {
        for (double amplitude : {1.0, 2.5, 0.04})
            QTest::addRow("%s, A %g", name, amplitude) << scheme << amplitude;
    }
}

void TestApp::enginePaneSettings()
{
    QFETCH(ModScheme, scheme);
    QFETCH(double, amplitude);
    CQuendraDlg window;
    window.InitModal();
    // This fills the whole record, so the row's amplitude has to be set after it and before the
    // engine runs.
    SetDefaultRecord(window.Params(), scheme);
    window.Params().carrierAmplitude = amplitude;
    RunEngineOf(window);

    // The same for every scheme and amplitude, and a little above the last time value checked
    // below, 188.4956, so the whole trace fits. QCOMPARE allows doubles a relative difference of
    // about 1e-12.
    const double fullScale = 190.63435551884322;
    QCOMPARE(window.Modulating().m_nPunti, 751u);
    QCOMPARE(window.Carrier().m_nPunti, 751u);
    QCOMPARE(window.Modulated().m_nPunti, 751u);
    // The pulse train's fields do not follow the amplitude; the carrier's and
    // the modulated signal's do, whatever the envelope levels are.
    QCOMPARE(window.Modulating().m_dFrequenza, 400.0);
    QCOMPARE(window.Modulating().m_dAmpiezza, 1.0);
    QCOMPARE(window.Modulating().m_dPicco, 1.0);
    QCOMPARE(window.Modulating().m_nTipo, 2);
    QCOMPARE(window.Modulating().m_dDurata, 0.02);
    QCOMPARE(window.Modulating().m_dPasso, engine::SAMPLE_STEP);
    for (const CSignal* s : {&window.Carrier(), &window.Modulated()}) {
        QCOMPARE(s->m_dAmpiezza, amplitude);
        QCOMPARE(s->m_dPicco, amplitude);
        QCOMPARE(s->m_dFrequenza, 1500.0);
        QCOMPARE(s->m_dDurata, 0.02);
        QCOMPARE(s->m_dPasso, engine::SAMPLE_STEP);
        QCOMPARE(s->m_nTipo, 0);
    }

    // The QAM pane follows the largest sample, which the amplitude does not
    // scale; every other bottom pane follows the amplitude.
    const bool qam = FamilyOf(scheme) == MOD_QAM;
    const CSignal& modulated = window.Modulated();
    // Measured from the samples themselves, by absolute value, so that a negative extreme counts
    // as well. The QAM row of the table below builds its expected scale on it.
    double peak = 0.0;
    for (unsigned i = 0; i < modulated.m_nPunti; ++i)
        peak = std::max(peak, std::abs(modulated.m_pY[i]));
    QVERIFY(peak > 0.0);
    if (qam)
        QVERIFY2(peak > 1.0 && peak <= std::sqrt(2.0), qPrintable(QString::number(peak, 'g', 17)));
    struct Expected {
        const CEditScope* pane;
        const CSignal* signal;
        double yScale;
        int xType;
        int playMode;
    };
    // With amplitude 2.5 the carrier pane expects 2.5 * 2.2 = 5.5, while the pulse pane stays at
    // 1.2. A QAM peak of 1.4 would give 1.4 * 2.1 = 2.94 at any amplitude. A play mode of -1 means
    // that the row does not check it.
    const Expected panes[] = {
        {&window.ModulatingPane(), &window.Modulating(), 1.2, 3, 3},
        {&window.CarrierPane(), &window.Carrier(), amplitude * 2.2, 1, -1},
        {&window.ModulatedPane(), &window.Modulated(), qam ? peak * 2.1 : amplitude * 2.2, 1, -1},
    };
    for (const Expected& e : panes) {
        QCOMPARE(e.pane->XFullScale(), fullScale);
        QCOMPARE(e.pane->YFullScale(), e.yScale);
        QCOMPARE(e.pane->Settings().xType, e.xType);
        QCOMPARE(e.pane->Settings().yType, 5);
        if (e.playMode > 0)
            QCOMPARE(e.pane->Settings().playMode, e.playMode);
        // Each pane got a copy of its own signal.
        QCOMPARE(e.pane->Points().size(), std::size_t(751));
        QCOMPARE(e.pane->Points()[94].x(), e.signal->m_pX[94]);
        // The time axes are identical, so x cannot tell one signal from another; y is the value
        // that ties the pane to its own signal.
        QCOMPARE(e.pane->Points()[94].y(), e.signal->m_pY[94]);
    }
    // Identical time axes for the three signals.
    for (unsigned i = 0; i < 751; ++i) {
        QCOMPARE(window.Carrier().m_pX[i], window.Modulating().m_pX[i]);
        QCOMPARE(window.Modulated().m_pX[i], window.Modulating().m_pX[i]);
    }
    // Index 750 is the last of the 751 samples. The value agrees with 2 * pi * 1500 * 0.02 to
    // about eight digits, so the axis runs in radians of the carrier and not in seconds.
    QCOMPARE(window.Modulating().m_pX[750], 188.49555923999765);
}

void TestApp::panesShareTheHeightOnResize()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const CEditScope* panes[] = {&window.ModulatingPane(), &window.CarrierPane(), &window.ModulatedPane()};
    QList<QLabel*> captions;
    // Captions are recognised by their text; the count of three guards against another label that
    // starts with the same word.
    for (QLabel* label : window.Client()->findChildren<QLabel*>()) {
        if (label->text().startsWith(QLatin1String("Segnale")))
            captions << label;
    }
    QCOMPARE(captions.size(), 3);
    const int captionHeight = captions[0]->height();
    const int paneHeight = panes[0]->height();

    window.resize(window.width() + 300, window.height() + 300);
    // The 300 added pixels are about 100 for each of three panes, so a gain above 80 leaves some
    // slack. It is retried because the new size may take effect only after further events.
    QTRY_VERIFY(panes[0]->height() > paneHeight + 80);
    for (const CEditScope* pane : panes) {
        // Two pixels of difference are allowed for heights that do not divide evenly by three.
        QVERIFY(qAbs(pane->height() - panes[0]->height()) <= 2);
        QVERIFY(pane->geometry().right() <= window.Client()->width());
        QVERIFY(pane->width() > window.Client()->width() * 9 / 10);
    }
    // Captions keep their height, so all the added room has to go to the panes.
    for (QLabel* caption : captions)
        QCOMPARE(caption->height(), captionHeight);
    // Still stacked caption, pane, caption, pane, ... without overlap.
    QVERIFY(panes[0]->geometry().bottom() < panes[1]->geometry().top());
    QVERIFY(panes[1]->geometry().bottom() < panes[2]->geometry().top());
    QVERIFY(panes[2]->geometry().bottom() <= window.Client()->height());
}

void TestApp::panesAreNamedForScreenReaders()
{
    CQuendraDlg window;
    window.InitModal();
    window.show();
    const std::pair<const CEditScope*, QString> names[] = {
        {&window.ModulatingPane(), QStringLiteral("Segnale Modulante Vm(t)")},
        {&window.CarrierPane(), QStringLiteral("Segnale Portante Vp(t)")},
        {&window.ModulatedPane(), QStringLiteral("Segnale Modulato Vmto(t)")},
    };
    for (const auto& [pane, name] : names) {
        // Qt takes a non-const object here, hence the cast. The interface belongs to Qt's own
        // cache and must not be deleted.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<CEditScope*>(pane));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }
    QAccessibleInterface* toolbar = QAccessible::queryAccessibleInterface(window.Bars().ToolBar());
    QVERIFY(toolbar);
    // A lower bound, matching the ten buttons of toolbarLayout, since separators may be counted as
    // children too.
    QVERIFY(toolbar->childCount() >= 10);
}

void TestApp::helpKeyIsAnsweredQuietly()
{
    ScriptedDialogHost host;
    CQuendraDlg window;
    window.InitModal();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // F1 must neither close the window nor raise a message box; the host would have recorded the
    // latter.
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(window.isVisible());
    QVERIFY(host.messages.empty());
    QVERIFY(host.unexpected.isEmpty());
}

void TestApp::printSetupEditsTheApplicationPrinter()
{
    ScriptedDialogHost host;
    // Queued before the command runs, because the dialog is answered while ExecuteCommand is still
    // working. For a dialog that is not setup-only the answer is a cancel with the printer
    // untouched.
    host.printAnswers.push_back([](CPrintDialog& dialog, QPrinter& printer) {
        if (!dialog.IsSetupOnly())
            return IDCANCEL;
        printer.setPageOrientation(QPageLayout::Landscape);
        return IDOK;
    });
    CQuendraDlg window;
    window.InitModal();
    window.ExecuteCommand(ID_PRINT_SETUP);
    QCOMPARE(host.printDialogs.size(), std::size_t(1));
    QVERIFY(host.printDialogs[0].setupOnly);
    // The choice stays in the application object for the rest of the run.
    QCOMPARE(m_app.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(host.unexpected.isEmpty());
}

void TestApp::refreshBeforeAnyModulationKeepsPanesEmpty()
{
    CQuendraDlg window;
    window.InitModal();
    // The command is enabled from the start, as startUpState checks, so it has to cope with
    // signals of zero points and leave the panes empty.
    window.ExecuteCommand(ID_REFRESH);
    QVERIFY(window.ModulatingPane().Points().empty());
    QVERIFY(window.CarrierPane().Points().empty());
    QVERIFY(window.ModulatedPane().Points().empty());
    QCOMPARE(window.Modulating().m_nPunti, 0u);
}

// Supplies main: it creates the QApplication first, then the test object with its m_app, and runs
// the slots in the order of their declaration. The moc include is needed because a Q_OBJECT class
// is declared in a .cpp.
QTEST_MAIN(TestApp)
#include "test_app.moc"
