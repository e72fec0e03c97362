#pragma once

#include <fftw3.h>

#include <cstddef>
#include <memory>
#include <vector>

// One FFTW real-to-complex transform of a fixed length, with the buffers
// its plan was made for. Input() holds Size() doubles, Output() the
// Size() / 2 + 1 complex results of the last Execute().
class SpectrumPlan {
public:
    explicit SpectrumPlan(int size);
    ~SpectrumPlan();
    SpectrumPlan(const SpectrumPlan&) = delete;
    SpectrumPlan& operator=(const SpectrumPlan&) = delete;

    int Size() const { return m_size; }
    double* Input() { return m_input; }
    const fftw_complex* Output() const { return m_output; }
    // The bare transform: one fftw_execute of the stored plan.
    void Execute() { fftw_execute(m_plan); }

private:
    int m_size;
    double* m_input;
    fftw_complex* m_output;
    fftw_plan m_plan;
};

// The plans of the spectrum, made once per length and kept.
//
// Rule: a plan is keyed by its transform length alone, since it owns its
// buffers and nothing else changes it. The cache holds the Capacity most
// recently used lengths; asking for another length destroys the least
// recently used plan. Clear() is the one path that drops plans besides that
// eviction, and the instance runs it when the program exits, so every plan
// and buffer is freed.
//
// Why more than the last length: plans are made with FFTW_ESTIMATE, which
// measures nothing, yet a plan for the prime 2999 (the length of every cut
// signal) costs about 1 ms, three to four times its transform; kept, a
// spectrum of a cut signal after one of another length is that much quicker
// (docs/performance.md). A plan for 750 costs about 0.1 ms.
//
// Not thread-safe: FFTW's planner is not, and neither is this list. The
// program uses it from its user-interface thread only.
class SpectrumPlanCache {
public:
    static constexpr std::size_t Capacity = 4;

    static SpectrumPlanCache& Instance();

    // The plan for `size` (>= 1), made on first use; it becomes the most
    // recently used. The reference stays valid until the plan is evicted by
    // a later call or cleared.
    SpectrumPlan& PlanFor(int size);
    void Clear();
    std::size_t Count() const { return m_plans.size(); }

    SpectrumPlanCache() = default;
    ~SpectrumPlanCache();
    SpectrumPlanCache(const SpectrumPlanCache&) = delete;
    SpectrumPlanCache& operator=(const SpectrumPlanCache&) = delete;

private:
    std::vector<std::unique_ptr<SpectrumPlan>> m_plans; // most recent first
};
