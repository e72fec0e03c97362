#include "files/SignalCsv.h"

#include "brevant/CSignal.h"
#include "platform/FormatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr char kLineEnd[] = "\r\n";

char Separator(CsvDialect dialect)
{
    return dialect == CsvDialect::Italian ? ';' : ',';
}

// Fixed notation (0.000026666666666666667) from 1e-15 to 1e16: a
// spreadsheet that imports with its default options takes a number in
// scientific notation for text. Both forms are the shortest that read back.
constexpr double kFixedFrom = 1e-15;
constexpr double kFixedBelow = 1e16;

void AppendNumber(QByteArray& out, double value, CsvDialect dialect)
{
    if (!std::isfinite(value))
        return;
    // The longest fixed text in the range: 17 digits after "0.", 15 zeros
    // and a sign.
    char buffer[48];
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude == 0.0 || (magnitude >= kFixedFrom && magnitude < kFixedBelow);
    char* end = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr
                      : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    if (dialect == CsvDialect::Italian)
        std::replace(buffer, end, '.', ',');
    out.append(buffer, end - buffer);
}

void AppendRow(QByteArray& out, std::initializer_list<double> values, CsvDialect dialect)
{
    bool first = true;
    for (double value : values) {
        if (!first)
            out += Separator(dialect);
        first = false;
        AppendNumber(out, value, dialect);
    }
    out += kLineEnd;
}

void AppendHeader(QByteArray& out, std::initializer_list<const char*> names, CsvDialect dialect)
{
    bool first = true;
    for (const char* name : names) {
        if (!first)
            out += Separator(dialect);
        first = false;
        out += name;
    }
    out += kLineEnd;
}

}  // namespace

QByteArray SignalsCsv(std::span<const double> times, const CSignal& modulating, const CSignal& carrier,
                      const CSignal& modulated, CsvDialect dialect)
{
    const std::size_t rows = std::min({times.size(), std::size_t(modulating.m_nPunti),
                                       std::size_t(carrier.m_nPunti), std::size_t(modulated.m_nPunti)});
    QByteArray out;
    out.reserve(qsizetype(rows) * 100 + 64);
    AppendHeader(out, {"t [s]", "Vm(t)", "Vp(t)", "Vmto(t)"}, dialect);
    for (std::size_t i = 0; i < rows; ++i)
        AppendRow(out, {times[i], modulating.m_pY[i], carrier.m_pY[i], modulated.m_pY[i]}, dialect);
    return out;
}

QByteArray HarmonicsCsv(const CSignal& signal, double firstHarmonicHz, CsvDialect dialect)
{
    constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
    QByteArray out;
    out.reserve(qsizetype(signal.m_nArmoniche) * 100 + 64);
    // The header is part of the file's format, Italian in either language
    // of the interface, as the signals' header and the JSON keys are.
    AppendHeader(out,
                 {FORMAT_TEXT("Armonica"), FORMAT_TEXT("Frequenza [Hz]"), FORMAT_TEXT("Ampiezza"),
                  FORMAT_TEXT("Fase [gradi]")},
                 dialect);
    for (unsigned k = 0; k < signal.m_nArmoniche; ++k) {
        const double number = k;
        AppendRow(out, {number, number * firstHarmonicHz, signal.m_pArmAmpiezze[k],
                        signal.m_pArmFasi[k] * kDegreesPerRadian},
                  dialect);
    }
    return out;
}
