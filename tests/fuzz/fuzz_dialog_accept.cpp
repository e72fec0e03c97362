// The parameter dialog's OK on any texts in its six fields and any variant,
// run offscreen through the scripted dialog host (message boxes answered OK).
//
// Input layout: bytes 0 and 1 steer two openings of the dialog on one record,
// so that the second opening shows what the first stored; the rest is split
// at '\n' into texts, six per opening in the order of the data exchange
// (sequence, amplitude, frequency, time, deviation, phase shift in degrees).
// Each text goes into its field when that field is enabled (a disabled field
// cannot be typed into and keeps what the dialog showed); missing texts leave
// their fields as shown.
//   steering byte  bits 0-1  family: amplitude, frequency, phase, QAM
//                  bits 2-3  the code the command puts into the record:
//                            1 variant 1, 2 variant 2, otherwise the bare
//                            family bit
//                  bits 4-5  the variant clicked: 1 the first, 2 the second,
//                            otherwise none
// Then OK is clicked, once more if the dialog stays open (a refusal may have
// lengthened the time), and Cancel if it is still open after that.
//
// Checked: at opening every field shows the record's value (numbers read back
// within a relative 1e-14); an OK closes the dialog exactly when the texts it
// reads are numbers that the dialog's rules accept (FirstRefusal), and the
// record then holds those values (the phase shift converted to radians) and
// the variant's code; a refused OK shows exactly one message, the rules' own
// with the focus on their field when the numbers read (and the time they
// propose in its field); an opening that ends without OK leaves the record's
// values as they were.
#include "DoubleBits.h"
#include "FuzzCheck.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "params/ModulationDlg.h"
#include "params/RecordChecks.h"
#include "platform/NumberText.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr ModScheme kFamilies[] = {MOD_AMPLITUDE, MOD_FREQUENCY, MOD_PHASE, MOD_QAM};
constexpr int kFields[] = {IDC_SEQUENCE, IDC_AMPLITUDE, IDC_FREQUENCY, IDC_SIM_TIME, IDC_DEVIATION, IDC_PHASE_SHIFT};
constexpr qsizetype kFieldCount = qsizetype(std::size(kFields));

struct Opening {
    ModScheme family = MOD_AMPLITUDE;
    ModScheme code = MOD_AMPLITUDE;  // put into the record before opening
    int variantClicked = 0;          // IDC_VARIANT1, IDC_VARIANT2 or 0
    QStringList texts;               // at most kFieldCount, in kFields order
};

Opening ReadOpening(std::uint8_t steering, QStringList texts)
{
    Opening opening;
    opening.family = kFamilies[steering & 3];
    const int code = (steering >> 2) & 3;
    opening.code = code == 1 || code == 2 ? SchemeOf(opening.family, code == 2) : opening.family;
    const int click = (steering >> 4) & 3;
    opening.variantClicked = click == 1 ? IDC_VARIANT1 : click == 2 ? IDC_VARIANT2 : 0;
    opening.texts = std::move(texts);
    return opening;
}

QLineEdit* Field(CDialog& dialog, int id)
{
    return dialog.GetDlgItemAs<QLineEdit>(id);
}

bool Near(double shown, double stored)
{
    return std::fabs(shown - stored) <= 1e-14 * std::fabs(stored);
}

void CheckShown(CDialog& dialog, int id, double stored)
{
    if (IsUnset(stored))
        return;  // the dialog shows its default
    const std::optional<double> shown = ParseDouble(Field(dialog, id)->text());
    FUZZ_CHECK(shown.has_value() && Near(*shown, stored));
}

void CheckFieldsShowRecord(CDialog& dialog, const ModParams& record)
{
    CheckShown(dialog, IDC_AMPLITUDE, record.carrierAmplitude);
    CheckShown(dialog, IDC_FREQUENCY, record.carrierFrequency);
    CheckShown(dialog, IDC_SIM_TIME, record.simTime);
    CheckShown(dialog, IDC_DEVIATION, record.deviation);
    if (!IsUnset(record.phaseShift))
        CheckShown(dialog, IDC_PHASE_SHIFT, RadiansToDegreesCut(record.phaseShift));
    if (!record.sequence.isEmpty())
        FUZZ_CHECK(Field(dialog, IDC_SEQUENCE)->text() == record.sequence);
}

// What an OK reads from the texts now in the fields, or nothing when one of
// the numbers does not read.
std::optional<TypedParams> TypedInFields(CDialog& dialog, ModScheme scheme)
{
    TypedParams typed;
    typed.scheme = scheme;
    typed.sequence = Field(dialog, IDC_SEQUENCE)->text();
    double* numbers[] = {&typed.carrierAmplitude, &typed.carrierFrequency, &typed.simTime, &typed.deviation,
                         &typed.phaseShiftDeg};
    for (qsizetype i = 1; i < kFieldCount; ++i) {
        const std::optional<double> number = ParseDouble(Field(dialog, kFields[i])->text());
        if (!number)
            return std::nullopt;
        *numbers[i - 1] = *number;
    }
    return typed;
}

bool SameValues(const ModParams& a, const ModParams& b)
{
    return SameBits(a.carrierAmplitude, b.carrierAmplitude) && SameBits(a.carrierFrequency, b.carrierFrequency)
        && SameBits(a.simTime, b.simTime) && SameBits(a.deviation, b.deviation) && SameBits(a.phaseShift, b.phaseShift)
        && a.sequence == b.sequence;
}

// Clicks OK and checks what it did against the texts it read. True when the
// dialog closed.
bool ClickOk(CModulationDlg& dialog, const ScriptedDialogHost& host, const ModParams& before)
{
    const ModScheme family = FamilyOf(dialog.params.scheme);
    const ModScheme code = SchemeOf(family, !dialog.IsDlgButtonChecked(IDC_VARIANT1));
    const std::optional<TypedParams> typed = TypedInFields(dialog, code);
    const std::optional<Refusal> refusal = typed ? FirstRefusal(*typed) : std::nullopt;
    const bool acceptable = typed && !refusal;
    const std::size_t messages = host.messages.size();

    dialog.GetDlgItemAs<QAbstractButton>(IDOK)->click();

    const bool closed = !dialog.isVisible();
    FUZZ_CHECK(closed == acceptable);
    if (closed) {
        FUZZ_CHECK(dialog.result() == IDOK && host.messages.size() == messages);
        FUZZ_CHECK(SameValues(dialog.params, StoredRecord(*typed)) && dialog.params.scheme == code);
        return true;
    }
    FUZZ_CHECK(host.messages.size() == messages + 1);
    FUZZ_CHECK(SameValues(dialog.params, before));
    FUZZ_CHECK(dialog.params.scheme == before.scheme || dialog.params.scheme == code);
    if (refusal) {
        FUZZ_CHECK(host.messages.back().text == Resources::LoadString(refusal->message));
        FUZZ_CHECK(dialog.focusWidget() == dialog.GetDlgItem(refusal->field));
        if (refusal->lengthenedSimTime) {
            FUZZ_CHECK(std::isfinite(*refusal->lengthenedSimTime));
            FUZZ_CHECK(Field(dialog, IDC_SIM_TIME)->text() == FormatDouble(*refusal->lengthenedSimTime));
        }
    }
    return false;
}

void TypeTexts(CDialog& dialog, const QStringList& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QLineEdit* field = Field(dialog, kFields[i]);
        if (field->isEnabled())
            field->setText(texts[i]);
    }
}

void Open(ModParams& record, const Opening& opening)
{
    record.scheme = opening.code;
    const ModParams before = record;
    ScriptedDialogHost host;
    host.modalScripts.push_back([&](CDialog& shown) {
        auto& dialog = static_cast<CModulationDlg&>(shown);
        CheckFieldsShowRecord(dialog, before);
        TypeTexts(dialog, opening.texts);
        if (opening.variantClicked)
            dialog.GetDlgItemAs<QAbstractButton>(opening.variantClicked)->click();
        if (!ClickOk(dialog, host, before) && !ClickOk(dialog, host, before))
            dialog.GetDlgItemAs<QAbstractButton>(IDCANCEL)->click();
        FUZZ_CHECK(!dialog.isVisible());
    });

    CModulationDlg dialog(record, QStringLiteral("Modulazione"), nullptr);
    const int result = dialog.DoModal();
    FUZZ_CHECK(host.unexpected.isEmpty());
    if (result != IDOK) {
        FUZZ_CHECK(SameValues(record, before));
        record.scheme = before.scheme;  // the command puts a refused code back
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never a window on a display: the dialogs live offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    static int argc = 1;
    static char name[] = "fuzz_dialog_accept";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    InitWindowTests();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return -1;
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2))
            .split(u'\n');
    ModParams record;
    Open(record, ReadOpening(data[0], texts.mid(0, kFieldCount)));
    Open(record, ReadOpening(data[1], texts.mid(kFieldCount, kFieldCount)));
    // What the event loop would do between two openings: the window system's
    // queued events (exposures, closings) and deferred deletions. Left
    // queued, they pile up from input to input.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
