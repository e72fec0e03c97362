// The engine run of every scheme on any record the parameter dialog accepts.
//
// Input layout (short inputs read as zero-filled):
//   byte 0        scheme: one of the eight codes, by the byte modulo 8
//   bytes 1..40   five little-endian doubles, taken bit for bit: carrier
//                 amplitude, carrier frequency (Hz), simulation time (s),
//                 deviation (Hz), phase shift (radians)
//   bytes 41..    the sequence, one bit per byte (its lowest bit, so the
//                 text "1011" is the sequence 1011), at most 200 bits
// Records the dialog would refuse are rejected (not kept in the corpus). An
// accepted record's run must give every signal the same count n, 1 <= n <=
// 3000, the same time axis for all three, pulse levels of 0 and 1 only, and
// the same samples, bit for bit, whether it runs into fresh storage or into
// the storage of a larger earlier run.
#include "AcceptedRecord.h"
#include "FuzzCheck.h"

#include "EngineKernels.h"

#include "engine/EngineConstants.h"
#include "params/ModParams.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr ModScheme kSchemes[] = {SCHEME_ASK, SCHEME_OOK, SCHEME_FSK,  SCHEME_CPFSK,
                                  SCHEME_PSK, SCHEME_DPSK, SCHEME_QAM4, SCHEME_QAM16};
constexpr std::size_t kHeaderSize = 1 + 5 * sizeof(double);
constexpr qsizetype kLongestSequence = 200;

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

    QString Bits(std::size_t from, qsizetype longest) const
    {
        QString bits;
        for (std::size_t at = from; at < m_size && bits.size() < longest; ++at)
            bits += (m_data[at] & 1) ? u'1' : u'0';
        return bits;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

ModParams ReadRecord(const RecordReader& input)
{
    ModParams params;
    params.scheme = kSchemes[input.Byte(0) % std::size(kSchemes)];
    params.carrierAmplitude = input.Double(1);
    params.carrierFrequency = input.Double(9);
    params.simTime = input.Double(17);
    params.deviation = input.Double(25);
    params.phaseShift = input.Double(33);
    params.sequence = input.Bits(kHeaderSize, kLongestSequence);
    return params;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

bool SameBits(const KernelRun& a, const KernelRun& b)
{
    const SampledSignal* first[] = {&a.modulating, &a.carrier, &a.modulated};
    const SampledSignal* second[] = {&b.modulating, &b.carrier, &b.modulated};
    for (std::size_t i = 0; i < std::size(first); ++i) {
        if (!SameBits(first[i]->x, second[i]->x) || !SameBits(first[i]->y, second[i]->y))
            return false;
    }
    return std::memcmp(&a.modulatedYScale, &b.modulatedYScale, sizeof(double)) == 0;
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

void CheckRun(const KernelRun& run)
{
    const std::size_t n = run.modulating.x.size();
    FUZZ_CHECK(n >= 1 && n <= engine::MAX_SAMPLES);
    for (const SampledSignal* signal : {&run.modulating, &run.carrier, &run.modulated}) {
        FUZZ_CHECK(signal->x.size() == n && signal->y.size() == n);
        FUZZ_CHECK(signal->x == run.modulating.x);
    }
    FUZZ_CHECK(std::ranges::all_of(run.modulating.y, [](double level) { return level == 0.0 || level == 1.0; }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ModParams params = ReadRecord(RecordReader(data, size));
    if (!IsAcceptedRecord(params))
        return -1;

    KernelRun fresh;
    RunKernels(params, fresh);
    CheckRun(fresh);

    KernelRun reused = UsedStorage();
    RunKernels(params, reused);
    FUZZ_CHECK(SameBits(fresh, reused));
    return 0;
}
