// The harmonic analysis of a signal with any samples and any counts.
//
// Input layout (short inputs read as zero-filled):
//   bytes 0..1  n, the harmonics asked of DoSpettro (little-endian, mod 4097)
//   bytes 2..3  m, the harmonic arrays' size given by RedimArmoniche before
//   bytes 4..5  the sample count (mod 4097)
//   bytes 6..   little-endian doubles taken bit for bit (NaN and infinities
//               included), repeated to fill the samples; zeros when none
// After RedimArmoniche(m) and DoSpettro(n) the harmonic arrays hold
// max(m, n) entries, entries from n on are still the 0.0 RedimArmoniche gave,
// a signal of fewer than 2 samples has all n harmonics 0.0, no amplitude is
// negative and no phase lies outside [-pi, pi], finite samples of moderate
// size give finite harmonics, and a second analysis gives the same bits.
#include "DoubleBits.h"
#include "FuzzCheck.h"

#include "brevant/CSignal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

constexpr unsigned kLargestCount = 4096;
constexpr std::size_t kHeaderSize = 6;

class SpectrumInput {
public:
    SpectrumInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    unsigned Count(std::size_t at) const { return (Byte(at) | (Byte(at + 1) << 8)) % (kLargestCount + 1); }

    std::vector<double> Samples(unsigned count) const
    {
        const std::size_t given = m_size > kHeaderSize ? (m_size - kHeaderSize) / sizeof(double) : 0;
        std::vector<double> samples(count, 0.0);
        for (unsigned j = 0; j < count && given > 0; ++j)
            std::memcpy(&samples[j], m_data + kHeaderSize + (j % given) * sizeof(double), sizeof(double));
        return samples;
    }

private:
    unsigned Byte(std::size_t at) const { return at < m_size ? m_data[at] : 0u; }

    const std::uint8_t* m_data;
    std::size_t m_size;
};

void CheckHarmonics(const CSignal& signal, unsigned asked, unsigned before, bool moderate)
{
    FUZZ_CHECK(signal.m_nArmoniche == std::max(asked, before));
    FUZZ_CHECK((signal.m_pArmAmpiezze != nullptr) == (signal.m_nArmoniche > 0));
    FUZZ_CHECK((signal.m_pArmFasi != nullptr) == (signal.m_nArmoniche > 0));
    for (unsigned k = asked; k < signal.m_nArmoniche; ++k)
        FUZZ_CHECK(signal.m_pArmAmpiezze[k] == 0.0 && signal.m_pArmFasi[k] == 0.0);
    for (unsigned k = 0; k < asked; ++k) {
        const double amplitude = signal.m_pArmAmpiezze[k];
        const double phase = signal.m_pArmFasi[k];
        if (signal.m_nPunti < 2)
            FUZZ_CHECK(amplitude == 0.0 && phase == 0.0);
        FUZZ_CHECK(!(amplitude < 0.0) && !(std::fabs(phase) > std::numbers::pi));
        if (moderate)
            FUZZ_CHECK(std::isfinite(amplitude) && std::isfinite(phase));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SpectrumInput input(data, size);
    const unsigned asked = input.Count(0);
    const unsigned before = input.Count(2);
    const std::vector<double> samples = input.Samples(input.Count(4));

    CSignal signal;
    signal.RedimXY(static_cast<unsigned>(samples.size()));
    FUZZ_CHECK(signal.m_nPunti == samples.size());
    std::copy(samples.begin(), samples.end(), signal.m_pY);
    signal.RedimArmoniche(before);
    signal.DoSpettro(asked);

    const bool moderate =
        std::ranges::all_of(samples, [](double y) { return std::isfinite(y) && std::fabs(y) <= 1e300; });
    CheckHarmonics(signal, asked, before, moderate);

    const std::vector<double> amplitudes(signal.m_pArmAmpiezze, signal.m_pArmAmpiezze + asked);
    const std::vector<double> phases(signal.m_pArmFasi, signal.m_pArmFasi + asked);
    signal.DoSpettro(asked);
    FUZZ_CHECK(SameBits(amplitudes.data(), signal.m_pArmAmpiezze, asked));
    FUZZ_CHECK(SameBits(phases.data(), signal.m_pArmFasi, asked));
    return 0;
}
