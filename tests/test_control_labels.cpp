// Names for screen readers taken from the labels: which control labels a
// field (the text on its line, the caption above it, the titled frame around
// it), and the program's windows naming their fields after whatever their
// labels say.
#include "TestSupport.h"

#include "brevant/CSignal.h"
#include "params/ModulationDlg.h"
#include "platform/ControlLabels.h"
#include "platform/Ids.h"
#include "res/resource.h"
#include "spectrum/SpectrumDlg.h"

#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

// Checks how a field gets its screen reader name from a label, first on small dialog templates
// built here, then on the program's own. FindLabel is tested on bare templates, where position,
// size, kind and text are all it gets to work with. LabelText and NameAfterLabel are tested on
// live dialogs, which read their template from the Resources tables. Such a test therefore has to
// swap its template in before the dialog is built and keep the swap alive while the dialog is in
// use. The metatype declaration lets a whole template travel as a column of test data.
Q_DECLARE_METATYPE(DialogTemplate)

namespace {

using K = ControlKind;

constexpr int kField = 1;
constexpr int kTestDialog = 9101;

// Gives each field the id kField, so a template should hold only one; a second edit has to be
// written out with an id of its own.
ControlTemplate Field(int x, int y, int cx = 50, int cy = 14)
{
    return {.id = kField, .kind = K::Edit, .x = x, .y = y, .cx = cx, .cy = cy};
}

// The texts share IDC_STATIC, so a test tells which label was found by its text, not by its id.
ControlTemplate Text(const char* text, int x, int y, int cx = 50, int cy = 14)
{
    return {.id = IDC_STATIC, .kind = K::Static, .text = QString::fromUtf8(text),
            .x = x, .y = y, .cx = cx, .cy = cy};
}

ControlTemplate Frame(const char* title, int x, int y, int cx, int cy)
{
    return {.id = IDC_STATIC, .kind = K::GroupBox, .text = QString::fromUtf8(title),
            .x = x, .y = y, .cx = cx, .cy = cy};
}

DialogTemplate Dialog(std::vector<ControlTemplate> controls)
{
    return {.id = kTestDialog, .caption = QStringLiteral("Prova"), .cx = 300, .cy = 200,
            .controls = std::move(controls)};
}

// Puts a template in the tables for the life of the object and the one it
// replaced back afterwards, so that later tests see the program's own.
class TemplateSwap {
public:
    explicit TemplateSwap(DialogTemplate replacement)
    {
        // The old template is copied before AddDialog registers another under the same id, and the
        // id is read before the replacement is moved from. With no earlier template m_original
        // stays null and the destructor puts nothing back.
        if (const DialogTemplate* current = Resources::FindDialog(replacement.id))
            m_original = std::make_unique<DialogTemplate>(*current);
        Resources::AddDialog(std::move(replacement));
    }
    ~TemplateSwap()
    {
        if (m_original)
            Resources::AddDialog(*m_original);
    }
    TemplateSwap(const TemplateSwap&) = delete;
    TemplateSwap& operator=(const TemplateSwap&) = delete;

private:
    std::unique_ptr<DialogTemplate> m_original;
};

// The program's template `id` with every static text and frame title changed.
DialogTemplate WithEditedLabels(int id)
{
    // Works on a copy, so the registered template stays as it is until a TemplateSwap installs the
    // result. The id must be registered, as the pointer is not checked.
    DialogTemplate edited = *Resources::FindDialog(id);
    for (ControlTemplate& control : edited.controls) {
        // Empty texts stay empty: with the prefix, an untitled frame or blank static would turn
        // into a label and could change which one a field gets.
        if ((control.kind == K::Static || control.kind == K::GroupBox) && !control.text.isEmpty())
            control.text = QStringLiteral("Nuovo: ") + control.text;
    }
    return edited;
}

enum class Window { Main, Modulation, Spectrum };

// Builds and initialises one of the program's windows and hands it to `check`.
void WithWindow(Window which, const std::function<void(CDialog&)>& check)
{
    switch (which) {
    case Window::Main: {
        CQuendraDlg window;
        window.InitModal();
        check(window);
        break;
    }
    case Window::Modulation: {
        ModParams record;
        record.scheme = MOD_PHASE;
        CModulationDlg dialog(record, QStringLiteral("Modulazione di prova"), nullptr);
        dialog.InitModal();
        check(dialog);
        break;
    }
    case Window::Spectrum: {
        // The window receives the addresses of `params` and `signal`, so both are declared before
        // it and destroyed after it.
        ModParams params;
        SetDefaultRecord(params);
        CSignal signal;
        signal.RedimXY(65);
        signal.m_dPicco = 1.0;
        signal.m_dDurata = 0.02;
        CSpectrumDlg window(QStringLiteral("Spettro di prova"), &params, &signal, nullptr);
        window.InitModal();
        check(window);
        break;
    }
    }
}

// Each window's fields named after a label of its template.
const std::pair<Window, std::vector<int>> kLabelledFields[] = {
    {Window::Main, {IDC_SCOPE_MODULATING, IDC_SCOPE_CARRIER, IDC_SCOPE_MODULATED}},
    {Window::Modulation, {IDC_AMPLITUDE, IDC_FREQUENCY, IDC_DEVIATION, IDC_PHASE_SHIFT, IDC_SIM_TIME, IDC_SEQUENCE}},
    {Window::Spectrum, {IDC_HARMONICS_COUNT}},
};

// Must give the template that WithWindow's window of the same value is built from; otherwise the
// edit lands in a template the window does not use and the names lack the prefix.
int TemplateOf(Window which)
{
    switch (which) {
    case Window::Main:
        return IDD_QUENDRA_DIALOG;
    case Window::Modulation:
        return IDD_MODULATION;
    case Window::Spectrum:
        return IDD_SPECTRUM;
    }
    return 0;
}

}  // namespace

class TestControlLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }
    void labelByPlace_data();
    void labelByPlace();
    void programTemplates_data();
    void programTemplates();
    void labelTextIsWhatTheLabelShowsNow();
    void namesFollowEditedLabels();
};

// Each row is one rule of placement, with the expected label's text, or an empty string where no
// label should be found.
void TestControlLabels::labelByPlace_data()
{
    QTest::addColumn<DialogTemplate>("dialog");
    QTest::addColumn<QString>("label");

    QTest::newRow("text on the right") << Dialog({Field(10, 10), Text("Destra", 70, 10)}) << "Destra";
    QTest::newRow("text on the left, one unit lower")
        << Dialog({Text("Sinistra", 10, 11), Field(70, 10)}) << "Sinistra";
    // The field spans x 100 to 150. "Lontano" ends at 50, a gap of 50; "Vicino" starts at 160, a
    // gap of 10, and wins.
    QTest::newRow("nearest text on the line")
        << Dialog({Text("Lontano", 10, 10, 40), Field(100, 10), Text("Vicino", 160, 10, 40)}) << "Vicino";
    QTest::newRow("the line before the caption above")
        << Dialog({Text("Sopra", 10, 0, 50, 8), Field(10, 10), Text("Accanto", 70, 10)}) << "Accanto";
    // The captions end at y 8 and y 28 and the field starts at 32, so the gaps are 24 and 4 and
    // the lower caption wins.
    QTest::newRow("nearest caption above")
        << Dialog({Text("Alto", 10, 0, 100, 8), Text("Didascalia", 10, 20, 100, 8), Field(10, 32, 100, 40)})
        << "Didascalia";
    QTest::newRow("a caption off to the side is not above")
        << Dialog({Text("Altrove", 200, 0, 50, 8), Field(10, 32)}) << "";
    QTest::newRow("a text below names nothing") << Dialog({Field(10, 10), Text("Sotto", 10, 30)}) << "";
    // "Altro campo" is on the field's line, y 20, but inside the frame that ends at x 100, while
    // the field's frame starts at 110.
    QTest::newRow("a text of another frame, then the titled frame")
        << Dialog({Frame("", 0, 0, 100, 50), Text("Altro campo", 10, 20, 80), Frame("Cornice", 110, 0, 100, 50),
                   Field(115, 20, 80)})
        << "Cornice";
    QTest::newRow("a text in the same frame before its title")
        << Dialog({Frame("Cornice", 0, 0, 200, 50), Field(10, 20), Text("Interno", 70, 20)}) << "Interno";
    // The field, x 10 to 60 and y 20 to 34, lies inside both frames, so containment alone does not
    // decide.
    QTest::newRow("innermost titled frame")
        << Dialog({Frame("Esterna", 0, 0, 200, 100), Frame("Interna", 5, 10, 100, 50), Field(10, 20)}) << "Interna";
    QTest::newRow("an untitled inner frame gives way to the titled outer one")
        << Dialog({Frame("Esterna", 0, 0, 200, 100), Frame("", 5, 10, 100, 50), Field(10, 20)}) << "Esterna";
    // The radio button and the empty text share the field's line and the icon ends just above it,
    // so each is placed where a real label would count.
    QTest::newRow("buttons, icons and empty texts are no labels")
        << Dialog({Field(10, 10),
                   {.id = 7, .kind = K::RadioButton, .text = QStringLiteral("Scelta"),
                    .x = 70, .y = 10, .cx = 50, .cy = 14},
                   {.id = IDC_STATIC, .kind = K::Icon, .x = 10, .y = -20, .cx = 20, .cy = 20, .resource = 1},
                   Text("", 130, 10)})
        << "";
    QTest::newRow("no such control") << Dialog({Text("Solo testo", 10, 10)}) << "";
}

void TestControlLabels::labelByPlace()
{
    QFETCH(DialogTemplate, dialog);
    QFETCH(QString, label);
    const ControlTemplate* found = FindLabel(dialog, kField);
    // A null result becomes a null QString, which compares equal to the empty label of the rows
    // that expect none.
    QCOMPARE(found ? found->text : QString(), label);
}

void TestControlLabels::programTemplates_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("label");

    QTest::newRow("modulating pane") << IDD_QUENDRA_DIALOG << IDC_SCOPE_MODULATING << "Segnale Modulante Vm(t)";
    QTest::newRow("carrier pane") << IDD_QUENDRA_DIALOG << IDC_SCOPE_CARRIER << "Segnale Portante Vp(t)";
    QTest::newRow("modulated pane") << IDD_QUENDRA_DIALOG << IDC_SCOPE_MODULATED << "Segnale Modulato Vmto(t)";
    QTest::newRow("amplitude") << IDD_MODULATION << IDC_AMPLITUDE << "Ampiezza Portante";
    QTest::newRow("frequency") << IDD_MODULATION << IDC_FREQUENCY << "Frequenza Portante";
    QTest::newRow("deviation") << IDD_MODULATION << IDC_DEVIATION << "Deviazione di Frequenza";
    QTest::newRow("phase shift") << IDD_MODULATION << IDC_PHASE_SHIFT << "Sfasamento";
    QTest::newRow("simulation time") << IDD_MODULATION << IDC_SIM_TIME << "Tempo di Simulazione";
    // On the deviation label's line, but that label is in the other frame.
    QTest::newRow("sequence") << IDD_MODULATION << IDC_SEQUENCE << "Sequenza di Impulsi";
    QTest::newRow("harmonic count") << IDD_SPECTRUM << IDC_HARMONICS_COUNT << "Numero Armoniche";
    QTest::newRow("spectrum plot: no label") << IDD_SPECTRUM << IDC_SPECTRUM_SCOPE << "";
    QTest::newRow("harmonics table: no label") << IDD_SPECTRUM << IDC_HARMONICS_GRID << "";
}

void TestControlLabels::programTemplates()
{
    QFETCH(int, dialog);
    QFETCH(int, control);
    QFETCH(QString, label);
    const DialogTemplate* tmpl = Resources::FindDialog(dialog);
    QVERIFY(tmpl);
    const ControlTemplate* found = FindLabel(*tmpl, control);
    QCOMPARE(found ? found->text : QString(), label);
}

// The text is read from the label's control, as it stands, not from the
// template; a frame title's mnemonic mark is not part of it.
void TestControlLabels::labelTextIsWhatTheLabelShowsNow()
{
    // The swap needs a name: an unnamed temporary would restore the tables before the dialog is
    // built. Edit 2 lies inside the frame, y 40 to 90, with no text beside it, so the frame's
    // title names it. In that title the single & is dropped and && reads as one &.
    const TemplateSwap swap(Dialog({Field(10, 10), Text("Prima", 70, 10),
                                    Frame("&Sequenza && altro", 0, 40, 200, 50),
                                    {.id = 2, .kind = K::Edit, .x = 10, .y = 60, .cx = 50, .cy = 14}}));
    CDialog dialog(kTestDialog);
    dialog.InitModal();
    QCOMPARE(LabelText(dialog, kField), QStringLiteral("Prima"));
    QCOMPARE(LabelText(dialog, 2), QStringLiteral("Sequenza & altro"));

    // Index 1 is the second control of the template, "Prima"; its id, IDC_STATIC, is shared with
    // the frame and would not single it out.
    auto* label = qobject_cast<QLabel*>(dialog.GetItemAt(1));
    QVERIFY(label);
    label->setText(QStringLiteral("Dopo"));
    QCOMPARE(LabelText(dialog, kField), QStringLiteral("Dopo"));
    NameAfterLabel(dialog, kField);
    QCOMPARE(dialog.GetDlgItem(kField)->accessibleName(), QStringLiteral("Dopo"));
}

// With every label of a window's template reworded, each named field of the
// window carries its label's new text: a name can no longer drift from the
// text beside it.
void TestControlLabels::namesFollowEditedLabels()
{
    for (const auto& [which, fields] : kLabelledFields) {
        const int id = TemplateOf(which);
        // Installed before the window is built and restored at the end of each pass, so one
        // window's edits do not reach the next.
        const TemplateSwap swap(WithEditedLabels(id));
        // A failed check in the lambda returns from the lambda only, so the remaining windows are
        // still tested.
        WithWindow(which, [&, &fields = fields](CDialog& window) {
            for (int field : fields) {
                const QWidget* control = window.GetDlgItem(field);
                QVERIFY(control);
                const QString name = control->accessibleName();
                // The prefix shows that the name came from the edited template, as in "Nuovo:
                // Sfasamento". The comparison below would also pass if name and label text were
                // both empty.
                QVERIFY2(name.startsWith(QStringLiteral("Nuovo: ")), qPrintable(name));
                QCOMPARE(name, LabelText(window, field));
            }
        });
    }
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not in a header.
QTEST_MAIN(TestControlLabels)
#include "test_control_labels.moc"
