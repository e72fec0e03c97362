// The framework layer: number texts, dialog units, command routing, data
// exchange failures and the atomic file replacement.
#include "FileContents.h"
#include "ScriptedDialogHost.h"

#include "platform/CArchive.h"
#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "platform/CFile.h"
#include "platform/DialogUnits.h"
#include "platform/NumberText.h"
#include "platform/Resources.h"
#include "platform/TemplateLayout.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// This id ties the template registered by InstallTestDialog to the TestDialog constructor, which
// passes nothing else to its base. Changing the number in one place only would leave the dialog
// without its template.
constexpr int kTestDialog = 9001;
constexpr int kNumberField = 1;
constexpr int kCountField = 2;
// The three commands stand for the three routing cases: a table entry with a handler only, an
// entry that also has an update handler, and an id that appears in no table entry of TestDialog.
constexpr unsigned kHandled = 5001;
constexpr unsigned kWithUpdate = 5002;
constexpr unsigned kUnhandled = 5003;

// Has to run before a test builds a TestDialog, because the dialog names its template by id alone;
// initTestCase takes care of that.
void InstallTestDialog()
{
    Resources::AddDialog({kTestDialog, QStringLiteral("Prova"), 200, 100, 0, false, false,
                          {
                              {kNumberField, ControlKind::Edit, {}, 10, 10, 60, 14, Border | TabStop},
                              {kCountField, ControlKind::Edit, {}, 10, 30, 60, 14, Border | TabStop},
                          }});
}

class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(kTestDialog) {}

    // One function serves both directions: filling the controls from the members and reading them
    // back. The order matters, since the failure test relies on the number being exchanged before
    // the count.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kNumberField, number);
        DDX_Text(pDX, kCountField, count);
    }

    void OnHandled() { ++handled; }
    void OnUpdateWithUpdate(CCmdUI* ui) { ui->Enable(updateEnables); }
    void OnWithUpdate() {}

    // The dialog's own table is tried first and the base class only when Dispatch returns false.
    // Without the second half, ids such as IDOK, which this table lacks, would reach no handler.
    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override
    {
        // Static, so one table serves every instance. It holds member pointers rather than bound
        // objects, which is why Dispatch also receives `this`.
        static const CommandEntry<TestDialog> table[] = {
            {.id = kHandled, .handler = &TestDialog::OnHandled},
            {.id = kWithUpdate, .handler = &TestDialog::OnWithUpdate, .update = &TestDialog::OnUpdateWithUpdate},
        };
        return Dispatch(this, table, id, request, ui) || CDialog::OnCmdMsg(id, request, ui);
    }

    // The starting values double as a witness: the failure test expects the edits to show "1.5"
    // and "6", and these members to keep both values after a refused exchange.
    double number = 1.5;
    unsigned count = 6;
    int handled = 0;
    // Starts false so that a command with a working handler is still shown disabled, which can
    // only come from its update handler.
    bool updateEnables = false;
};

}  // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void formatDouble_data();
    void formatDouble();
    void parseDouble_data();
    void parseDouble();
    void parseUnsigned_data();
    void parseUnsigned();
    void dialogUnits();
    void templateLayout_data();
    void templateLayout();
    void centredIcon_data();
    void centredIcon();
    void prompts();
    void commandRouting();
    void dataExchangeFailureStopsAndFocuses();
    void fileReplacedOnlyOnClose();
    void fileThatCannotBeOpened_data();
    void fileThatCannotBeOpened();
};

void TestPlatform::initTestCase()
{
    // The data exchange test expects this same name as the caption of the failure message.
    QCoreApplication::setApplicationName(QStringLiteral("Quendra"));
    InstallTestDialog();
}

void TestPlatform::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 1500.0 << "1500";
    QTest::newRow("fraction") << 0.02 << "0.02";
    // The value is 16/1500 = 0.010666..., which repeats without end. Fifteen significant digits,
    // not counting the leading zeros, give 106666666666667 with the last digit rounded up.
    QTest::newRow("fifteen digits") << (1.0 / 1500.0) * 8 * 2 << "0.0106666666666667";
    QTest::newRow("180") << 180.0 << "180";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("cut degrees") << 29.99 << "29.99";
    // Rounded to 15 digits these would show 1.79769313486232e+308, beyond
    // the double range: a field could not read its own text back.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.79769313486231e+308";
    QTest::newRow("largest negative") << -std::numeric_limits<double>::max() << "-1.79769313486231e+308";
    // The digits after 1.79769313486231 are 51, so plain rounding to 15 digits would go up to
    // ...232 and leave the double range. The expected text stays at ...231.
    QTest::newRow("lowest that rounds up") << 1.7976931348623151e308 << "1.79769313486231e+308";
}

void TestPlatform::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatDouble(value), text);
    // Asks only that the text can be read, not that it gives the same number: fifteen digits may
    // lose the last bits, as the largest double does when it comes back slightly smaller.
    QVERIFY(ParseDouble(text).has_value());
}

void TestPlatform::parseDouble_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "1500" << true << 1500.0;
    QTest::newRow("blanks around") << "  0.02 " << true << 0.02;
    QTest::newRow("sign") << "-5" << true << -5.0;
    QTest::newRow("plus sign") << "+2.5" << true << 2.5;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("point first") << ".5" << true << 0.5;
    QTest::newRow("point last") << "5." << true << 5.0;
    // This is the text that the "fifteen digits" row of formatDouble produces, so the two tables
    // together cover writing a value and reading it again.
    QTest::newRow("fifteen digits back") << "0.0106666666666667" << true << 0.0106666666666667;
    // The point is the only decimal sign accepted. A comma makes the whole text invalid instead of
    // ending the number at 0.
    QTest::newRow("comma") << "0,02" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank only") << "   " << false << 0.0;
    // This row and the next two hold forms that the C library's strtod would accept, so a parser
    // built directly on it would fail here.
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("trailing text") << "12abc" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    QTest::newRow("overflow") << "1e400" << false << 0.0;
    // 1e-400 lies below the smallest positive double, about 4.9e-324. It is refused rather than
    // quietly turned into 0.
    QTest::newRow("underflow") << "1e-400" << false << 0.0;
    QTest::newRow("two signs") << "+-1" << false << 0.0;
}

void TestPlatform::parseDouble()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const auto parsed = ParseDouble(text);
    QCOMPARE(parsed.has_value(), valid);
    // In the invalid rows the value column is only a filler, and there is no parsed number to
    // dereference. For doubles QCOMPARE allows a tiny relative difference.
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestPlatform::parseUnsigned_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<unsigned>("value");
    QTest::newRow("six") << "6" << true << 6u;
    QTest::newRow("zero") << "0" << true << 0u;
    QTest::newRow("blanks") << " 350 " << true << 350u;
    // 4294967295 is 2^32 - 1, the top of a 32-bit unsigned. The next row is one higher and must be
    // refused, not wrapped round to 0.
    QTest::newRow("largest") << "4294967295" << true << 4294967295u;
    QTest::newRow("too large") << "4294967296" << false << 0u;
    // A conversion in the style of strtoul would turn -1 into 4294967295; here a minus sign makes
    // the text invalid.
    QTest::newRow("negative") << "-1" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("fraction") << "2.5" << false << 0u;
}

void TestPlatform::parseUnsigned()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(unsigned, value);
    const auto parsed = ParseUnsigned(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestPlatform::dialogUnits()
{
    const DialogBaseUnits units{6, 13};
    // Four horizontal units make one base width and eight vertical units one base height, hence 4
    // gives 6 pixels and 8 gives 13.
    QCOMPARE(units.ToPixelsX(4), 6);
    QCOMPARE(units.ToPixelsY(8), 13);
    // x is 10 * 6 / 4 = 15 and y is 20 * 13 / 8 = 32.5, rounded up to 33. The width is 40 * 6 / 4
    // = 60 and the height 16 * 13 / 8 = 26.
    QCOMPARE(units.ToPixels(10, 20, 40, 16), QRect(15, 33, 60, 26));
    // Adjacent rectangles stay adjacent: the right edge of one is the left of the next.
    const QRect left = units.ToPixels(7, 3, 57, 14);
    // The first rectangle ends at unit 7 + 57 = 64, where this one starts, at pixel 96. Rounding
    // the width by itself would give 11 + 86 = 97 and an overlap of one pixel, so the edges have
    // to be converted, not the sizes.
    const QRect right = units.ToPixels(64, 3, 10, 14);
    // Adds the width by hand because QRect::right() returns left + width - 1.
    QCOMPARE(left.left() + left.width(), right.left());
}

void TestPlatform::templateLayout_data()
{
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QList<QRect>>("rects");
    // One unit one pixel. Caption, pane, caption, pane, hidden pane (tall
    // but not sharing), button: the panes take the extra height in
    // proportion to their template heights (30 and 60 units), what lies
    // below a pane moves down by its share, widths follow the client.
    QTest::newRow("template size") << true << QSize(100, 140)
        << QList<QRect>{{0, 0, 100, 10}, {0, 10, 100, 30}, {0, 40, 100, 10}, {0, 50, 100, 60},
                        {0, 110, 50, 40}, {50, 120, 50, 20}};
    // The client is 230 - 140 = 90 units taller, split 30 to 60 between the panes: they grow to 60
    // and 120. The second caption moves from 40 to 70, and the controls below both panes move down
    // by the full 90. Horizontal positions and widths double.
    QTest::newRow("taller and wider") << true << QSize(200, 230)
        << QList<QRect>{{0, 0, 200, 10}, {0, 10, 200, 60}, {0, 70, 200, 10}, {0, 80, 200, 120},
                        {0, 200, 100, 40}, {100, 210, 100, 20}};
    QTest::newRow("fixed size ignores the client") << false << QSize(200, 230)
        << QList<QRect>{{0, 0, 100, 10}, {0, 10, 100, 30}, {0, 40, 100, 10}, {0, 50, 100, 60},
                        {0, 110, 50, 40}, {50, 120, 50, 20}};
    // A default QSize is invalid, with -1 for both sides. The layout must then use the template's
    // own size and not shrink to nothing.
    QTest::newRow("not yet shown") << true << QSize()
        << QList<QRect>{{0, 0, 100, 10}, {0, 10, 100, 30}, {0, 40, 100, 10}, {0, 50, 100, 60},
                        {0, 110, 50, 40}, {50, 120, 50, 20}};
}

void TestPlatform::templateLayout()
{
    QFETCH(bool, resizable);
    QFETCH(QSize, client);
    QFETCH(QList<QRect>, rects);
    const DialogTemplate tmpl{.id = 1, .caption = {}, .cx = 100, .cy = 140, .menuId = 0, .resizable = resizable,
                              .toolWindowCaption = false, .controls = {
        {1, ControlKind::Static, {}, 0, 0, 100, 10},
        {2, ControlKind::Edit, {}, 0, 10, 100, 30},
        {3, ControlKind::Static, {}, 0, 40, 100, 10},
        {4, ControlKind::Edit, {}, 0, 50, 100, 60},
        {5, ControlKind::PushButton, {}, 0, 110, 50, 40, Hidden},
        {6, ControlKind::PushButton, {}, 50, 120, 50, 20},
    }};
    // Base units of 4 by 8 cancel the division by 4 and 8, so the expected rectangles can be
    // written directly in template units.
    const std::vector<QRect> laidOut = LayoutTemplate(tmpl, DialogBaseUnits{4, 8}, client);
    QCOMPARE(QList<QRect>(laidOut.begin(), laidOut.end()), rects);
}

void TestPlatform::centredIcon_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("position");
    // The margin is (132 - 32 + 1) / 2 = 50 after integer division, and (72 - 32 + 1) / 2 = 20. In
    // the next row the added 1 matters: 102 / 2 = 51 and 42 / 2 = 21.
    QTest::newRow("even margins") << 132 << 72 << QPoint(50, 20);
    QTest::newRow("odd margin goes left and top") << 133 << 73 << QPoint(51, 21);
    // (20 - 32 + 1) / 2 = -5.5, truncated toward zero.
    QTest::newRow("smaller than the icon") << 20 << 20 << QPoint(-5, -5);
}

void TestPlatform::centredIcon()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPoint, position);
    QCOMPARE(CentredIconPosition(width, height, 32, 32), position);
}

// One prompt string carries two texts: the part before the line break is for the status bar, the
// part after it for the tip. With no line break the whole string is status text and the tip is
// empty.
void TestPlatform::prompts()
{
    QCOMPARE(PromptStatusText(QStringLiteral("Termina l'applicazione\nEsci")), QStringLiteral("Termina l'applicazione"));
    QCOMPARE(PromptTipText(QStringLiteral("Termina l'applicazione\nEsci")), QStringLiteral("Esci"));
    QCOMPARE(PromptStatusText(QStringLiteral("Salva il segnale Modulante come..")), QStringLiteral("Salva il segnale Modulante come.."));
    QVERIFY(PromptTipText(QStringLiteral("Salva il segnale Modulante come..")).isEmpty());
}

void TestPlatform::commandRouting()
{
    TestDialog dialog;
    dialog.Create();
    QAction handled, withUpdate, unhandled, ok;
    // The command id travels in the action's data, which is how the dialog can tell which command
    // an action stands for.
    handled.setData(kHandled);
    withUpdate.setData(kWithUpdate);
    unhandled.setData(kUnhandled);
    ok.setData(IDOK);
    for (QAction* action : {&handled, &withUpdate, &unhandled, &ok})
        dialog.RegisterCommandAction(action);

    dialog.UpdateAllCommandUI();
    QVERIFY(handled.isEnabled());      // a handler, no update handler
    QVERIFY(!withUpdate.isEnabled());  // its update handler says no
    QVERIFY(!unhandled.isEnabled());   // no handler anywhere
    QVERIFY(ok.isEnabled());           // the base table's handler

    // Changing the flag alone does not touch the action. The update pass that follows the
    // unrelated command kHandled does, so withUpdate becomes enabled without ever being run
    // itself.
    dialog.updateEnables = true;
    dialog.ExecuteCommand(kHandled);  // update handlers run after every command
    QCOMPARE(dialog.handled, 1);
    QVERIFY(withUpdate.isEnabled());
}

void TestPlatform::dataExchangeFailureStopsAndFocuses()
{
    // Declared before the dialog, so it outlives it and is there to record the message instead of
    // a real box waiting for an answer.
    ScriptedDialogHost host;
    TestDialog dialog;
    dialog.InitModal();
    dialog.show();
    // The keyboard focus is checked further down, and that needs a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* number = dialog.GetDlgItemAs<QLineEdit>(kNumberField);
    auto* count = dialog.GetDlgItemAs<QLineEdit>(kCountField);
    QCOMPARE(number->text(), QStringLiteral("1.5"));
    QCOMPARE(count->text(), QStringLiteral("6"));

    number->setText(QStringLiteral("2,5"));
    // A valid new value in the second field: if the exchange went on after the bad first field,
    // count would become 9 instead of staying 6.
    count->setText(QStringLiteral("9"));
    QVERIFY(!dialog.UpdateData(true));
    QCOMPARE(host.messages.size(), std::size_t(1));
    QCOMPARE(host.messages[0].text, NotANumberMessage());
    QCOMPARE(host.messages[0].caption, QStringLiteral("Quendra"));
    QCOMPARE(host.messages[0].type, MB_OK | MB_ICONSTOP);
    QCOMPARE(dialog.number, 1.5);
    QCOMPARE(dialog.count, 6u);  // the exchange stopped at the first bad field
    QCOMPARE(QApplication::focusWidget(), number);
    // The refused text is left in place and fully selected, so the user's next key replaces it.
    QCOMPARE(number->selectedText(), QStringLiteral("2,5"));

    // OK with a bad field keeps the dialog open.
    dialog.ExecuteCommand(IDOK);
    QVERIFY(dialog.isVisible());

    number->setText(QStringLiteral("2.5"));
    dialog.ExecuteCommand(IDOK);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), IDOK);
    QCOMPARE(dialog.number, 2.5);
    // The 9 typed before the first attempt is stored only now, when the field ahead of it passes.
    QCOMPARE(dialog.count, 9u);
}

void TestPlatform::fileReplacedOnlyOnClose()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.sig"));
    QVERIFY(WriteAll(path, "old content"));
    {
        CFile file;
        QVERIFY(file.Open(path));
        // Declared after the file it points to, so it is destroyed first, while the file still
        // exists.
        CArchive archive(&file);
        archive.Write("new");
        QCOMPARE(ReadAll(path), QByteArray("old content"));  // not yet committed
        // Destroyed without Close(): as if the save had failed midway.
    }
    QCOMPARE(ReadAll(path), QByteArray("old content"));
    // The old bytes alone would not prove a clean abort: the folder must also hold no second file
    // with the abandoned content.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.sig")});

    CFile file;
    QVERIFY(file.Open(path));
    CArchive archive(&file);
    archive.Write("new ");
    archive.Write("content");
    // Close is the step that puts the new content in place. It is called while the archive is
    // still alive, and both writes must be in the file, joined in order.
    file.Close();
    QCOMPARE(ReadAll(path), QByteArray("new content"));
}

void TestPlatform::fileThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("folder missing") << "missing/a.sig";
    // Joined to the temporary folder, "." names the folder itself.
    QTest::newRow("path is a folder") << ".";
    // The name has 304 characters, beyond the 255 that common file systems allow for a single
    // name.
    QTest::newRow("name too long") << QString(300, u'x') + ".sig";
}

void TestPlatform::fileThatCannotBeOpened()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    CFile file;
    // Open itself must report the failure; a caller should not have to wait for the first write or
    // for Close to learn of it.
    QVERIFY(!file.Open(dir.filePath(relativePath)));
    // Nothing was created, not even the temporary file of the new content.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Supplies a main that creates the application object before the test object. The moc file is
// included below because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
