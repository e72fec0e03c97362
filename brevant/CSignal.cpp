/*
 * Holds a signal's samples and harmonics in private vectors and exposes them through public raw
 * pointers and counts. Whatever resizes, clears or takes over a vector must call SyncPointers
 * afterwards, because the old addresses may be stale. DoSpettro reads the samples through those
 * pointers, runs a cached FFTW plan and writes amplitudes and phases back, growing the harmonic
 * arrays first if they are too short. Convert stands apart and uses no signal state.
 */
#include "brevant/CSignal.h"

#include "brevant/SpectrumPlans.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

// An emptied vector may keep its buffer and return a non-null data(), so emptiness is tested
// explicitly to give null for a count of 0.
double* DataOrNull(std::vector<double>& values)
{
    return values.empty() ? nullptr : values.data();
}

// X_k of the N-point period from the r2c output, with the aliases above N/2
// folded back (X_k = X_{k mod N}, X_m = conj(X_{N-m}) for m > N/2).
void HarmonicFromTransform(const SpectrumPlan& plan, unsigned k, double& re, double& im)
{
    const unsigned n = static_cast<unsigned>(plan.Size());
    const unsigned m = k % n;
    const fftw_complex* out = plan.Output();
    // A real transform of n values stores only entries 0 to n/2. With n = 8, k = 13 gives m = 5,
    // which is read from entry 3 with the sign of its imaginary part flipped.
    if (m <= n / 2) {
        re = out[m][0];
        im = out[m][1];
    } else {
        re = out[n - m][0];
        im = -out[n - m][1];
    }
}

} // namespace

// Copies or moves every field of `other`. A signal moved from is left
// empty, its public pointers null, so a reader of them never sees freed data.
template <class Source>
void CSignal::Take(Source&& other)
{
    m_nTipo = other.m_nTipo;
    m_dPasso = other.m_dPasso;
    m_dAmpiezza = other.m_dAmpiezza;
    m_dFrequenza = other.m_dFrequenza;
    m_dDurata = other.m_dDurata;
    m_dPicco = other.m_dPicco;
    m_x = std::forward<Source>(other).m_x;
    m_y = std::forward<Source>(other).m_y;
    m_amplitudes = std::forward<Source>(other).m_amplitudes;
    m_phases = std::forward<Source>(other).m_phases;
    SyncPointers();
    // Without this step the source's public pointers would still address arrays that now belong to
    // this signal.
    if constexpr (!std::is_lvalue_reference_v<Source>) {
        other.m_x.clear();
        other.m_y.clear();
        other.m_amplitudes.clear();
        other.m_phases.clear();
        other.SyncPointers();
    }
}

CSignal::CSignal(const CSignal& other)
{
    Take(other);
}

CSignal& CSignal::operator=(const CSignal& other)
{
    if (this != &other) {
        CSignal copy(other);  // a failed allocation leaves *this as it was
        Take(std::move(copy));
    }
    return *this;
}

CSignal::CSignal(CSignal&& other) noexcept
{
    Take(std::move(other));
}

CSignal& CSignal::operator=(CSignal&& other) noexcept
{
    // Moving a signal onto itself would end with Take clearing the very arrays it should keep.
    if (this != &other)
        Take(std::move(other));
    return *this;
}

void CSignal::Reset(int tipo)
{
    m_x.clear();
    m_y.clear();
    m_amplitudes.clear();
    m_phases.clear();
    SyncPointers();
    m_nTipo = tipo;
    m_dPasso = 0.0;
    m_dAmpiezza = 0.0;
    m_dFrequenza = 0.0;
    m_dDurata = 0.0;
    m_dPicco = 0.0;
}

void CSignal::RedimXY(unsigned n)
{
    m_x.resize(n, 0.0);
    m_y.resize(n, 0.0);
    SyncPointers();
}

void CSignal::RedimArmoniche(unsigned n)
{
    m_amplitudes.resize(n, 0.0);
    m_phases.resize(n, 0.0);
    SyncPointers();
}

void CSignal::SyncPointers()
{
    m_pX = DataOrNull(m_x);
    m_pY = DataOrNull(m_y);
    m_nPunti = static_cast<unsigned>(m_x.size());
    m_pArmAmpiezze = DataOrNull(m_amplitudes);
    m_pArmFasi = DataOrNull(m_phases);
    m_nArmoniche = static_cast<unsigned>(m_amplitudes.size());
}

void CSignal::DoSpettro(unsigned n)
{
    if (n > m_nArmoniche)
        RedimArmoniche(n);
    // The test for fewer than two samples comes first, since 0 - 1 would wrap around in unsigned
    // arithmetic. The upper bound keeps the cast of the period to int in range.
    if (m_nPunti < 2 || m_nPunti - 1 > static_cast<unsigned>(INT_MAX)) {
        std::fill_n(m_pArmAmpiezze, n, 0.0);
        std::fill_n(m_pArmFasi, n, 0.0);
        return;
    }
    const unsigned period = m_nPunti - 1;
    SpectrumPlan& plan = SpectrumPlanCache::Instance().PlanFor(static_cast<int>(period));
    std::copy_n(m_pY, period, plan.Input());
    plan.Execute();

    const double count = static_cast<double>(period);
    // With samples 1, 0, -1, 0, 1 the period is 4 and harmonic 1 sums to 2, so re is 0.5, the
    // amplitude 1 and the phase 0.
    for (unsigned k = 0; k < n; ++k) {
        double re = 0.0;
        double im = 0.0;
        HarmonicFromTransform(plan, k, re, im);
        re = re / count;
        im = im / count;
        const double magnitude = std::hypot(re, im);
        m_pArmAmpiezze[k] = k == 0 ? magnitude : 2.0 * magnitude;
        m_pArmFasi[k] = std::atan2(im, re);
    }
}

QString CSignal::Convert(double v, int n)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0.0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");

    // Sign, 309 integer digits of the largest double, point, 100 decimals.
    std::array<char, 416> buffer {};
    const int decimals = std::clamp(n, 0, 100);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                      std::chars_format::fixed, decimals);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    // With two decimals, -0.001 is formatted as "-0.00" and loses its sign, while "-0.01" holds
    // another digit and keeps it.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos)
        text.remove_prefix(1);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
