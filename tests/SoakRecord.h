#pragma once
// Parameter records as the soak walk types them into the parameter dialog,
// valid or not, and the answer the dialog owes each of them: the data
// exchange's for a field that is not a number, else the one the dialog's
// rules give (params/RecordChecks.h), asked of them, not restated.
//
// Every number field carries its text and, when the text is a number, the
// value it reads as; the walk only writes texts whose reading is certain
// (the shortest 17-digit forms, with blanks, a '+' or an exponent), so it
// needs no number reader of its own.

#include "SoakDice.h"

#include "params/RecordChecks.h"
#include "platform/CDataExchange.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

struct NumberField {
    QString text;
    std::optional<double> value;  // nullopt: the text is not a number
};

struct TypedRecord {
    NumberField amplitude;
    NumberField frequency;  // Hz
    NumberField simTime;    // s
    NumberField deviation;  // Hz
    NumberField phase;      // degrees
    QString sequence;
};

struct RefusedOk {
    QString message;
    int field;                                // the control that gets the focus
    std::optional<double> lengthenedSimTime;  // the longer time the dialog proposes
};

// A text the walk knows the value of: round-trip digits, dressed in one of
// the forms the reader accepts.
inline NumberField NumberText(Dice& dice, double value)
{
    QString text = QString::number(value, 'g', 17);
    switch (dice.Weighted({12, 1, 1, 1})) {
    case 1:
        text = QStringLiteral("  ") + text + u' ';
        break;
    case 2:
        if (value >= 0.0)
            text.prepend(u'+');
        break;
    case 3:
        text = QString::number(value, 'e', 16);
        break;
    default:
        break;
    }
    return {text, value};
}

inline NumberField NotANumber(Dice& dice)
{
    static const std::vector<QString> texts = {
        QString(), QStringLiteral("abc"), QStringLiteral("1,5"), QStringLiteral("inf"), QStringLiteral("nan"),
        QStringLiteral("0x1A"), QStringLiteral("1e400"), QStringLiteral("1.2.3"), QStringLiteral("--2"),
        QStringLiteral("2 3"), QStringLiteral("e5"), QStringLiteral("   "),
    };
    return {dice.Pick(texts), std::nullopt};
}

// A value of a positive quantity: mostly near `typical`, now and then at
// the ends of the double range or just past them, zero, negative, or the
// unset marker -1.
inline NumberField PositiveNumber(Dice& dice, double typical)
{
    switch (dice.Weighted({85, 3, 3, 2, 2, 2, 3})) {
    case 1: {
        const double end = dice.Chance(0.5) ? 1e-300 : 1e300;
        return NumberText(dice, dice.Chance(0.5) ? end : std::nextafter(end, end < 1.0 ? 0.0 : 2e300));
    }
    case 2:
        return NumberText(dice, dice.Chance(0.5) ? 0.0 : -typical);
    case 3:
        return NumberText(dice, -1.0);
    case 4:
        return NumberText(dice, 1.7976931348623157e308);
    case 5:
        return NumberText(dice, -0.0);
    case 6:
        return NotANumber(dice);
    default:
        return NumberText(dice, dice.LogUniform(typical / 100.0, typical * 100.0));
    }
}

// Deviation and phase shift, either sign: mostly within `range`, now and
// then huge.
inline NumberField AnyNumber(Dice& dice, double range)
{
    switch (dice.Weighted({90, 3, 3, 4})) {
    case 1:
        return NumberText(dice, dice.Chance(0.5) ? 1.5e308 : -1e300);
    case 2:
        return NumberText(dice, -1.0);
    case 3:
        return NotANumber(dice);
    default:
        return NumberText(dice, dice.Uniform(-range, range));
    }
}

inline QString RandomBits(Dice& dice, int count)
{
    QString bits;
    for (int i = 0; i < count; ++i)
        bits += dice.Chance(0.5) ? u'1' : u'0';
    return bits;
}

// Mostly a sequence that suits the scheme (the QAM symbol sizes included),
// else one of the sequences the dialog refuses.
inline QString RandomSequence(Dice& dice, ModScheme scheme)
{
    const int symbol = scheme == SCHEME_QAM16 ? 4 : scheme == SCHEME_QAM4 ? 2 : 1;
    switch (dice.Weighted({80, 5, 3, 3, 3, 2, 1})) {
    case 1:
        return RandomBits(dice, dice.Between(1, 33));  // maybe not whole symbols
    case 2:
        return QString();
    case 3: {
        QString bits = RandomBits(dice, dice.Between(1, 16));
        bits.insert(dice.Between(0, int(bits.size())), dice.Chance(0.5) ? u'2' : u' ');
        return bits;
    }
    case 4:
        return RandomBits(dice, dice.Between(200, 2000));
    case 5:
        return QString(MAX_SEQUENCE_LENGTH + 1, u'1');
    case 6:
        return RandomBits(dice, MAX_SEQUENCE_LENGTH);  // the longest accepted, whole symbols of every scheme
    default:
        return RandomBits(dice, symbol * dice.Between(1, 16));
    }
}

// A simulation time near the shortest one the sequence allows, so that both
// sides of the bit-time check come up.
inline NumberField RandomSimTime(Dice& dice, const NumberField& frequency, const QString& sequence)
{
    if (!frequency.value || *frequency.value <= 0.0 || sequence.isEmpty() || dice.Chance(0.05))
        return PositiveNumber(dice, 0.02);
    const double least = static_cast<double>(sequence.size()) / *frequency.value;
    if (dice.Chance(0.05))
        return NumberText(dice, least);  // on the bound itself: equality passes
    return NumberText(dice, least * dice.LogUniform(0.5, 30.0));
}

inline TypedRecord RandomRecord(Dice& dice, ModScheme scheme)
{
    TypedRecord r;
    r.amplitude = PositiveNumber(dice, 1.0);
    r.frequency = PositiveNumber(dice, 1500.0);
    r.sequence = RandomSequence(dice, scheme);
    r.simTime = RandomSimTime(dice, r.frequency, r.sequence);
    r.deviation = AnyNumber(dice, 5000.0);
    r.phase = AnyNumber(dice, 720.0);
    return r;
}

inline bool IsBits(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c == u'0' || c == u'1'; });
}

// What an OK reads from the fields of `r`. Precondition: every field holds a
// number.
inline TypedParams Typed(const TypedRecord& r, ModScheme scheme)
{
    return {.sequence = r.sequence,
            .carrierAmplitude = *r.amplitude.value,
            .carrierFrequency = *r.frequency.value,
            .simTime = *r.simTime.value,
            .deviation = *r.deviation.value,
            .phaseShiftDeg = *r.phase.value,
            .scheme = scheme};
}

// The data exchange reads the five numbers (the first one that is not a
// number stops it); the rules then judge the values. nullopt: the record is
// accepted.
inline std::optional<RefusedOk> ExpectedRefusal(const TypedRecord& r, ModScheme scheme)
{
    const std::pair<const NumberField*, int> numbers[] = {
        {&r.amplitude, IDC_AMPLITUDE}, {&r.frequency, IDC_FREQUENCY}, {&r.simTime, IDC_SIM_TIME},
        {&r.deviation, IDC_DEVIATION}, {&r.phase, IDC_PHASE_SHIFT},
    };
    for (const auto& [field, id] : numbers) {
        if (!field->value)
            return RefusedOk{NotANumberMessage(), id, {}};
    }
    if (const std::optional<Refusal> refusal = FirstRefusal(Typed(r, scheme)))
        return RefusedOk{Resources::LoadString(refusal->message), refusal->field, refusal->lengthenedSimTime};
    return std::nullopt;
}

// A field as the dialog shows it: a number in its shortest form.
inline NumberField ShownField(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return {text, ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt};
}
