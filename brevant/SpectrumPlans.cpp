/*
 * Owns FFTW plans with their buffers and keeps them in a list ordered by last use, which PlanFor
 * reorders on each hit and trims from the back when a new length finds it full.
 */
#include "brevant/SpectrumPlans.h"

#include <algorithm>
#include <new>

SpectrumPlan::SpectrumPlan(int size)
    : m_size(size)
    , m_input(fftw_alloc_real(static_cast<std::size_t>(size)))
    , m_output(fftw_alloc_complex(static_cast<std::size_t>(size / 2 + 1)))
    , m_plan(nullptr)
{
    if (m_input && m_output)
        m_plan = fftw_plan_dft_r2c_1d(size, m_input, m_output, FFTW_ESTIMATE);
    // A constructor that throws never reaches its destructor, so the buffers are released here.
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

SpectrumPlanCache& SpectrumPlanCache::Instance()
{
    static SpectrumPlanCache cache;
    return cache;
}

SpectrumPlan& SpectrumPlanCache::PlanFor(int size)
{
    const auto found = std::find_if(m_plans.begin(), m_plans.end(),
                                    [size](const auto& plan) { return plan->Size() == size; });
    if (found != m_plans.end()) {
        // Only the owning pointers move, so references to the plans stay valid: lengths A, B, C, D
        // become C, A, B, D when C is asked for.
        std::rotate(m_plans.begin(), found, found + 1);
        return *m_plans.front();
    }
    if (m_plans.size() == Capacity)
        m_plans.pop_back();
    m_plans.insert(m_plans.begin(), std::make_unique<SpectrumPlan>(size));
    return *m_plans.front();
}

void SpectrumPlanCache::Clear()
{
    m_plans.clear();
}

SpectrumPlanCache::~SpectrumPlanCache()
{
    Clear();
}
