// The signal file: a UTF-8 JSON object, laid out in docs/signal-file.md.
//
// The text is built here rather than by QJsonDocument, because its writer
// turns minus zero into "0" (Qt 6.4), and every double must read back with
// all its bits. The keys are fixed ASCII names and the only string value is
// the format tag, so nothing needs escaping.
#include "brevant/CSignal.h"

#include "platform/CArchive.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <span>

namespace {

// The longest shortest form of a double, "-2.2250738585072014e-308", has 24
// characters.
constexpr int kNumberChars = 32;

template <class Integer>
void AppendInteger(QByteArray& out, Integer value)
{
    char buffer[kNumberChars];
    const auto result = std::to_chars(buffer, buffer + kNumberChars, value);
    out.append(buffer, result.ptr - buffer);
}

// The shortest text that reads back as the same double, written with a point
// whatever the process locale. "-0" would read back as the integer 0 in many
// readers (Python's json is one), so minus zero is written "-0.0". JSON holds
// no infinity or NaN: those are written as null.
void AppendDouble(QByteArray& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0 && std::signbit(value)) {
        out += "-0.0";
        return;
    }
    char buffer[kNumberChars];
    const auto result = std::to_chars(buffer, buffer + kNumberChars, value);
    out.append(buffer, result.ptr - buffer);
}

void AppendKey(QByteArray& out, const char* key)
{
    out += ",\n  \"";
    out += key;
    out += "\": ";
}

void AppendArray(QByteArray& out, const char* key, std::span<const double> values)
{
    AppendKey(out, key);
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ", ";
        AppendDouble(out, values[i]);
    }
    out += ']';
}

std::span<const double> Values(const double* data, unsigned count)
{
    return data ? std::span<const double>(data, count) : std::span<const double>();
}

}  // namespace

void CSignal::Serialize(CArchive& ar) const
{
    QByteArray text;
    text.reserve(512 + qsizetype(kNumberChars) * (2 * qsizetype(m_nPunti) + 2 * qsizetype(m_nArmoniche)));

    text += "{\n  \"format\": \"brevant-signal\"";
    AppendKey(text, "version");
    AppendInteger(text, 1);
    AppendKey(text, "tipo");
    AppendInteger(text, m_nTipo);
    AppendKey(text, "passo");
    AppendDouble(text, m_dPasso);
    AppendKey(text, "ampiezza");
    AppendDouble(text, m_dAmpiezza);
    AppendKey(text, "frequenza");
    AppendDouble(text, m_dFrequenza);
    AppendKey(text, "durata");
    AppendDouble(text, m_dDurata);
    AppendKey(text, "picco");
    AppendDouble(text, m_dPicco);
    AppendKey(text, "punti");
    AppendInteger(text, m_nPunti);
    AppendArray(text, "x", Values(m_pX, m_nPunti));
    AppendArray(text, "y", Values(m_pY, m_nPunti));
    AppendKey(text, "armoniche");
    AppendInteger(text, m_nArmoniche);
    AppendArray(text, "armAmpiezze", Values(m_pArmAmpiezze, m_nArmoniche));
    AppendArray(text, "armFasi", Values(m_pArmFasi, m_nArmoniche));
    text += "\n}\n";

    ar.Write(text);
}
