// The signal file: a UTF-8 JSON object, laid out in docs/signal-file.md.
//
// The text is built here rather than by QJsonDocument, because its writer
// turns minus zero into "0" (Qt 6.4), and every double must read back with
// all its bits. The keys are fixed ASCII names and the only string value is
// the format tag, so nothing needs escaping.
#include "brevant/SignalFileText.h"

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
        AppendJsonDouble(out, values[i]);
    }
    out += ']';
}

std::span<const double> Values(const double* data, unsigned count)
{
    return data ? std::span<const double>(data, count) : std::span<const double>();
}

}  // namespace

// The shortest text that reads back as the same double, written with a point
// whatever the process locale. "-0" would read back as the integer 0 in many
// readers (Python's json is one), so minus zero is written "-0.0". JSON holds
// no infinity or NaN: those are written as null.
void AppendJsonDouble(QByteArray& out, double value)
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

void CSignal::Serialize(CArchive& ar) const
{
    ar.Write(SignalFileText(*this));
}

QByteArray SignalFileText(const CSignal& s, QByteArrayView membersAfterVersion)
{
    QByteArray text;
    text.reserve(512 + membersAfterVersion.size()
                 + qsizetype(kNumberChars) * (2 * qsizetype(s.m_nPunti) + 2 * qsizetype(s.m_nArmoniche)));

    text += "{\n  \"format\": \"brevant-signal\"";
    AppendKey(text, "version");
    AppendInteger(text, 1);
    if (!membersAfterVersion.isEmpty()) {
        text += ",\n  ";
        text += membersAfterVersion;
    }
    AppendKey(text, "tipo");
    AppendInteger(text, s.m_nTipo);
    AppendKey(text, "passo");
    AppendJsonDouble(text, s.m_dPasso);
    AppendKey(text, "ampiezza");
    AppendJsonDouble(text, s.m_dAmpiezza);
    AppendKey(text, "frequenza");
    AppendJsonDouble(text, s.m_dFrequenza);
    AppendKey(text, "durata");
    AppendJsonDouble(text, s.m_dDurata);
    AppendKey(text, "picco");
    AppendJsonDouble(text, s.m_dPicco);
    AppendKey(text, "punti");
    AppendInteger(text, s.m_nPunti);
    AppendArray(text, "x", Values(s.m_pX, s.m_nPunti));
    AppendArray(text, "y", Values(s.m_pY, s.m_nPunti));
    AppendKey(text, "armoniche");
    AppendInteger(text, s.m_nArmoniche);
    AppendArray(text, "armAmpiezze", Values(s.m_pArmAmpiezze, s.m_nArmoniche));
    AppendArray(text, "armFasi", Values(s.m_pArmFasi, s.m_nArmoniche));
    text += "\n}\n";
    return text;
}
