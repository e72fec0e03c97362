// The soak walk's modulations: a modulation command, then the parameter
// dialog worked with the mouse and the keys, records typed, refused,
// mended or given up.
#include "SoakInput.h"
#include "SoakWalk.h"

#include "params/ModulationDlg.h"
#include "platform/NumberText.h"

namespace {

const std::vector<Family> kFamilies = {
    {ID_MOD_AMPLITUDE, MOD_AMPLITUDE, QStringLiteral("Modulazione di Ampiezza"), 0},
    {ID_MOD_FREQUENCY, MOD_FREQUENCY, QStringLiteral("Modulazione di Frequenza"), IDC_DEVIATION},
    {ID_MOD_PHASE, MOD_PHASE, QStringLiteral("Modulazione di Fase"), IDC_PHASE_SHIFT},
    {ID_MOD_QAM, MOD_QAM, QStringLiteral("Modulazione QAM"), 0},
};

QString SchemeName(ModScheme scheme)
{
    static const std::map<ModScheme, QString> names = {
        {SCHEME_ASK, "ASK"}, {SCHEME_OOK, "OOK"},   {SCHEME_FSK, "FSK"},     {SCHEME_CPFSK, "CPFSK"},
        {SCHEME_PSK, "PSK"}, {SCHEME_DPSK, "DPSK"}, {SCHEME_QAM4, "4-QAM"}, {SCHEME_QAM16, "16-QAM"},
    };
    const auto name = names.find(scheme);
    return name == names.end() ? QString::number(scheme) : name->second;
}

}  // namespace

void Soak::Modulation()
{
    const Family& family = m_dice.Pick(kFamilies);
    bool ran = false;
    bool accepted = false;
    ModParams record = m_record;
    m_host.modalScripts.push_back([&](CDialog& d) {
        ran = true;
        accepted = RunParameterDialog(static_cast<CModulationDlg&>(d), family, record);
    });
    Invoke(m_dice, *m_window, family.command);
    Expect(ran, QStringLiteral("the parameter dialog did not open"));
    Log(QStringLiteral("modulation %1: %2").arg(accepted ? "accepted" : "cancelled", family.caption));
    if (!accepted)
        return;
    ++m_figures[QStringLiteral("modulations accepted, ") + SchemeName(record.scheme)];
    m_record = record;
    m_modulatedOnce = true;
    m_modulating.dirty = true;
    m_modulated.dirty = true;
    // New samples: the harmonics of the old ones are gone until the next spectrum.
    m_modulating.harmonics = 0;
    m_modulated.harmonics = 0;
    m_samples = SamplesDigest(*m_window);
}

// The dialog opens on the record: this family's variant when the record's
// scheme is of this family, else its first. The walk may switch variant,
// types a record, and presses OK until it is accepted or it gives up.
bool Soak::RunParameterDialog(CModulationDlg& dialog, const Family& family, ModParams& accepted)
{
    Expect(dialog.windowTitle() == family.caption, QStringLiteral("parameter dialog caption ") + dialog.windowTitle());
    bool second = (m_record.scheme & family.bit) && (m_record.scheme & MOD_VARIANT2);
    Expect(dialog.IsDlgButtonChecked(second ? IDC_VARIANT2 : IDC_VARIANT1), QStringLiteral("variant at opening"));
    if (m_dice.Chance(0.6)) {
        second = m_dice.Chance(0.5);
        ClickRadio(dialog, second ? IDC_VARIANT2 : IDC_VARIANT1);
    }
    const ModScheme scheme = SchemeOf(family.bit, second);
    TypedRecord r;
    TypeRecord(dialog, family, scheme, r);

    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::optional<RefusedOk> refusal = ExpectedRefusal(r, scheme);
        if (refusal) {
            m_host.messageAnswers.push_back(IDOK);
            m_expectedMessages.push_back({refusal->message, {}});
        }
        if (m_dice.Chance(0.5))
            ClickButton(dialog, IDOK);
        else
            PressKey(dialog, Qt::Key_Return);
        if (!refusal) {
            Expect(!dialog.isVisible(), QStringLiteral("an acceptable record was refused: ") + r.simTime.text);
            accepted = StoredRecord(Typed(r, scheme));
            return true;
        }
        Expect(dialog.isVisible(), QStringLiteral("a refused record closed the dialog"));
        Expect(dialog.focusWidget() == dialog.GetDlgItem(refusal->field), QStringLiteral("focus after a refusal"));
        ++m_figures[QStringLiteral("refusals in the parameter dialog: ") + refusal->message.section(u'\n', 0, 0)];
        if (refusal->lengthenedSimTime) {
            Expect(Edit(dialog, IDC_SIM_TIME)->text() == FormatDouble(*refusal->lengthenedSimTime),
                   QStringLiteral("lengthened time shown as ") + Edit(dialog, IDC_SIM_TIME)->text());
            ReadShownRecord(dialog, r);
        }
        if (m_dice.Chance(0.35))
            break;
        if (!refusal->lengthenedSimTime)
            RetypeField(dialog, refusal->field, scheme, r);
    }
    CancelDialog(dialog);
    return false;
}

// After lengthening the time the dialog shows every member again, the
// numbers in their 15-digit form, and the next OK reads those texts.
void Soak::ReadShownRecord(CModulationDlg& dialog, TypedRecord& r)
{
    r.amplitude = ShownField(Edit(dialog, IDC_AMPLITUDE)->text());
    r.frequency = ShownField(Edit(dialog, IDC_FREQUENCY)->text());
    r.simTime = ShownField(Edit(dialog, IDC_SIM_TIME)->text());
    r.deviation = ShownField(Edit(dialog, IDC_DEVIATION)->text());
    r.phase = ShownField(Edit(dialog, IDC_PHASE_SHIFT)->text());
    Expect(Edit(dialog, IDC_SEQUENCE)->text() == r.sequence, QStringLiteral("sequence shown again"));
}

// Types the refused field again, as the student would after the message.
void Soak::RetypeField(CModulationDlg& dialog, int field, ModScheme scheme, TypedRecord& r)
{
    const TypedRecord other = RandomRecord(m_dice, scheme);
    if (field == IDC_SEQUENCE) {
        r.sequence = other.sequence;
        TypeInto(dialog, field, r.sequence);
        return;
    }
    const std::pair<int, NumberField TypedRecord::*> numbers[] = {
        {IDC_AMPLITUDE, &TypedRecord::amplitude}, {IDC_FREQUENCY, &TypedRecord::frequency},
        {IDC_SIM_TIME, &TypedRecord::simTime},   {IDC_DEVIATION, &TypedRecord::deviation},
        {IDC_PHASE_SHIFT, &TypedRecord::phase},
    };
    for (const auto& [id, member] : numbers) {
        if (id == field) {
            r.*member = other.*member;
            TypeInto(dialog, id, (r.*member).text);
        }
    }
}

// Types the four common fields, the family's own field now and then, or
// has a sequence generated. Fields left alone keep what the dialog showed.
void Soak::TypeRecord(CModulationDlg& dialog, const Family& family, ModScheme scheme, TypedRecord& r)
{
    r = RandomRecord(m_dice, scheme);
    const std::pair<NumberField*, int> shownOnly[] = {{&r.deviation, IDC_DEVIATION}, {&r.phase, IDC_PHASE_SHIFT}};
    for (const auto& [field, id] : shownOnly) {
        if (id != family.extraField || m_dice.Chance(0.4))
            *field = ShownField(Edit(dialog, id)->text());
        else
            TypeInto(dialog, id, field->text);
    }
    TypeInto(dialog, IDC_AMPLITUDE, r.amplitude.text);
    TypeInto(dialog, IDC_FREQUENCY, r.frequency.text);
    switch (m_dice.Weighted({85, 8, 7})) {
    case 1:
        ClickRadio(dialog, IDC_AUTO_SEQUENCE);
        r.sequence = Edit(dialog, IDC_SEQUENCE)->text();
        Expect(r.sequence == QStringLiteral("10101010"), QStringLiteral("automatic sequence ") + r.sequence);
        break;
    case 2:
        ClickRadio(dialog, IDC_RANDOM_SEQUENCE);
        r.sequence = Edit(dialog, IDC_SEQUENCE)->text();
        Expect(r.sequence.size() == 8 && IsBits(r.sequence), QStringLiteral("random sequence ") + r.sequence);
        break;
    default:
        TypeInto(dialog, IDC_SEQUENCE, r.sequence);
        break;
    }
    r.simTime = RandomSimTime(m_dice, r.frequency, r.sequence);
    TypeInto(dialog, IDC_SIM_TIME, r.simTime.text);
}

void Soak::CancelDialog(CDialog& dialog)
{
    switch (m_dice.Weighted({1, 1, 1})) {
    case 0: PressKey(dialog, Qt::Key_Escape); break;
    case 1: ClickButton(dialog, IDCANCEL); break;
    default: dialog.close(); break;
    }
    Expect(!dialog.isVisible(), QStringLiteral("the dialog stayed open after cancel"));
}
