#pragma once

#include <fftw3.h>

// One FFTW real-to-complex transform of a fixed length, with the buffers
// its plan was made for. Input() holds Size() doubles, Output() the
// Size() / 2 + 1 complex results of the last Execute().
//
// Only the plan of the last length asked for is kept: the spectra of one
// run all have the length of its signals, and a plan for a new length
// (FFTW_ESTIMATE: planning measures nothing) costs 0.1 ms for 750 samples
// and about 1 ms for the prime 2999 of every cut signal, in a spectrum
// window that takes some 11 ms to open (docs/performance.md). Not
// thread-safe, as FFTW's planner is not; the program uses it from its
// user-interface thread only.
class SpectrumPlan {
public:
    // The plan for `size` (>= 1): the kept one when its length matches,
    // else a new one that replaces it. The reference stays valid until a
    // call with another length.
    static SpectrumPlan& ForSize(int size);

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
