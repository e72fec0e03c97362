// The engine run of every scheme on any record the parameter dialog accepts.
//
// Input layout (short inputs read as zero-filled):
//   byte 0        bits 0-2: the scheme, one of the eight codes; bits 3-7: e
//   bytes 1..40   five little-endian doubles, taken bit for bit: carrier
//                 amplitude, carrier frequency (Hz), simulation time (s),
//                 deviation (Hz), phase shift (degrees, as typed)
//   bytes 41..    bits, one per byte (its lowest bit, so the text "1011" is
//                 the sequence 1011), repeated 2^e times and cut at the
//                 dialog's own bound, MAX_SEQUENCE_LENGTH bits
// Records the dialog would refuse are rejected (not kept in the corpus): the
// data exchange reads finite numbers only, and the dialog's rules
// (FirstRefusal) judge them. An accepted record's run must give every signal
// the same count n, 1 <= n <= 3000, the same time axis for all three, pulse
// levels of 0 and 1 only, every time value, sample and harmonic finite, and
// the same samples, bit for bit, whether it runs into fresh storage or into
// the storage of a larger earlier run.
#include "DoubleBits.h"
#include "FuzzCheck.h"

#include "brevant/CSignal.h"
#include "EngineKernels.h"

#include "engine/EngineConstants.h"
#include "params/ModParams.h"
#include "params/RecordChecks.h"
#include "res/resource.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr ModScheme kSchemes[] = {SCHEME_ASK, SCHEME_OOK, SCHEME_FSK,  SCHEME_CPFSK,
                                  SCHEME_PSK, SCHEME_DPSK, SCHEME_QAM4, SCHEME_QAM16};
constexpr std::size_t kHeaderSize = 1 + 5 * sizeof(double);

class RecordReader {
public:
    RecordReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t Byte(std::size_t at) const { return at < m_size ? m_data[at] : 0; }

    double Double(std::size_t at) const
    {
        unsigned char bytes[sizeof(double)] = {};
        for (std::size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = Byte(at + i);
        double value = 0.0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    // The bits from `from` on, repeated `times` times, at most `longest`.
    QString Bits(std::size_t from, qsizetype times, qsizetype longest) const
    {
        QString bits;
        for (std::size_t at = from; at < m_size; ++at)
            bits += (m_data[at] & 1) ? u'1' : u'0';
        if (bits.isEmpty())
            return bits;
        const qsizetype copies = std::min(times, longest / bits.size() + 1);
        return bits.repeated(copies).left(longest);
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

TypedParams ReadTyped(const RecordReader& input)
{
    const std::uint8_t head = input.Byte(0);
    return {.sequence = input.Bits(kHeaderSize, qsizetype(1) << (head >> 3), MAX_SEQUENCE_LENGTH),
            .carrierAmplitude = input.Double(1),
            .carrierFrequency = input.Double(9),
            .simTime = input.Double(17),
            .deviation = input.Double(25),
            .phaseShiftDeg = input.Double(33),
            .scheme = kSchemes[head % std::size(kSchemes)]};
}

// What an OK of the dialog would store, or nothing when it would refuse.
std::optional<ModParams> AcceptedRecord(const TypedParams& typed)
{
    for (double value : {typed.carrierAmplitude, typed.carrierFrequency, typed.simTime, typed.deviation,
                         typed.phaseShiftDeg}) {
        if (!std::isfinite(value))
            return std::nullopt;  // not a number to the data exchange
    }
    if (FirstRefusal(typed))
        return std::nullopt;
    return StoredRecord(typed);
}

using ::SameBits;  // the overloads for doubles, beside these for runs

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && SameBits(a.data(), b.data(), a.size());
}

bool SameBits(const KernelRun& a, const KernelRun& b)
{
    const SampledSignal* first[] = {&a.modulating, &a.carrier, &a.modulated};
    const SampledSignal* second[] = {&b.modulating, &b.carrier, &b.modulated};
    for (std::size_t i = 0; i < std::size(first); ++i) {
        if (!SameBits(first[i]->x, second[i]->x) || !SameBits(first[i]->y, second[i]->y))
            return false;
    }
    return SameBits(a.modulatedYScale, b.modulatedYScale);
}

// Storage of a larger earlier run, with values no run writes.
KernelRun UsedStorage()
{
    const std::vector<double> stale(engine::MAX_SAMPLES + 1, std::numeric_limits<double>::quiet_NaN());
    KernelRun run;
    for (SampledSignal* signal : {&run.modulating, &run.carrier, &run.modulated}) {
        signal->x = stale;
        signal->y = stale;
    }
    run.modulatedYScale = std::numeric_limits<double>::quiet_NaN();
    return run;
}

bool AllFinite(std::span<const double> values)
{
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

// Every harmonic the spectrum window can ask of the samples: DoSpettro with
// as many entries as samples covers each distinct one (the others repeat
// them).
void CheckHarmonicsFinite(const std::vector<double>& samples)
{
    CSignal signal;
    signal.RedimXY(unsigned(samples.size()));
    std::ranges::copy(samples, signal.m_pY);
    signal.DoSpettro(signal.m_nPunti);
    FUZZ_CHECK(AllFinite({signal.m_pArmAmpiezze, signal.m_nArmoniche}));
    FUZZ_CHECK(AllFinite({signal.m_pArmFasi, signal.m_nArmoniche}));
}

void CheckRun(const KernelRun& run)
{
    const std::size_t n = run.modulating.x.size();
    FUZZ_CHECK(n >= 1 && n <= engine::MAX_SAMPLES);
    for (const SampledSignal* signal : {&run.modulating, &run.carrier, &run.modulated}) {
        FUZZ_CHECK(signal->x.size() == n && signal->y.size() == n);
        FUZZ_CHECK(signal->x == run.modulating.x);
        FUZZ_CHECK(AllFinite(signal->x) && AllFinite(signal->y));
        CheckHarmonicsFinite(signal->y);
    }
    FUZZ_CHECK(std::ranges::all_of(run.modulating.y, [](double level) { return level == 0.0 || level == 1.0; }));
    FUZZ_CHECK(std::isfinite(run.modulatedYScale));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<ModParams> accepted = AcceptedRecord(ReadTyped(RecordReader(data, size)));
    if (!accepted)
        return -1;
    const ModParams& params = *accepted;

    KernelRun fresh;
    RunKernels(params, fresh);
    CheckRun(fresh);

    KernelRun reused = UsedStorage();
    RunKernels(params, reused);
    FUZZ_CHECK(SameBits(fresh, reused));
    return 0;
}
