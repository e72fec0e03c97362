/*
 * Ties an FFTW plan to the buffers it was made for and keeps one such object between calls,
 * replaced when the size changes.
 */
#include "brevant/SpectrumPlan.h"

#include <memory>
#include <new>

SpectrumPlan& SpectrumPlan::ForSize(int size)
{
    static std::unique_ptr<SpectrumPlan> kept;
    // The new plan is built before the old one is released, so a throwing constructor leaves the
    // old one kept.
    if (!kept || kept->Size() != size)
        kept = std::make_unique<SpectrumPlan>(size);
    return *kept;
}

SpectrumPlan::SpectrumPlan(int size)
    : m_size(size)
    , m_input(fftw_alloc_real(static_cast<std::size_t>(size)))
    , m_output(fftw_alloc_complex(static_cast<std::size_t>(size / 2 + 1)))
    , m_plan(nullptr)
{
    if (m_input && m_output)
        m_plan = fftw_plan_dft_r2c_1d(size, m_input, m_output, FFTW_ESTIMATE);
    if (!m_plan) {
        fftw_free(m_output);
        fftw_free(m_input);
        throw std::bad_alloc();
    }
}

SpectrumPlan::~SpectrumPlan()
{
    fftw_destroy_plan(m_plan);
    fftw_free(m_output);
    fftw_free(m_input);
}
