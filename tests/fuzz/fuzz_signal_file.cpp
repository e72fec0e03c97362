// The reader of signal files on any bytes.
//
// Input: the bytes of a file, as Apri would read them.
//
// Checked: a refused file gets a reason of the string table with every
// place of its text filled; an accepted one holds a record that the
// parameter dialog's rules accept with its scheme's own name, a kind of 0 or
// 2, counts within the limits with arrays of exactly those counts, and only
// finite numbers; and written again as the program writes it, it reads back
// with the same values (minus zero as zero, as the JSON reader gives it).
#include "FuzzCheck.h"

#include "brevant/SignalFileText.h"
#include "files/SignalFileReader.h"
#include "files/SignalRecord.h"
#include "params/RecordChecks.h"
#include "platform/Resources.h"
#include "res/InstallResources.h"
#include "res/resource.h"

#include <cmath>
#include <cstdint>
#include <variant>

namespace {

bool AllFinite(const double* values, unsigned count)
{
    for (unsigned i = 0; i < count; ++i) {
        if (!std::isfinite(values[i]))
            return false;
    }
    return true;
}

bool SameValues(const double* a, const double* b, unsigned count)
{
    for (unsigned i = 0; i < count; ++i) {
        if (!(a[i] == b[i]))
            return false;
    }
    return true;
}

void CheckAccepted(const SignalFileContents& contents)
{
    const ModParams& r = contents.record;
    FUZZ_CHECK(!SchemeName(r.scheme).isEmpty());
    FUZZ_CHECK(!FirstRefusal(RecordAsTyped(r)));
    FUZZ_CHECK(std::isfinite(r.deviation) && std::isfinite(r.phaseShift));

    const CSignal& s = contents.signal;
    FUZZ_CHECK(s.m_nTipo == 0 || s.m_nTipo == 2);
    FUZZ_CHECK(s.m_nPunti <= MAX_SIGNAL_FILE_POINTS && s.m_nArmoniche <= MAX_HARMONICS + 1);
    FUZZ_CHECK((s.m_pX != nullptr) == (s.m_nPunti > 0) && (s.m_pY != nullptr) == (s.m_nPunti > 0));
    FUZZ_CHECK((s.m_pArmAmpiezze != nullptr) == (s.m_nArmoniche > 0));
    FUZZ_CHECK(AllFinite(s.m_pX, s.m_nPunti) && AllFinite(s.m_pY, s.m_nPunti));
    FUZZ_CHECK(AllFinite(s.m_pArmAmpiezze, s.m_nArmoniche) && AllFinite(s.m_pArmFasi, s.m_nArmoniche));
    const double scalars[] = {s.m_dPasso, s.m_dAmpiezza, s.m_dFrequenza, s.m_dDurata, s.m_dPicco};
    FUZZ_CHECK(AllFinite(scalars, 5));

    const SignalFileReading again = ReadSignalFile(SignalFileText(s, RecordMember(r)));
    const auto* back = std::get_if<SignalFileContents>(&again);
    FUZZ_CHECK(back != nullptr);
    const CSignal& b = back->signal;
    FUZZ_CHECK(back->record.scheme == r.scheme && back->record.sequence == r.sequence);
    FUZZ_CHECK(back->record.carrierAmplitude == r.carrierAmplitude && back->record.simTime == r.simTime);
    FUZZ_CHECK(back->record.carrierFrequency == r.carrierFrequency && back->record.deviation == r.deviation);
    FUZZ_CHECK(back->record.phaseShift == r.phaseShift);
    FUZZ_CHECK(b.m_nTipo == s.m_nTipo && b.m_nPunti == s.m_nPunti && b.m_nArmoniche == s.m_nArmoniche);
    const double backScalars[] = {b.m_dPasso, b.m_dAmpiezza, b.m_dFrequenza, b.m_dDurata, b.m_dPicco};
    FUZZ_CHECK(SameValues(scalars, backScalars, 5));
    FUZZ_CHECK(SameValues(s.m_pX, b.m_pX, s.m_nPunti) && SameValues(s.m_pY, b.m_pY, s.m_nPunti));
    FUZZ_CHECK(SameValues(s.m_pArmAmpiezze, b.m_pArmAmpiezze, s.m_nArmoniche));
    FUZZ_CHECK(SameValues(s.m_pArmFasi, b.m_pArmFasi, s.m_nArmoniche));
}

void CheckRefused(const SignalFileProblem& problem)
{
    FUZZ_CHECK(problem.reason >= IDS_OPEN_MISSING_FILE && problem.reason <= IDS_OPEN_FIELD_MISMATCH);
    const QString pattern = Resources::LoadString(problem.reason);
    FUZZ_CHECK(!pattern.isEmpty());
    for (qsizetype place = 1; place <= 9; ++place) {
        if (pattern.contains(u'%' + QString::number(place)))
            FUZZ_CHECK(problem.args.size() >= place);
    }
    FUZZ_CHECK(!ProblemText(problem).isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallStringTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SignalFileReading reading =
        ReadSignalFile(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (const auto* contents = std::get_if<SignalFileContents>(&reading))
        CheckAccepted(*contents);
    else
        CheckRefused(std::get<SignalFileProblem>(reading));
    return 0;
}
