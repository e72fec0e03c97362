#include "params/RecordChecks.h"

#include "res/resource.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsBitSequence(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c == u'0' || c == u'1'; });
}

// The numbers, each right after the check it refines: a rule on the
// deviation needs a valid frequency.
std::optional<Refusal> FirstRefusedNumber(const TypedParams& p)
{
    if (!(p.carrierAmplitude > 0.0))
        return Refusal{IDS_BAD_AMPLITUDE, IDC_AMPLITUDE, {}};
    if (!(p.carrierAmplitude <= MAX_CARRIER_AMPLITUDE))
        return Refusal{IDS_AMPLITUDE_TOO_LARGE, IDC_AMPLITUDE, {}};
    if (!(p.carrierFrequency > 0.0))
        return Refusal{IDS_BAD_FREQUENCY, IDC_FREQUENCY, {}};
    if (!(p.carrierFrequency >= MIN_CARRIER_FREQUENCY && p.carrierFrequency <= MAX_CARRIER_FREQUENCY))
        return Refusal{IDS_FREQUENCY_OUT_OF_RANGE, IDC_FREQUENCY, {}};
    // Only the family that uses a value checks it: the other families show
    // it in a disabled field, where it could not be mended.
    const ModScheme family = FamilyOf(p.scheme);
    if (family == MOD_FREQUENCY && !(std::fabs(p.deviation) <= MAX_DEVIATION_RATIO * p.carrierFrequency))
        return Refusal{IDS_DEVIATION_OUT_OF_RANGE, IDC_DEVIATION, {}};
    if (family == MOD_PHASE && !(std::fabs(p.phaseShiftDeg) <= MAX_PHASE_SHIFT_DEG))
        return Refusal{IDS_PHASE_SHIFT_OUT_OF_RANGE, IDC_PHASE_SHIFT, {}};
    if (!(p.simTime > 0.0))
        return Refusal{IDS_BAD_SIM_TIME, IDC_SIM_TIME, {}};
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> FirstRefusal(const TypedParams& p)
{
    if (std::optional<Refusal> refusal = FirstRefusedNumber(p))
        return refusal;
    const qsizetype bits = p.sequence.size();
    if (bits == 0)
        return Refusal{IDS_NO_SEQUENCE, IDC_SEQUENCE, {}};
    if (!IsBitSequence(p.sequence))
        return Refusal{IDS_BAD_SEQUENCE, IDC_SEQUENCE, {}};
    // Before the time check, which would otherwise lengthen the time to
    // suit a sequence that is refused anyway.
    if (bits > MAX_SEQUENCE_LENGTH)
        return Refusal{IDS_SEQUENCE_TOO_LONG, IDC_SEQUENCE, {}};
    const auto n = static_cast<double>(bits);
    // Each bit lasts at least one carrier period; equality passes. The
    // frequency limits keep the proposed time finite (at most 2e305 s).
    if (1.0 / p.carrierFrequency > p.simTime / n)
        return Refusal{IDS_SIM_TIME_TOO_LOW, IDC_SIM_TIME, (1.0 / p.carrierFrequency) * n * 2.0};
    if (p.scheme == SCHEME_QAM4 && bits % 2 != 0)
        return Refusal{IDS_SEQUENCE_NOT_MULTIPLE_OF_2, IDC_SEQUENCE, {}};
    if (p.scheme == SCHEME_QAM16 && bits % 4 != 0)
        return Refusal{IDS_SEQUENCE_NOT_MULTIPLE_OF_4, IDC_SEQUENCE, {}};
    return std::nullopt;
}

TypedParams RecordAsTyped(const ModParams& r)
{
    return {.sequence = r.sequence,
            .carrierAmplitude = r.carrierAmplitude,
            .carrierFrequency = r.carrierFrequency,
            .simTime = r.simTime,
            .deviation = r.deviation,
            .phaseShiftDeg = r.phaseShift * DEG_PER_RAD,
            .scheme = r.scheme};
}

ModParams StoredRecord(const TypedParams& p)
{
    return {.deviation = p.deviation,
            .phaseShift = DegreesToRadians(p.phaseShiftDeg),
            .sequence = p.sequence,
            .carrierAmplitude = p.carrierAmplitude,
            .simTime = p.simTime,
            .carrierFrequency = p.carrierFrequency,
            .scheme = p.scheme};
}
