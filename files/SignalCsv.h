#pragma once
// The signals and the harmonics as CSV text, in the two dialects the save
// dialog offers:
//
//   Italian  fields separated by ';', decimal comma: what a spreadsheet set
//            to Italian reads as numbers when it opens the file
//   Plain    fields separated by ',', decimal point: what most other tools
//            (Python, Octave, spreadsheets in English) read
//
// One header row in Italian, then one row per sample or per harmonic; lines
// end with CR LF. Every number is the shortest text that reads back as the
// same double (std::to_chars), whatever the process locale, in fixed
// notation from 1e-15 to 1e16 (a spreadsheet's default import takes
// "2.5e-05" for text) and in scientific notation beyond; in the Italian
// dialect its point becomes a comma. A value that is not finite is an empty
// field. No field needs quotes: none holds a separator.

#include <QByteArray>

#include <span>

class CSignal;

enum class CsvDialect { Italian, Plain };

// "t [s]", "Vm(t)", "Vp(t)", "Vmto(t)": row i holds times[i] (seconds) and
// sample i of each signal. Rows stop at the shortest of the four (the three
// signals of a run have one count).
QByteArray SignalsCsv(std::span<const double> times, const CSignal& modulating, const CSignal& carrier,
                      const CSignal& modulated, CsvDialect dialect);

// "Armonica", "Frequenza [Hz]", "Ampiezza", "Fase [gradi]": row k holds k,
// k * firstHarmonicHz, the amplitude as computed (not the table's
// suppressed value) and the phase in degrees, radians * 180 / pi.
QByteArray HarmonicsCsv(const CSignal& signal, double firstHarmonicHz, CsvDialect dialect);
