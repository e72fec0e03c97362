#include "params/ModulationDlg.h"

#include "params/PortableRandom.h"
#include "params/RecordChecks.h"
#include "platform/CDataExchange.h"
#include "platform/ControlLabels.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "res/resource.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// What the dialog shows for a field of the record that is still unset.
constexpr double kDefaultAmplitude = 1.0;
constexpr double kDefaultFrequency = 1500.0;  // Hz
constexpr double kDefaultSimTime = 0.02;      // s
constexpr double kDefaultDeviation = 500.0;   // Hz
constexpr double kDefaultPhaseShift = 180.0;  // degrees

// Both generations make sequences of this many bits.
constexpr int kGeneratedBits = 8;

const CommandEntry<CModulationDlg> kCommands[] = {
    {.id = IDC_AUTO_SEQUENCE, .handler = &CModulationDlg::OnAutoSequence},
    {.id = IDC_RANDOM_SEQUENCE, .handler = &CModulationDlg::OnRandomSequence},
};

// How the dialog looks for each family: the field (with its label) that it
// enables besides the four common ones, 0 for none, and the variant texts.
struct FamilyLayout {
    ModScheme family;
    int field;
    int label;
    const char* variant1;
    const char* variant2;
};

const FamilyLayout kFamilies[] = {
    {MOD_AMPLITUDE, 0, 0, "ASK", "OOK"},
    {MOD_FREQUENCY, IDC_DEVIATION, IDC_DEVIATION_LABEL, "FSK", "CPFSK"},
    {MOD_PHASE, IDC_PHASE_SHIFT, IDC_PHASE_SHIFT_LABEL, "PSK", "DPSK"},
    {MOD_QAM, 0, 0, "4-QAM", "16-QAM"},
};

// Screen readers name each field after the label beside it; the sequence
// field after the group box that frames it.
const int kNamedFields[] = {IDC_AMPLITUDE, IDC_FREQUENCY, IDC_DEVIATION, IDC_PHASE_SHIFT, IDC_SIM_TIME, IDC_SEQUENCE};

double OrDefault(double value, double fallback)
{
    return IsUnset(value) ? fallback : value;
}

}  // namespace

CModulationDlg::CModulationDlg(ModParams& record, const QString& caption, QWidget* parent)
    : CDialog(IDD_MODULATION, parent),
      sequence(record.sequence.isEmpty() ? QStringLiteral("10101010") : record.sequence),
      carrierAmplitude(OrDefault(record.carrierAmplitude, kDefaultAmplitude)),
      carrierFrequency(OrDefault(record.carrierFrequency, kDefaultFrequency)),
      simTime(OrDefault(record.simTime, kDefaultSimTime)),
      deviation(OrDefault(record.deviation, kDefaultDeviation)),
      phaseShiftDeg(IsUnset(record.phaseShift) ? kDefaultPhaseShift : RadiansToDegreesCut(record.phaseShift)),
      title(caption),
      params(record)
{
}

bool CModulationDlg::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    return Dispatch(this, kCommands, id, request, ui) || CDialog::OnCmdMsg(id, request, ui);
}

void CModulationDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SEQUENCE, sequence);
    DDX_Text(pDX, IDC_AMPLITUDE, carrierAmplitude);
    DDX_Text(pDX, IDC_FREQUENCY, carrierFrequency);
    DDX_Text(pDX, IDC_SIM_TIME, simTime);
    DDX_Text(pDX, IDC_DEVIATION, deviation);
    DDX_Text(pDX, IDC_PHASE_SHIFT, phaseShiftDeg);
}

bool CModulationDlg::OnInitDialog()
{
    // Before the first exchange: the edit's own limit (32767) would cut a
    // long accepted sequence without a word. One character more than the
    // bound lets a longer paste reach OK, which refuses it with a message.
    GetDlgItemAs<QLineEdit>(IDC_SEQUENCE)->setMaxLength(MAX_SEQUENCE_LENGTH + 1);
    NameFieldsForScreenReaders();

    CDialog::OnInitDialog();
    SetWindowText(tr(title.toUtf8().constData()));
    for (int id : {IDC_DEVIATION, IDC_DEVIATION_LABEL, IDC_PHASE_SHIFT, IDC_PHASE_SHIFT_LABEL})
        GetDlgItem(id)->setEnabled(false);
    SetUpFamily();
    CheckRadioButton(IDC_AUTO_SEQUENCE, IDC_RANDOM_SEQUENCE, params.sequence.isEmpty() ? IDC_AUTO_SEQUENCE : 0);
    return true;  // the first tab stop, the amplitude, gets the focus
}

void CModulationDlg::NameFieldsForScreenReaders()
{
    for (int id : kNamedFields)
        NameAfterLabel(*this, id);
}

void CModulationDlg::SetUpFamily()
{
    const ModScheme family = FamilyOf(params.scheme);
    const auto layout = std::ranges::find(kFamilies, family, &FamilyLayout::family);
    if (layout == std::end(kFamilies))
        return;  // no family: template texts, no variant selected
    if (layout->field) {
        GetDlgItem(layout->field)->setEnabled(true);
        GetDlgItem(layout->label)->setEnabled(true);
    }
    SetDlgItemText(IDC_VARIANT1, QString::fromUtf8(layout->variant1));
    SetDlgItemText(IDC_VARIANT2, QString::fromUtf8(layout->variant2));
    const bool second = params.scheme == SchemeOf(family, true);
    CheckRadioButton(IDC_VARIANT1, IDC_VARIANT2, second ? IDC_VARIANT2 : IDC_VARIANT1);
}

void CModulationDlg::OnAutoSequence()
{
    sequence.clear();
    for (int i = 0; i < kGeneratedBits / 2; ++i)
        sequence += QStringLiteral("10");
    SetDlgItemText(IDC_SEQUENCE, sequence);
}

void CModulationDlg::OnRandomSequence()
{
    sequence.clear();
    for (int i = 0; i < kGeneratedBits; ++i)
        sequence += (PortableRand() % 2 != 0) ? u'1' : u'0';
    SetDlgItemText(IDC_SEQUENCE, sequence);
}

void CModulationDlg::OnOK()
{
    if (!UpdateData(true))
        return;  // the exchange told the user; nothing is written
    // The new code goes to the record before the checks, which read it.
    params.scheme = SchemeOf(FamilyOf(params.scheme), !IsDlgButtonChecked(IDC_VARIANT1));

    const TypedParams typed = Typed();
    if (const std::optional<Refusal> refusal = FirstRefusal(typed)) {
        AfxMessageBox(refusal->message, MB_OK | MB_ICONSTOP);
        if (refusal->lengthenedSimTime) {
            simTime = *refusal->lengthenedSimTime;
            UpdateData(false);
        }
        FocusAndSelect(refusal->field);
        return;
    }
    params = StoredRecord(typed);
    CDialog::OnOK();
}

TypedParams CModulationDlg::Typed() const
{
    return {.sequence = sequence,
            .carrierAmplitude = carrierAmplitude,
            .carrierFrequency = carrierFrequency,
            .simTime = simTime,
            .deviation = deviation,
            .phaseShiftDeg = phaseShiftDeg,
            .scheme = params.scheme};
}

void CModulationDlg::FocusAndSelect(int id)
{
    auto* edit = GetDlgItemAs<QLineEdit>(id);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}
