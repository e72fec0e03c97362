// The parameter dialog and the main window's modulation commands, driven by
// key and mouse events through the scripted dialog host.
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "params/ModulationDlg.h"
#include "params/PortableRandom.h"
#include "params/RecordChecks.h"
#include "platform/CDataExchange.h"
#include "platform/NumberText.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>

#include <functional>

// Texts typed into fields, in order.
using Typing = QList<std::pair<int, QString>>;
// Lets a Typing travel through a data table: okAtTheLimits_data() stores one with addColumn() and
// okAtTheLimits() takes it out with QFETCH, and both go through Qt's meta-type system.
Q_DECLARE_METATYPE(Typing)

namespace {

using Script = std::function<void(CModulationDlg&)>;

// Every value of a record at full precision, so that a comparison shows
// which field changed.
QString Exact(double value)
{
    // 17 significant digits tell any two different doubles apart. The 'g' format drops trailing
    // zeros, so 500 gives "500"; disabledFieldsKeepAndStoreTheirValues() relies on that when it
    // compares a stored number with a field's text.
    return QString::number(value, 'g', 17);
}

// Puts the record on one line, so that a single QCOMPARE of before and after covers these seven
// values and prints both lines when they differ.
QString Describe(const ModParams& p)
{
    // The arg() with six strings fills %1 to %6 in one pass; the scheme then goes to the lowest
    // marker left, %7.
    return QStringLiteral("amp %1 freq %2 time %3 dev %4 phase %5 seq '%6' scheme %7")
        .arg(Exact(p.carrierAmplitude), Exact(p.carrierFrequency), Exact(p.simTime), Exact(p.deviation),
             Exact(p.phaseShift), p.sequence)
        .arg(p.scheme);
}

// Callers use the result without a null check, so the id has to be that of a line edit in the
// dialog.
QLineEdit* Edit(CDialog& dialog, int id)
{
    return dialog.GetDlgItemAs<QLineEdit>(id);
}

// As with Edit(), the id has to name a control of the right kind, here one of the two generation
// buttons or the two variant buttons.
QRadioButton* Radio(CDialog& dialog, int id)
{
    return dialog.GetDlgItemAs<QRadioButton>(id);
}

// Clicks into the field, selects its text and types over it.
void TypeInto(CDialog& dialog, int id, const QString& text)
{
    // The field has to be enabled, since a disabled widget takes no mouse or key input. Rows that
    // type a deviation or a phase shift therefore belong to the family that enables that field.
    QLineEdit* edit = Edit(dialog, id);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // An empty text would send no key at all and leave the old text standing, so the selection is
    // deleted instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Texts too long to type key by key arrive as a user would bring them: pasted.
void PasteInto(CDialog& dialog, int id, const QString& text)
{
    // This replaces whatever the clipboard held, so a test must not count on its contents from one
    // paste to the next.
    QGuiApplication::clipboard()->setText(text);
    QLineEdit* edit = Edit(dialog, id);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // The paste replaces the selected text and is still subject to the field's own length limit,
    // which sequenceLengthBound() measures.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// On its round mark: a click far right of a short text misses the button.
void ClickRadio(CDialog& dialog, int id)
{
    QRadioButton* radio = Radio(dialog, id);
    // Without a point, mouseClick() aims at the centre of the widget, which may be a long way past
    // the end of the label. Six pixels from the left edge at half height falls on the mark.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// Sends Return where a real key press would go: to the widget that has the focus at this moment,
// or to the dialog itself if none has it. The tests use it as OK, so after a refusal it comes from
// the field the dialog has just moved to.
void PressEnter(CDialog& dialog)
{
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
}

// Clicks the centre of the control. Unlike PressEnter(), it doesn't depend on where the focus is.
void ClickButton(CDialog& dialog, int id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// Opens the dialog on the record, lets the script act as the user and returns what DoModal()
// returned. The script has to end the dialog itself, with an accepted Enter or with Cancel. A
// failed QVERIFY or QCOMPARE inside a script returns from the script only, not from the test
// function.
int RunDialog(ScriptedDialogHost& host, ModParams& record, const Script& script)
{
    CModulationDlg dialog(record, QStringLiteral("Modulazione di prova"), nullptr);
    // Queued before DoModal(), which doesn't return until the dialog has ended. The lambda holds
    // its own copy of the script, and the cast is valid because the dialog opened next is the
    // CModulationDlg above.
    host.modalScripts.push_back([script](CDialog& d) { script(static_cast<CModulationDlg&>(d)); });
    return dialog.DoModal();
}

// Returns void because QVERIFY leaves a function with a plain return. A failure here ends only
// this helper; the caller goes on, and its own check that the script ran fails as well.
void ClickToolbarButton(CQuendraDlg& window, unsigned id)
{
    // widgetForAction() gives null when the action isn't on the toolbar, hence the check before
    // the click.
    QWidget* button = window.Bars().ToolBar()->widgetForAction(ActionOf(window, id));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// True only if all three panes are without points. Its opposite therefore proves just that at
// least one pane was drawn, which is why commandSchemeHandling() also counts the points of the
// modulated pane.
bool PanesEmpty(const CQuendraDlg& window)
{
    return window.ModulatingPane().Points().empty() && window.CarrierPane().Points().empty()
        && window.ModulatedPane().Points().empty();
}

// The two fields that only one family uses, each with its label: the deviation for the frequency
// commands, the phase shift for the phase commands. Field and label are enabled and disabled
// together, and in the amplitude and QAM families both pairs are disabled.
const std::pair<int, int> kFamilyFields[] = {
    {IDC_DEVIATION, IDC_DEVIATION_LABEL},
    {IDC_PHASE_SHIFT, IDC_PHASE_SHIFT_LABEL},
};

}  // namespace

// Each test function builds its own dialog host and its own record or main window, queues a script
// for each dialog it opens, and checks the record after the dialog has ended. What outlives a test
// is the random generator and the clipboard, so the tests that expect certain random sequences
// reset the generator first.
class TestModulationDialog : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot once, ahead of the first test function, so the setup is done before
    // a dialog or a window is built.
    void initTestCase() { InitWindowTests(); }

    // Qt Test pairs the slots by name: it calls a slot ending in _data first, then runs the slot
    // without the suffix once for each row. Renaming one of a pair without the other breaks the
    // link.
    void firstOpeningPerCommand_data();
    void firstOpeningPerCommand();
    void fieldsAreNamedForScreenReaders();
    void disabledFieldsKeepAndStoreTheirValues_data();
    void disabledFieldsKeepAndStoreTheirValues();
    void acceptedValueAtNextOpening_data();
    void acceptedValueAtNextOpening();
    void variantRememberedPerFamily_data();
    void variantRememberedPerFamily();
    void refusedValues_data();
    void refusedValues();
    void okAtTheLimits_data();
    void okAtTheLimits();
    void limitsNamedInTheirMessages();
    void lengthenedTimeStaysFinite();
    void shortTimeIsLengthenedAndAcceptedNextTime();
    void commaIsNotADecimalSeparator();
    void sequenceLengthBound();
    void randomAndAutomaticGeneration();
    void randomSuccessionGoesOnAcrossOpenings();

    // From here on the tests go through the whole main window, so they also see what the command
    // does around the dialog: the scheme code it sets and restores, the modified marks and the
    // panes.
    void commandSchemeHandling_data();
    void commandSchemeHandling();
    void refusedQam16ThenCancelRestoresScheme();
    void amplitudeFromMenuDrawsTheDefaults();
};

void TestModulationDialog::firstOpeningPerCommand_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("variant1");
    QTest::addColumn<QString>("variant2");
    // 0 matches neither id in kFamilyFields, so such a row expects both family fields to be
    // disabled.
    QTest::addColumn<int>("enabledField");

    // The streamed values have to match their columns in type and order; Qt Test turns the plain
    // string literals into the QString these columns declare.
    QTest::newRow("Ampiezza") << ID_MOD_AMPLITUDE << "Modulazione di Ampiezza" << "ASK" << "OOK" << 0;
    QTest::newRow("Frequenza") << ID_MOD_FREQUENCY << "Modulazione di Frequenza" << "FSK" << "CPFSK"
                               << IDC_DEVIATION;
    QTest::newRow("Fase") << ID_MOD_PHASE << "Modulazione di Fase" << "PSK" << "DPSK" << IDC_PHASE_SHIFT;
    QTest::newRow("QAM") << ID_MOD_QAM << "Modulazione QAM" << "4-QAM" << "16-QAM" << 0;
}

// Opens the dialog from the toolbar over a record nobody has filled, checks what it shows, and
// leaves by Escape to prove that looking changes nothing.
void TestModulationDialog::firstOpeningPerCommand()
{
    QFETCH(unsigned, command);
    QFETCH(QString, caption);
    QFETCH(QString, variant1);
    QFETCH(QString, variant2);
    QFETCH(int, enabledField);

    // Declared before the window, so it is destroyed after it.
    ScriptedDialogHost host;
    CQuendraDlg window;
    window.InitModal();
    window.show();
    // The checks on the dialog live in the script. If the command opened no dialog they would
    // simply be skipped and the test could pass, so this flag proves that the script was entered.
    bool ran = false;
    host.modalScripts.push_back([&](CDialog& d) {
        ran = true;
        // A window of its own over the main window, not a child drawn inside it.
        QVERIFY(d.isWindow());
        QCOMPARE(d.windowType(), Qt::Dialog);
        QCOMPARE(d.parentWidget(), static_cast<QWidget*>(&window));
        QCOMPARE(d.windowTitle(), caption);
        // The defaults as the fields show them. The record still equals ModParams{} after the
        // Cancel, so these texts come from the dialog filling in for unset values and aren't
        // stored by opening it.
        const std::pair<int, QString> shown[] = {
            {IDC_AMPLITUDE, "1"}, {IDC_FREQUENCY, "1500"}, {IDC_SIM_TIME, "0.02"},
            {IDC_DEVIATION, "500"}, {IDC_PHASE_SHIFT, "180"}, {IDC_SEQUENCE, "10101010"},
        };
        for (const auto& [id, text] : shown)
            QCOMPARE(Edit(d, id)->text(), text);
        QVERIFY(Radio(d, IDC_AUTO_SEQUENCE)->isChecked());
        QVERIFY(!Radio(d, IDC_RANDOM_SEQUENCE)->isChecked());
        QCOMPARE(Radio(d, IDC_VARIANT1)->text(), variant1);
        QCOMPARE(Radio(d, IDC_VARIANT2)->text(), variant2);
        QVERIFY(Radio(d, IDC_VARIANT1)->isChecked());
        QVERIFY(!Radio(d, IDC_VARIANT2)->isChecked());
        for (const auto& [field, label] : kFamilyFields) {
            // For Frequenza the deviation must be enabled and the phase shift disabled; for
            // Ampiezza, where enabledField is 0, the comparison is false for both.
            QCOMPARE(d.GetDlgItem(field)->isEnabled(), field == enabledField);
            QCOMPARE(d.GetDlgItem(label)->isEnabled(), field == enabledField);
        }
        QCOMPARE(d.focusWidget(), d.GetDlgItem(IDC_AMPLITUDE));
        QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
    });
    // Returns only after the script has ended the dialog, so the locals the script captured by
    // reference are still alive while it runs.
    ClickToolbarButton(window, command);
    QVERIFY(ran);
    QVERIFY(host.unexpected.isEmpty());

    // Cancelled before any modulation: nothing has changed.
    QCOMPARE(Describe(window.Params()), Describe(ModParams{}));
    // A cancelled command must not mark either signal as modified, or the user would be treated as
    // having unsaved work.
    QVERIFY(!window.IsModulatingDirty());
    QVERIFY(!window.IsModulatedDirty());
    QVERIFY(PanesEmpty(window));
}

// Asks Qt's accessibility layer for the name of each control, as a screen reader does. A line edit
// has no caption of its own, so its name has to be provided from elsewhere.
void TestModulationDialog::fieldsAreNamedForScreenReaders()
{
    ScriptedDialogHost host;
    ModParams record;
    // The family decides the captions of the two variant buttons, so the names FSK and CPFSK
    // expected below hold for this one only.
    record.scheme = MOD_FREQUENCY;
    RunDialog(host, record, [](CModulationDlg& d) {
        // Where a visible label is the source of the name, the expected text is read from that
        // label, so rewording the label doesn't break the test. The other names are fixed here.
        const std::pair<int, QString> names[] = {
            {IDC_AMPLITUDE, "Ampiezza Portante"},
            {IDC_FREQUENCY, "Frequenza Portante"},
            {IDC_DEVIATION, d.GetDlgItemText(IDC_DEVIATION_LABEL)},
            {IDC_PHASE_SHIFT, d.GetDlgItemText(IDC_PHASE_SHIFT_LABEL)},
            {IDC_SIM_TIME, d.GetDlgItemText(IDC_SIM_TIME_LABEL)},
            {IDC_SEQUENCE, "Sequenza di Impulsi"},
            {IDC_AUTO_SEQUENCE, "Generazione Automatica"},
            {IDC_RANDOM_SEQUENCE, "Generazione Casuale"},
            {IDC_VARIANT1, "FSK"},
            {IDC_VARIANT2, "CPFSK"},
        };
        for (const auto& [id, name] : names) {
            // The query gives null for an object without an accessible interface, so the result is
            // checked before its name is read.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(d.GetDlgItem(id));
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
        ClickButton(d, IDCANCEL);
    });
    QVERIFY(host.unexpected.isEmpty());
}

void TestModulationDialog::disabledFieldsKeepAndStoreTheirValues_data()
{
    QTest::addColumn<double>("deviation");
    QTest::addColumn<double>("phaseShift");
    QTest::addColumn<QString>("deviationShown");
    QTest::addColumn<QString>("phaseShown");
    QTest::addColumn<double>("phaseStored");

    // A record value of -1 means unset, and the dialog shows the default in its place. The phase
    // is stored in radians as 3.141592626891544, a little under pi (3.14159265...); it can't be
    // replaced by pi here, since the comparison uses 17 digits.
    QTest::newRow("unset: the defaults are stored") << -1.0 << -1.0 << "500" << "180" << 3.141592626891544;
    // The field works in degrees and the record in radians, so the row converts 45 with the
    // program's own constant.
    QTest::newRow("set: kept as they were") << 250.0 << 45.0 * RAD_PER_DEG << "250" << "45" << 45.0 * RAD_PER_DEG;
}

// A disabled field is still read by OK. With an ASK record neither value is used, yet an unset one
// must come out as its default and a set one unchanged.
void TestModulationDialog::disabledFieldsKeepAndStoreTheirValues()
{
    QFETCH(double, deviation);
    QFETCH(double, phaseShift);
    QFETCH(QString, deviationShown);
    QFETCH(QString, phaseShown);
    QFETCH(double, phaseStored);

    ScriptedDialogHost host;
    ModParams record;
    record.deviation = deviation;
    record.phaseShift = phaseShift;
    record.scheme = SCHEME_ASK;
    const int result = RunDialog(host, record, [&](CModulationDlg& d) {
        for (const auto& [field, label] : kFamilyFields) {
            QVERIFY(!d.GetDlgItem(field)->isEnabled());
            QVERIFY(!d.GetDlgItem(label)->isEnabled());
        }
        QCOMPARE(Edit(d, IDC_DEVIATION)->text(), deviationShown);
        QCOMPARE(Edit(d, IDC_PHASE_SHIFT)->text(), phaseShown);
        PressEnter(d);
    });
    QCOMPARE(result, IDOK);
    // The expected text serves twice, for the field and for the stored number, which works because
    // 500 and 250 print without decimals.
    QCOMPARE(Exact(record.deviation), deviationShown);
    QCOMPARE(Exact(record.phaseShift), Exact(phaseStored));
}

void TestModulationDialog::acceptedValueAtNextOpening_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shownNext");

    // The trip through radians and back doesn't always return the typed number: 30 is stored as
    // 0.5235987711485907 and shown as 29.99, while 180 survives in the next row. Together the rows
    // show any change in the conversion or its rounding.
    QTest::newRow("phase 30 comes back one hundredth lower")
        << MOD_PHASE << IDC_PHASE_SHIFT << "30" << 0.5235987711485907 << "29.99";
    QTest::newRow("phase 180 comes back as it was")
        << MOD_PHASE << IDC_PHASE_SHIFT << "180" << 3.141592626891544 << "180";
    // The typed number coincides with the mark for unset. OK stores -1 like any other deviation,
    // but the next opening takes it for a missing value and shows 500.
    QTest::newRow("deviation -1 is accepted and reads as unset")
        << MOD_FREQUENCY << IDC_DEVIATION << "-1" << -1.0 << "500";
    QTest::newRow("deviation 0 is accepted") << MOD_FREQUENCY << IDC_DEVIATION << "0" << 0.0 << "0";
    // The blanks around the number are accepted when it is read and are gone at the next opening.
    QTest::newRow("deviation -5 is accepted") << MOD_FREQUENCY << IDC_DEVIATION << " -5 " << -5.0 << "-5";
}

// Opens the dialog twice on one record: the first time to type a value and accept it, the second
// only to read how the stored value is shown.
void TestModulationDialog::acceptedValueAtNextOpening()
{
    QFETCH(int, family);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shownNext);

    ScriptedDialogHost host;
    ModParams record;
    record.scheme = family;
    QCOMPARE(RunDialog(host, record, [&](CModulationDlg& d) {
                 TypeInto(d, field, typed);
                 PressEnter(d);
             }),
             IDOK);
    QVERIFY2(host.messages.empty(), qPrintable(MessageTexts(host).join(u'|')));
    // The rows use only these two fields, so whatever isn't the deviation is the phase shift. A
    // row for another field would need its own case here.
    const double value = field == IDC_DEVIATION ? record.deviation : record.phaseShift;
    QCOMPARE(Exact(value), Exact(stored));

    // Copied out of the script, so that a mismatch fails in the test function itself rather than
    // inside the lambda.
    QString shown;
    RunDialog(host, record, [&](CModulationDlg& d) {
        shown = Edit(d, field)->text();
        ClickButton(d, IDCANCEL);
    });
    QCOMPARE(shown, shownNext);
}

void TestModulationDialog::variantRememberedPerFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("scheme");

    QTest::newRow("CPFSK") << MOD_FREQUENCY << SCHEME_CPFSK;
    QTest::newRow("16-QAM") << MOD_QAM << SCHEME_QAM16;
}

// Starts from a bare family code, picks the second button and accepts; the record then holds the
// full scheme code, from which the next opening must find the button again.
void TestModulationDialog::variantRememberedPerFamily()
{
    QFETCH(int, family);
    QFETCH(int, scheme);

    ScriptedDialogHost host;
    ModParams record;
    record.scheme = family;
    QCOMPARE(RunDialog(host, record, [](CModulationDlg& d) {
                 ClickRadio(d, IDC_VARIANT2);
                 QVERIFY(Radio(d, IDC_VARIANT2)->isChecked());
                 PressEnter(d);
             }),
             IDOK);
    QCOMPARE(record.scheme, scheme);

    // Reopened: the second variant is selected, and a sequence has been
    // accepted, so neither generation button is.
    RunDialog(host, record, [](CModulationDlg& d) {
        QVERIFY(Radio(d, IDC_VARIANT2)->isChecked());
        QVERIFY(!Radio(d, IDC_VARIANT1)->isChecked());
        QVERIFY(!Radio(d, IDC_AUTO_SEQUENCE)->isChecked());
        QVERIFY(!Radio(d, IDC_RANDOM_SEQUENCE)->isChecked());
        ClickButton(d, IDCANCEL);
    });
    QVERIFY(host.unexpected.isEmpty());
}

// Each row makes a single field unacceptable and leaves the others at their defaults, so the
// message can have only one cause.
void TestModulationDialog::refusedValues_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("variant");  // the radio button clicked, 0 for none
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("focus");

    QTest::newRow("amplitude 0") << MOD_AMPLITUDE << 0 << IDC_AMPLITUDE << "0" << IDS_BAD_AMPLITUDE << IDC_AMPLITUDE;
    QTest::newRow("frequency -1") << MOD_FREQUENCY << 0 << IDC_FREQUENCY << "-1" << IDS_BAD_FREQUENCY
                                  << IDC_FREQUENCY;
    QTest::newRow("time 0") << MOD_PHASE << 0 << IDC_SIM_TIME << "0" << IDS_BAD_SIM_TIME << IDC_SIM_TIME;
    // The automatic button is selected at a first opening, but that must not refill a sequence the
    // user has emptied.
    QTest::newRow("empty sequence, automatic generation selected")
        << MOD_AMPLITUDE << 0 << IDC_SEQUENCE << "" << IDS_NO_SEQUENCE << IDC_SEQUENCE;
    QTest::newRow("blank between two groups")
        << MOD_AMPLITUDE << 0 << IDC_SEQUENCE << "1010 1010" << IDS_BAD_SEQUENCE << IDC_SEQUENCE;
    QTest::newRow("4-QAM with three bits")
        << MOD_QAM << 0 << IDC_SEQUENCE << "101" << IDS_SEQUENCE_NOT_MULTIPLE_OF_2 << IDC_SEQUENCE;
    // Six bits would satisfy the 4-QAM rule, 6 = 3 * 2, but leave a remainder of 2 when divided by
    // 4, so the row proves that the rule follows the variant clicked and not just the family.
    QTest::newRow("16-QAM with six bits")
        << MOD_QAM << IDC_VARIANT2 << IDC_SEQUENCE << "101010" << IDS_SEQUENCE_NOT_MULTIPLE_OF_4 << IDC_SEQUENCE;
}

// Checks what a refusal leaves behind: the dialog still open, one message, the focus on the field
// at fault with its whole text selected, and a record in which nothing but the scheme code has
// changed.
void TestModulationDialog::refusedValues()
{
    QFETCH(int, family);
    QFETCH(int, variant);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(unsigned, message);
    QFETCH(int, focus);

    ScriptedDialogHost host;
    ModParams record;
    record.scheme = family;
    const QString before = Describe(record);
    // A variant of 0 counts as the first button, the one selected when the record holds a bare
    // family code.
    const ModScheme written = SchemeOf(family, variant == IDC_VARIANT2);
    const int result = RunDialog(host, record, [&](CModulationDlg& d) {
        if (variant)
            ClickRadio(d, variant);
        TypeInto(d, field, typed);
        PressEnter(d);

        QVERIFY(d.isVisible());
        // The message box has already been answered by the host when PressEnter() returns, so the
        // script can go on and inspect it.
        QCOMPARE(MessageTexts(host), QStringList{Resources::LoadString(message)});
        QCOMPARE(host.messages[0].type, MB_OK | MB_ICONSTOP);
        QCOMPARE(host.messages[0].caption, QStringLiteral("Quendra"));
        QCOMPARE(d.focusWidget(), d.GetDlgItem(focus));
        // Compared with the field's own text, so that it also holds for the empty sequence, where
        // both are empty.
        QCOMPARE(Edit(d, focus)->selectedText(), Edit(d, focus)->text());
        // Only the new scheme code has reached the record.
        QCOMPARE(record.scheme, written);
        ClickButton(d, IDCANCEL);
    });
    QCOMPARE(result, IDCANCEL);
    // The refused OK wrote the scheme code, and Cancel in the dialog doesn't take it back.
    // Restoring it is the main window's part, so here the family code is put back by hand before
    // the rest is compared.
    record.scheme = family;
    QCOMPARE(Describe(record), before);
    QVERIFY(host.unexpected.isEmpty());
}

// The limits that keep every sample and harmonic finite, typed into the
// fields just inside and just outside each of them, for the schemes whose
// signals use the value; the equality rows of the bit-time check; and two
// faults at once, where the first check in the order answers.
void TestModulationDialog::okAtTheLimits_data()
{
    // A full scheme code, not a family: okAtTheLimits() derives from it both the family to open
    // with and the button to click.
    QTest::addColumn<int>("scheme");
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<unsigned>("message");  // 0: accepted
    QTest::addColumn<int>("focus");

    // A row without message and focus is one that must be accepted. newRow() keeps its own copy of
    // the name, so the names put together in the loop below may be temporaries.
    const auto row = [](const char* name, ModScheme scheme, const Typing& typing, unsigned message = 0,
                        int focus = 0) { QTest::newRow(name) << scheme << typing << message << focus; };
    // Doubles near 1e300 lie about 1.5e284 apart, so this text reads as the very next double after
    // 1e300, the smallest value that must be refused.
    const QString justAbove = QStringLiteral("1.0000000000000002e300");

    // One scheme from each family, with six rows for each of them. The scheme number in the name
    // keeps the rows apart.
    for (ModScheme scheme : {SCHEME_ASK, SCHEME_FSK, SCHEME_DPSK, SCHEME_QAM16}) {
        const QByteArray name = QByteArray::number(scheme);
        row("amplitude 1e300, scheme " + name, scheme, {{IDC_AMPLITUDE, "1e300"}});
        row("amplitude just above 1e300, scheme " + name, scheme, {{IDC_AMPLITUDE, justAbove}},
            IDS_AMPLITUDE_TOO_LARGE, IDC_AMPLITUDE);
        // FSK's deviation may then be at most 1e-294 Hz.
        Typing lowest = {{IDC_FREQUENCY, "1e-300"}, {IDC_SIM_TIME, "8e300"}};
        // The default of 500 Hz would exceed 1e6 * 1e-300 and be refused. The other families must
        // not get this entry, since their deviation field is disabled and takes no typing. The
        // time of 8e300 s is exactly 8 bits of one 1e300 s period.
        if (FamilyOf(scheme) == MOD_FREQUENCY)
            lowest.append({IDC_DEVIATION, "1e-294"});
        row("frequency 1e-300, scheme " + name, scheme, lowest);
        // The time is raised to 1e301 s, more than 8 periods at this frequency, so that the
        // frequency is the only fault.
        row("frequency just below 1e-300, scheme " + name, scheme,
            {{IDC_FREQUENCY, "9.999999999999999e-301"}, {IDC_SIM_TIME, "1e301"}}, IDS_FREQUENCY_OUT_OF_RANGE,
            IDC_FREQUENCY);
        row("frequency 1e300, scheme " + name, scheme, {{IDC_FREQUENCY, "1e300"}});
        row("frequency just above 1e300, scheme " + name, scheme, {{IDC_FREQUENCY, justAbove}},
            IDS_FREQUENCY_OUT_OF_RANGE, IDC_FREQUENCY);
    }
    // Zero has its own message, apart from the one for a positive frequency outside the range.
    row("frequency 0", SCHEME_OOK, {{IDC_FREQUENCY, "0"}}, IDS_BAD_FREQUENCY, IDC_FREQUENCY);

    // Deviation: at most 1e6 times the carrier, 1.5e9 Hz at 1500 Hz.
    row("FSK, deviation 1.5e9", SCHEME_FSK, {{IDC_DEVIATION, "1.5e9"}});
    // At 1.5e9 doubles are about 2.4e-7 apart, so the added 0.0000002 rounds to the next double
    // and not back to the limit.
    row("FSK, deviation just above 1.5e9", SCHEME_FSK, {{IDC_DEVIATION, "1500000000.0000002"}},
        IDS_DEVIATION_OUT_OF_RANGE, IDC_DEVIATION);
    row("CPFSK, deviation -1.5e9", SCHEME_CPFSK, {{IDC_DEVIATION, "-1.5e9"}});
    row("CPFSK, deviation just below -1.5e9", SCHEME_CPFSK, {{IDC_DEVIATION, "-1500000000.0000002"}},
        IDS_DEVIATION_OUT_OF_RANGE, IDC_DEVIATION);
    // The limit moves with the carrier: 1e6 * 1e-4 is 100, so 100 passes and 101 in the next row
    // doesn't. A period lasts 10000 s here, 8 bits need 80000 s, and the time of 1e5 s leaves the
    // deviation as the only thing tested.
    row("CPFSK, deviation 100 at 1e-4 Hz", SCHEME_CPFSK,
        {{IDC_FREQUENCY, "1e-4"}, {IDC_SIM_TIME, "1e5"}, {IDC_DEVIATION, "100"}});
    row("CPFSK, deviation 101 at 1e-4 Hz", SCHEME_CPFSK,
        {{IDC_FREQUENCY, "1e-4"}, {IDC_SIM_TIME, "1e5"}, {IDC_DEVIATION, "101"}}, IDS_DEVIATION_OUT_OF_RANGE,
        IDC_DEVIATION);
    // Its field is disabled in the other families, which keep any value.
    row("ASK at 1e-4 Hz keeps the deviation 500", SCHEME_ASK, {{IDC_FREQUENCY, "1e-4"}, {IDC_SIM_TIME, "1e5"}});

    // Phase shift: -1e300 to 1e300 degrees.
    row("PSK, phase 1e300", SCHEME_PSK, {{IDC_PHASE_SHIFT, "1e300"}});
    row("PSK, phase just above 1e300", SCHEME_PSK, {{IDC_PHASE_SHIFT, justAbove}}, IDS_PHASE_SHIFT_OUT_OF_RANGE,
        IDC_PHASE_SHIFT);
    row("DPSK, phase -1e300", SCHEME_DPSK, {{IDC_PHASE_SHIFT, "-1e300"}});
    row("DPSK, phase just below -1e300", SCHEME_DPSK, {{IDC_PHASE_SHIFT, '-' + justAbove}},
        IDS_PHASE_SHIFT_OUT_OF_RANGE, IDC_PHASE_SHIFT);

    // One carrier period per bit, equality passing: 0.008 / 8 and 1 / 1000
    // are the same double, and so are 3.333333333333333 / 10 and 1 / 3.
    row("8 bits in 0.008 s at 1000 Hz", SCHEME_ASK, {{IDC_FREQUENCY, "1000"}, {IDC_SIM_TIME, "0.008"}});
    row("10 bits in 3.333333333333333 s at 3 Hz", SCHEME_FSK,
        {{IDC_FREQUENCY, "3"}, {IDC_SIM_TIME, "3.333333333333333"}, {IDC_SEQUENCE, "1010101010"}});
    // The next double below 0.008. Dividing by 8 is exact in binary, so the bit time stays just
    // under 1 / 1000 and even this smallest shortfall must be refused.
    row("8 bits in 0.007999999999999998 s at 1000 Hz", SCHEME_ASK,
        {{IDC_FREQUENCY, "1000"}, {IDC_SIM_TIME, "0.007999999999999998"}}, IDS_SIM_TIME_TOO_LOW, IDC_SIM_TIME);

    // Two faults at once.
    row("amplitude 0 and frequency 0", SCHEME_PSK, {{IDC_AMPLITUDE, "0"}, {IDC_FREQUENCY, "0"}}, IDS_BAD_AMPLITUDE,
        IDC_AMPLITUDE);
    // Read together, these rows fix the order of the checks: amplitude before frequency, frequency
    // before deviation, phase shift before time, time before the characters of the sequence, and
    // bit time before the number of bits. Moving a check changes which message a user sees.
    row("amplitude 2e300 and time 0", SCHEME_QAM4, {{IDC_AMPLITUDE, "2e300"}, {IDC_SIM_TIME, "0"}},
        IDS_AMPLITUDE_TOO_LARGE, IDC_AMPLITUDE);
    row("frequency 0 and time 0", SCHEME_ASK, {{IDC_FREQUENCY, "0"}, {IDC_SIM_TIME, "0"}}, IDS_BAD_FREQUENCY,
        IDC_FREQUENCY);
    // Both values are out of range: at 2e300 Hz the deviation could be at most 2e306.
    row("frequency 2e300 and deviation 1e308", SCHEME_FSK, {{IDC_FREQUENCY, "2e300"}, {IDC_DEVIATION, "1e308"}},
        IDS_FREQUENCY_OUT_OF_RANGE, IDC_FREQUENCY);
    row("deviation 1e308 and an empty sequence", SCHEME_CPFSK, {{IDC_DEVIATION, "1e308"}, {IDC_SEQUENCE, ""}},
        IDS_DEVIATION_OUT_OF_RANGE, IDC_DEVIATION);
    row("phase 1e301 and time 0", SCHEME_DPSK, {{IDC_PHASE_SHIFT, "1e301"}, {IDC_SIM_TIME, "0"}},
        IDS_PHASE_SHIFT_OUT_OF_RANGE, IDC_PHASE_SHIFT);
    row("time 0 and a blank in the sequence", SCHEME_OOK, {{IDC_SIM_TIME, "0"}, {IDC_SEQUENCE, "10 1"}},
        IDS_BAD_SIM_TIME, IDC_SIM_TIME);
    // No bits at all would pass as a multiple of 2, so the check for an empty sequence has to
    // answer by itself.
    row("an empty sequence and 4-QAM", SCHEME_QAM4, {{IDC_SEQUENCE, ""}}, IDS_NO_SEQUENCE, IDC_SEQUENCE);
    // Three bits at 1500 Hz need 0.002 s, so 0.001 s is too short, and 3 isn't a multiple of 2
    // either.
    row("4-QAM, 3 bits and a time too short", SCHEME_QAM4, {{IDC_SEQUENCE, "101"}, {IDC_SIM_TIME, "0.001"}},
        IDS_SIM_TIME_TOO_LOW, IDC_SIM_TIME);
}

// Types a row's texts and presses Enter. For a refusal it checks the message, the focus and the
// untouched record; for an acceptance it compares the record with the one StoredRecord() makes
// from the same numbers.
void TestModulationDialog::okAtTheLimits()
{
    QFETCH(int, scheme);
    QFETCH(Typing, typing);
    QFETCH(unsigned, message);
    QFETCH(int, focus);

    ScriptedDialogHost host;
    ModParams record;
    record.scheme = FamilyOf(scheme);
    const QString before = Describe(record);
    std::optional<TypedParams> typed;
    const int result = RunDialog(host, record, [&](CModulationDlg& d) {
        // The second variants carry the MOD_VARIANT2 bit in their scheme code, so the bit alone
        // picks the button.
        ClickRadio(d, scheme & MOD_VARIANT2 ? IDC_VARIANT2 : IDC_VARIANT1);
        for (const auto& [field, text] : typing)
            TypeInto(d, field, text);
        // Taken from the fields after typing and before Enter, because the fields are out of reach
        // once the dialog has ended. All five number fields are read, the disabled ones too, and
        // each must hold a readable number since the results are dereferenced unchecked.
        typed = TypedParams{.sequence = Edit(d, IDC_SEQUENCE)->text(),
                            .carrierAmplitude = *ParseDouble(Edit(d, IDC_AMPLITUDE)->text()),
                            .carrierFrequency = *ParseDouble(Edit(d, IDC_FREQUENCY)->text()),
                            .simTime = *ParseDouble(Edit(d, IDC_SIM_TIME)->text()),
                            .deviation = *ParseDouble(Edit(d, IDC_DEVIATION)->text()),
                            .phaseShiftDeg = *ParseDouble(Edit(d, IDC_PHASE_SHIFT)->text()),
                            .scheme = scheme};
        // Kept to show below that a refusal leaves the user's text as it was; accepted rows have
        // no such field.
        const QString focusText = focus ? Edit(d, focus)->text() : QString();
        PressEnter(d);
        // The accepted Enter has ended the dialog, so the script must not go on to the Cancel
        // below.
        if (message == 0)
            return;
        QVERIFY(d.isVisible());
        QCOMPARE(MessageTexts(host), QStringList{Resources::LoadString(message)});
        QCOMPARE(host.messages[0].type, MB_OK | MB_ICONSTOP);
        QCOMPARE(d.focusWidget(), d.GetDlgItem(focus));
        QCOMPARE(Edit(d, focus)->selectedText(), Edit(d, focus)->text());
        // A time too low is the exception: the dialog replaces it with a longer one, so the old
        // text isn't expected there.
        if (message != IDS_SIM_TIME_TOO_LOW)
            QCOMPARE(Edit(d, focus)->text(), focusText);
        ClickButton(d, IDCANCEL);
    });
    if (message != 0) {
        QCOMPARE(result, IDCANCEL);
        // The refused OK left the full scheme code in the record, as in refusedValues(); this puts
        // back the family code that was there when the text was taken.
        record.scheme = FamilyOf(scheme);
        QCOMPARE(Describe(record), before);
        return;
    }
    QCOMPARE(result, IDOK);
    QVERIFY2(host.messages.empty(), qPrintable(MessageTexts(host).join(u'|')));
    QCOMPARE(Describe(record), Describe(StoredRecord(*typed)));
}

// Each message shows its limit as the fields show numbers, so that what
// the message says can be typed.
void TestModulationDialog::limitsNamedInTheirMessages()
{
    const std::pair<unsigned, QStringList> messages[] = {
        {IDS_AMPLITUDE_TOO_LARGE, {FormatDouble(MAX_CARRIER_AMPLITUDE)}},
        {IDS_FREQUENCY_OUT_OF_RANGE, {FormatDouble(MIN_CARRIER_FREQUENCY), FormatDouble(MAX_CARRIER_FREQUENCY)}},
        {IDS_DEVIATION_OUT_OF_RANGE, {FormatDouble(-MAX_DEVIATION_RATIO), FormatDouble(MAX_DEVIATION_RATIO)}},
        {IDS_PHASE_SHIFT_OUT_OF_RANGE, {FormatDouble(-MAX_PHASE_SHIFT_DEG), FormatDouble(MAX_PHASE_SHIFT_DEG)}},
    };
    for (const auto& [id, limits] : messages) {
        const QString text = Resources::LoadString(id);
        for (const QString& limit : limits) {
            // The limit has to stand as a word of its own. Without the leading \s the positive
            // limit would be found inside the negative one, and a message naming only the lower
            // bound would pass. escape() is needed because + and . have meanings in a pattern.
            const QRegularExpression word(QStringLiteral("\\s%1(\\s|\\.|$)").arg(QRegularExpression::escape(limit)));
            QVERIFY2(text.contains(word), qPrintable(text + " / " + limit));
        }
    }
}

// The time proposed after a time too short is finite at the lowest
// frequency accepted, and a frequency below it is refused before any time
// is proposed: 1 / 3e-308 * 8 * 2 would not be finite.
void TestModulationDialog::lengthenedTimeStaysFinite()
{
    // The amplitude family keeps the deviation field disabled, so its default of 500 doesn't get
    // in the way at these tiny frequencies.
    ScriptedDialogHost host;
    ModParams record;
    record.scheme = MOD_AMPLITUDE;
    QCOMPARE(RunDialog(host, record, [&](CModulationDlg& d) {
                 TypeInto(d, IDC_FREQUENCY, QStringLiteral("3e-308"));
                 PressEnter(d);
                 QCOMPARE(MessageTexts(host), QStringList{Resources::LoadString(IDS_FREQUENCY_OUT_OF_RANGE)});
                 // The refusal for the frequency must leave the time alone; a changed text would
                 // mean that a proposal had been worked out after all.
                 QCOMPARE(Edit(d, IDC_SIM_TIME)->text(), QStringLiteral("0.02"));

                 TypeInto(d, IDC_FREQUENCY, QStringLiteral("1e-300"));
                 PressEnter(d);
                 // The host keeps collecting, so the first message is still in the list and only
                 // the last one is compared.
                 QCOMPARE(MessageTexts(host).last(), Resources::LoadString(IDS_SIM_TIME_TOO_LOW));
                 // 1 / 1e-300 * 8 * 2: twice the time that 8 bits of one period each need, which
                 // is why the next Enter is accepted.
                 QCOMPARE(Edit(d, IDC_SIM_TIME)->text(), QStringLiteral("1.6e+301"));
                 PressEnter(d);
             }),
             IDOK);
    QCOMPARE(host.messages.size(), std::size_t(2));
    QCOMPARE(record.simTime, 1.6e301);
}

void TestModulationDialog::shortTimeIsLengthenedAndAcceptedNextTime()
{
    ScriptedDialogHost host;
    ModParams record;
    record.scheme = MOD_AMPLITUDE;
    const int result = RunDialog(host, record, [&](CModulationDlg& d) {
        // 0.005 s over 8 bits is 0.000625 s a bit, less than the 0.000667 s of one period at 1500
        // Hz.
        TypeInto(d, IDC_SIM_TIME, QStringLiteral("0.005"));
        PressEnter(d);
        QVERIFY(d.isVisible());
        QCOMPARE(MessageTexts(host), QStringList{Resources::LoadString(IDS_SIM_TIME_TOO_LOW)});
        QCOMPARE(host.messages[0].type, MB_OK | MB_ICONSTOP);
        QLineEdit* time = Edit(d, IDC_SIM_TIME);
        // (1 / 1500) * 8 * 2 shown with 15 significant digits.
        QCOMPARE(time->text(), QStringLiteral("0.0106666666666667"));
        QCOMPARE(d.focusWidget(), static_cast<QWidget*>(time));
        QCOMPARE(time->selectedText(), time->text());
        // The proposal has reached only the field. The record's time is still -1, unset, until an
        // OK is accepted.
        QCOMPARE(Exact(record.simTime), QStringLiteral("-1"));
        PressEnter(d);
    });
    QCOMPARE(result, IDOK);
    QCOMPARE(host.messages.size(), std::size_t(1));
    // The second OK reads the field again: the record holds the time as shown,
    // not the unrounded (1 / 1500) * 8 * 2.
    QCOMPARE(Exact(record.simTime), Exact(0.0106666666666667));
    // No variant was clicked, so the family code became the code of its first variant.
    QCOMPARE(record.scheme, SCHEME_ASK);
}

void TestModulationDialog::commaIsNotADecimalSeparator()
{
    ScriptedDialogHost host;
    ModParams record;
    record.scheme = MOD_QAM;
    const QString before = Describe(record);
    const int result = RunDialog(host, record, [&](CModulationDlg& d) {
        // Clicked first so that the record would differ if the scheme code were written: the
        // family code would have become SCHEME_QAM16.
        ClickRadio(d, IDC_VARIANT2);
        TypeInto(d, IDC_SIM_TIME, QStringLiteral("0,02"));
        PressEnter(d);
        QVERIFY(d.isVisible());
        QCOMPARE(MessageTexts(host), QStringList{NotANumberMessage()});
        QCOMPARE(host.messages[0].type, MB_OK | MB_ICONSTOP);
        QCOMPARE(d.focusWidget(), d.GetDlgItem(IDC_SIM_TIME));
        QCOMPARE(Edit(d, IDC_SIM_TIME)->selectedText(), QStringLiteral("0,02"));
        // Not even the scheme code is written while a field is unreadable.
        QCOMPARE(Describe(record), before);

        // The refusal left the whole text selected, so plain typing replaces it without another
        // click or Ctrl+A.
        QTest::keyClicks(d.focusWidget(), QStringLiteral("0.02"));
        PressEnter(d);
    });
    QCOMPARE(result, IDOK);
    QCOMPARE(record.scheme, SCHEME_QAM16);
    QCOMPARE(record.simTime, 0.02);
}

void TestModulationDialog::sequenceLengthBound()
{
    ScriptedDialogHost host;
    ModParams record;
    record.scheme = MOD_AMPLITUDE;
    const QString before = Describe(record);

    // A pasted megabyte is cut one past the bound, and OK refuses it.
    RunDialog(host, record, [&](CModulationDlg& d) {
        PasteInto(d, IDC_SEQUENCE, QString(1'000'000, u'1'));
        // The field lets one character too many in, so that OK can tell a sequence that is too
        // long from one that just fits. A cut at the bound itself would shorten the paste
        // unnoticed and accept it.
        QCOMPARE(Edit(d, IDC_SEQUENCE)->text().size(), qsizetype(MAX_SEQUENCE_LENGTH + 1));
        PressEnter(d);
        QVERIFY(d.isVisible());
        QCOMPARE(MessageTexts(host), QStringList{Resources::LoadString(IDS_SEQUENCE_TOO_LONG)});
        QCOMPARE(d.focusWidget(), d.GetDlgItem(IDC_SEQUENCE));
        ClickButton(d, IDCANCEL);
    });
    // Puts back the scheme code that the refused OK wrote, before the records are compared.
    record.scheme = MOD_AMPLITUDE;
    QCOMPARE(Describe(record), before);

    // The longest sequence allowed is accepted, given the time it needs.
    const QString longest(MAX_SEQUENCE_LENGTH, u'0');
    // The refusal above is still in the list, and the check for no messages below covers only the
    // second opening.
    host.messages.clear();
    QCOMPARE(RunDialog(host, record, [&](CModulationDlg& d) {
                 PasteInto(d, IDC_SEQUENCE, longest);
                 // 100 s at 1500 Hz is 150000 carrier periods; the default 0.02 s has just 30, far
                 // too few for one per bit.
                 TypeInto(d, IDC_SIM_TIME, QStringLiteral("100"));
                 PressEnter(d);
             }),
             IDOK);
    QVERIFY2(host.messages.empty(), qPrintable(MessageTexts(host).join(u'|')));
    QCOMPARE(record.sequence, longest);

    // Reopened, the field holds all of it, and OK keeps it whole.
    QCOMPARE(RunDialog(host, record, [&](CModulationDlg& d) {
                 // The field's limit must not cut a stored sequence of full length, or an OK
                 // without any typing would lose bits.
                 QCOMPARE(Edit(d, IDC_SEQUENCE)->text().size(), qsizetype(MAX_SEQUENCE_LENGTH));
                 PressEnter(d);
             }),
             IDOK);
    QCOMPARE(record.sequence, longest);
    QVERIFY(host.unexpected.isEmpty());
}

void TestModulationDialog::randomAndAutomaticGeneration()
{
    // Puts the generator at its start, so the sequences expected below don't depend on the tests
    // that ran before.
    ResetPortableRand();
    ScriptedDialogHost host;
    ModParams record;
    record.scheme = MOD_AMPLITUDE;
    const int result = RunDialog(host, record, [&](CModulationDlg& d) {
        QLineEdit* sequence = Edit(d, IDC_SEQUENCE);
        // Every click generates, on the selected button too.
        QStringList random;
        // The second and third click land on a button that is already checked and so doesn't
        // toggle; the generation has to follow the click itself.
        for (int i = 0; i < 3; ++i) {
            ClickRadio(d, IDC_RANDOM_SEQUENCE);
            random << sequence->text();
        }
        QCOMPARE(random, (QStringList{"11001000", "00111111", "10101001"}));
        QVERIFY(Radio(d, IDC_RANDOM_SEQUENCE)->isChecked());

        ClickRadio(d, IDC_AUTO_SEQUENCE);
        QCOMPARE(sequence->text(), QStringLiteral("10101010"));
        // Overwrites the generated text, so that the next click on the still selected automatic
        // button has something to restore.
        TypeInto(d, IDC_SEQUENCE, QStringLiteral("1"));
        ClickRadio(d, IDC_AUTO_SEQUENCE);
        QCOMPARE(sequence->text(), QStringLiteral("10101010"));

        ClickRadio(d, IDC_RANDOM_SEQUENCE);
        QCOMPARE(sequence->text(), QStringLiteral("00100110"));
        QVERIFY(record.sequence.isEmpty());  // generating writes nothing
        PressEnter(d);
    });
    QCOMPARE(result, IDOK);
    QCOMPARE(record.sequence, QStringLiteral("00100110"));
}

// One generator for the run: a second opening of the dialog goes on with
// the succession where the first left it.
void TestModulationDialog::randomSuccessionGoesOnAcrossOpenings()
{
    // Needed for the fixed sequences at the end, which are also the first two of
    // randomAndAutomaticGeneration().
    ResetPortableRand();
    ScriptedDialogHost host;
    ModParams record;
    record.scheme = MOD_QAM;
    QStringList generated;
    for (int opening = 0; opening < 2; ++opening) {
        RunDialog(host, record, [&](CModulationDlg& d) {
            ClickRadio(d, IDC_RANDOM_SEQUENCE);
            generated << Edit(d, IDC_SEQUENCE)->text();
            // Cancel gives up the sequence but doesn't take the generator back.
            ClickButton(d, IDCANCEL);
        });
    }
    QCOMPARE(generated, (QStringList{"11001000", "00111111"}));
}

void TestModulationDialog::commandSchemeHandling_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<unsigned>("command");
    // The scheme code in the record while the dialog is open. A command for another family puts
    // its bare family code there first; one for the same family leaves the code as it is.
    QTest::addColumn<int>("whileOpen");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("clicked");  // 0: Cancel; else the variant clicked before OK
    QTest::addColumn<int>("after");

    QTest::newRow("ASK, Fase, Cancel") << SCHEME_ASK << ID_MOD_PHASE << MOD_PHASE << IDC_VARIANT1 << 0 << SCHEME_ASK;
    QTest::newRow("ASK, Fase, PSK") << SCHEME_ASK << ID_MOD_PHASE << MOD_PHASE << IDC_VARIANT1 << IDC_VARIANT1
                                    << SCHEME_PSK;
    QTest::newRow("ASK, Fase, DPSK") << SCHEME_ASK << ID_MOD_PHASE << MOD_PHASE << IDC_VARIANT1 << IDC_VARIANT2
                                     << SCHEME_DPSK;
    QTest::newRow("OOK, Ampiezza keeps OOK") << SCHEME_OOK << ID_MOD_AMPLITUDE << SCHEME_OOK << IDC_VARIANT2 << 0
                                             << SCHEME_OOK;
    // The second variant of one family isn't carried over to another: the phase dialog opens on
    // its first button, and Cancel brings 16-QAM back.
    QTest::newRow("16-QAM, Fase opens on PSK, Cancel") << SCHEME_QAM16 << ID_MOD_PHASE << MOD_PHASE << IDC_VARIANT1
                                                       << 0 << SCHEME_QAM16;
    QTest::newRow("none, Frequenza, FSK") << 0 << ID_MOD_FREQUENCY << MOD_FREQUENCY << IDC_VARIANT1
                                          << IDC_VARIANT1 << SCHEME_FSK;
    QTest::newRow("DPSK, QAM, 16-QAM") << SCHEME_DPSK << ID_MOD_QAM << MOD_QAM << IDC_VARIANT1 << IDC_VARIANT2
                                       << SCHEME_QAM16;
}

// Follows the scheme code through one command, before, during and after the dialog, and checks
// that the modified marks and the panes change only when the dialog was accepted.
void TestModulationDialog::commandSchemeHandling()
{
    QFETCH(int, before);
    QFETCH(unsigned, command);
    QFETCH(int, whileOpen);
    QFETCH(int, selected);
    QFETCH(int, clicked);
    QFETCH(int, after);

    ScriptedDialogHost host;
    CQuendraDlg window;
    window.InitModal();
    window.show();
    // Has to come before the click, as the command reads the scheme it finds in the record.
    SetDefaultRecord(window.Params(), before);
    bool ran = false;
    host.modalScripts.push_back([&](CDialog& d) {
        ran = true;
        // Read from inside the script, the only moment at which the code the command has set for
        // the dialog can be seen.
        QCOMPARE(window.Params().scheme, whileOpen);
        QVERIFY(Radio(d, selected)->isChecked());
        if (clicked) {
            ClickRadio(d, clicked);
            PressEnter(d);
        } else {
            ClickButton(d, IDCANCEL);
        }
    });
    ClickToolbarButton(window, command);
    QVERIFY(ran);
    QVERIFY(host.unexpected.isEmpty());
    QVERIFY2(host.messages.empty(), qPrintable(MessageTexts(host).join(u'|')));
    QCOMPARE(window.Params().scheme, after);

    const bool accepted = clicked != 0;
    QCOMPARE(window.IsModulatingDirty(), accepted);
    QCOMPARE(window.IsModulatedDirty(), accepted);
    QCOMPARE(PanesEmpty(window), !accepted);
    if (accepted)
        QCOMPARE(window.ModulatedPane().Points().size(), std::size_t(window.Modulated().m_nPunti));
}

void TestModulationDialog::refusedQam16ThenCancelRestoresScheme()
{
    ScriptedDialogHost host;
    CQuendraDlg window;
    window.InitModal();
    window.show();
    // A scheme from another family, so that a code left over from the QAM dialog can't be mistaken
    // for the restored one.
    window.Params().scheme = SCHEME_FSK;
    bool ran = false;
    host.modalScripts.push_back([&](CDialog& d) {
        ran = true;
        ClickRadio(d, IDC_VARIANT2);
        // Seven bits are no multiple of 4, and at 1500 Hz they need about 0.0047 s, more than the
        // 0.001 s typed next. The input therefore has two faults, which are refused one after the
        // other.
        TypeInto(d, IDC_SEQUENCE, QStringLiteral("1010101"));
        TypeInto(d, IDC_SIM_TIME, QStringLiteral("0.001"));
        PressEnter(d);
        QCOMPARE(window.Params().scheme, SCHEME_QAM16);
        QCOMPARE(d.focusWidget(), d.GetDlgItem(IDC_SIM_TIME));
        // The field now holds the lengthened time, so this second Enter gets past the bit-time
        // check and stops at the number of bits.
        PressEnter(d);
        QCOMPARE(d.focusWidget(), d.GetDlgItem(IDC_SEQUENCE));
        QVERIFY(d.isVisible());
        ClickButton(d, IDCANCEL);
    });
    ClickToolbarButton(window, ID_MOD_QAM);
    QVERIFY(ran);
    QCOMPARE(MessageTexts(host), (QStringList{Resources::LoadString(IDS_SIM_TIME_TOO_LOW),
                                              Resources::LoadString(IDS_SEQUENCE_NOT_MULTIPLE_OF_4)}));
    // Both refused OKs worked on a record that already held the 16-QAM code; after Cancel the
    // command must still return to the scheme from before it opened the dialog.
    QCOMPARE(window.Params().scheme, SCHEME_FSK);
    QVERIFY(window.Params().sequence.isEmpty());
    QVERIFY(!window.IsModulatingDirty());
    QVERIFY(!window.IsModulatedDirty());
    QVERIFY(PanesEmpty(window));
}

// Takes the menu instead of the toolbar and accepts the dialog without typing, so the defaults go
// all the way to the signals and the panes.
void TestModulationDialog::amplitudeFromMenuDrawsTheDefaults()
{
    ScriptedDialogHost host;
    CQuendraDlg window;
    window.InitModal();
    window.show();

    QAction* amplitude = nullptr;
    for (QAction* top : window.Bars().MenuBar()->actions()) {
        // The text of an action includes the & of its access key, so it has to be part of the
        // comparison.
        if (top->text() != QLatin1String("&Modulazione"))
            continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->text() == QLatin1String("&Ampiezza"))
                amplitude = item;
        }
    }
    // Stays null if either text isn't found, and the test ends here before the pointer is used.
    QVERIFY(amplitude);
    QCOMPARE(amplitude->data().toUInt(), ID_MOD_AMPLITUDE);
    QVERIFY(amplitude->isEnabled());

    // The first run starts from an unset record, the second from the values the first one stored;
    // both must give the same result.
    for (int run = 0; run < 2; ++run) {
        // Marked modified on every run, even when the signals come out the same.
        window.SetModulatingDirty(false);
        window.SetModulatedDirty(false);
        host.modalScripts.push_back([](CDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Modulazione di Ampiezza"));
            PressEnter(d);
        });
        // Runs the dialog and its script to the end before returning, so the checks below see the
        // finished command.
        amplitude->trigger();
        QVERIFY(host.unexpected.isEmpty());
        QVERIFY(host.messages.empty());

        QCOMPARE(window.Params().scheme, SCHEME_ASK);
        QCOMPARE(window.Params().sequence, QStringLiteral("10101010"));
        QVERIFY(window.IsModulatingDirty());
        QVERIFY(window.IsModulatedDirty());
        const std::pair<const CSignal*, const CEditScope*> panes[] = {
            {&window.Modulating(), &window.ModulatingPane()},
            {&window.Carrier(), &window.CarrierPane()},
            {&window.Modulated(), &window.ModulatedPane()},
        };
        for (const auto& [signal, pane] : panes) {
            // 0.02 s at 1500 Hz hold 30 carrier periods; 751 points make 750 steps, 25 to a
            // period.
            QCOMPARE(signal->m_nPunti, 751u);
            QCOMPARE(pane->Points().size(), std::size_t(751));
            // The middle and the last point stand for the whole curve. The size checks have to
            // come first, since a failed one leaves the test before these indexes are used.
            QCOMPARE(pane->Points()[375].y(), signal->m_pY[375]);
            QCOMPARE(pane->Points()[750].x(), signal->m_pX[750]);
        }
    }
}

// Creates the QApplication that widgets need, then runs the class. The .moc file has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestModulationDialog)
#include "test_modulation_dialog.moc"
