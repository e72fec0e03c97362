#pragma once

#include <QString>

#include <vector>

class CArchive;

// A sampled signal with its harmonic analysis.
//
// The program reads and writes the fields directly, so they are public and
// keep the layout it expects. Ownership: the four arrays belong to the
// signal. The library alone sets the pointers and the two counts (through
// the constructor, Reset, RedimXY and RedimArmoniche); callers write the
// array entries and the descriptive fields. Each pointer addresses exactly
// its count of doubles, and is nullptr when that count is 0.
//
// Units: m_pX in radians of carrier phase (the engine's time axis), m_pY in
// the signal's own unit, phases in radians, m_dFrequenza in Hz, m_dDurata in
// seconds.
class CSignal {
public:
    int m_nTipo = 0;            // kind of signal; 2 marks a pulse train
    double m_dPasso = 0.0;      // x spacing of the samples
    double* m_pX = nullptr;     // m_nPunti abscissae
    double* m_pY = nullptr;     // m_nPunti values
    unsigned m_nPunti = 0;
    double* m_pArmAmpiezze = nullptr; // m_nArmoniche amplitudes, entry k = harmonic k
    double* m_pArmFasi = nullptr;     // m_nArmoniche phases in radians
    unsigned m_nArmoniche = 0;
    double m_dAmpiezza = 0.0, m_dFrequenza = 0.0, m_dDurata = 0.0, m_dPicco = 0.0;

    CSignal() = default;
    // Copies own their arrays: a copy never shares storage with its source.
    CSignal(const CSignal& other);
    CSignal& operator=(const CSignal& other);
    // A moved-from signal is left empty (no samples, no harmonics).
    CSignal(CSignal&& other) noexcept;
    CSignal& operator=(CSignal&& other) noexcept;
    ~CSignal() = default;

    // Drops samples and harmonics, zeroes the descriptive doubles and sets
    // m_nTipo to `tipo` (the program passes 0).
    void Reset(int tipo);

    // Both sample arrays get n entries and m_nPunti becomes n; entries that
    // existed keep their values, new ones are 0.0. Descriptive fields stay.
    void RedimXY(unsigned n);

    // Both harmonic arrays get n entries and m_nArmoniche becomes n; entries
    // that existed keep their values, new ones are 0.0.
    void RedimArmoniche(unsigned n);

    // Harmonic analysis of the samples into entries 0..n-1 of the harmonic
    // arrays, with one FFTW real-to-complex transform.
    //
    // 1. The signal is one period of N = m_nPunti - 1 samples y_0..y_{N-1};
    //    the last sample opens the next period and is left out.
    // 2. X_k = (1/N) * sum_{j<N} y_j * exp(-2*pi*i*k*j/N), from the transform
    //    of the N samples divided by N (real and imaginary part each).
    // 3. Amplitude: |X_0| for k = 0, 2*|X_k| for k >= 1. Phase: atan2(Im X_k,
    //    Re X_k) in radians, so that y_j ~ sum_k A_k * cos(2*pi*k*j/N + phi_k).
    // 4. Harmonics the transform does not hold directly are its aliases, not
    //    refused: X_k = X_{k mod N}, and for m = k mod N above N/2, X_m is the
    //    conjugate of X_{N-m}. The factor 2 of step 3 follows k itself, so
    //    the harmonic at k = N/2 (N even) and k = N reads 2*|X|.
    // 5. With N < 1 (0 or 1 samples) every entry 0..n-1 is 0.0.
    //
    // If n exceeds m_nArmoniche the harmonic arrays are first grown to n
    // (RedimArmoniche), so that entries 0..n-1 always exist afterwards;
    // entries from n on are left as they were. Non-finite samples do no
    // harm: they spread into non-finite harmonics.
    //
    // Not thread-safe: the FFTW plan cache behind it serves one thread (the
    // program does everything on its user-interface thread).
    void DoSpettro(unsigned n);

    // v as fixed-point text with n decimals and a point, independent of the
    // locale: Convert(1.5, 2) = "1.50". A result that reads as minus zero
    // ("-0.00") is shown without its sign. n is clamped to 0..100. Non-finite
    // values read "NaN", "Inf" and "-Inf". Static, and callable as
    // signal.Convert(v, n) as the program does.
    static QString Convert(double v, int n);

    // Writes the signal file of docs/signal-file.md into a storing archive.
    void Serialize(CArchive& ar) const;

private:
    template <class Source>
    void Take(Source&& other);
    void SyncPointers();

    std::vector<double> m_x, m_y, m_amplitudes, m_phases;
};
