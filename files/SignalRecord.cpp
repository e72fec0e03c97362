/*
 * Builds the parameter record's JSON member as bytes, piece by piece in a fixed key order, without
 * a comma on either side, so the caller supplies the surroundings. The scheme table also serves
 * the file reader, which refuses a name that differs from its code's entry: renaming an entry
 * makes files already written unreadable.
 */
#include "files/SignalRecord.h"

#include "brevant/SignalFileText.h"
#include "platform/FormatText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

namespace {

constexpr std::pair<ModScheme, const char*> kSchemeNames[] = {
    {SCHEME_ASK, "ASK"}, {SCHEME_OOK, "OOK"},     {SCHEME_FSK, "FSK"},     {SCHEME_CPFSK, "CPFSK"},
    {SCHEME_PSK, "PSK"}, {SCHEME_DPSK, "DPSK"},   {SCHEME_QAM4, "4-QAM"}, {SCHEME_QAM16, "16-QAM"},
};

// A JSON string of any text: an accepted sequence holds only '0' and '1',
// but the record is written whatever it holds, and escaping is Qt's.
QByteArray JsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // A JSON document needs an array or object at the top, hence the one-element array; cutting
    // the brackets from ["ASK"] leaves "ASK", quotes included.
    return array.mid(1, array.size() - 2);
}

void AppendNumberMember(QByteArray& out, const char* key, double value)
{
    // The leading comma means another member must come before; the key is not escaped.
    out += ", \"";
    out += key;
    out += "\": ";
    AppendJsonDouble(out, value);
}

}  // namespace

QString SchemeName(ModScheme code)
{
    const auto found = std::ranges::find(kSchemeNames, code, &std::pair<ModScheme, const char*>::first);
    return found == std::end(kSchemeNames) ? QString() : QString::fromLatin1(found->second);
}

QByteArray RecordMember(const ModParams& record)
{
    // The keys are the file format's, Italian in either language.
    QByteArray out = FORMAT_TEXT("\"parametri\": {\"schema\": ");
    out += JsonString(SchemeName(record.scheme));
    out += FORMAT_TEXT(", \"codice\": ");
    char code[16];
    // to_chars writes no terminating zero, so the length comes from its end pointer: code 36
    // appends two bytes.
    out.append(code, std::to_chars(code, code + sizeof code, record.scheme).ptr - code);
    AppendNumberMember(out, "ampiezza", record.carrierAmplitude);
    AppendNumberMember(out, "frequenza", record.carrierFrequency);
    AppendNumberMember(out, "deviazione", record.deviation);
    AppendNumberMember(out, "sfasamento", record.phaseShift);
    AppendNumberMember(out, "tempo", record.simTime);
    out += FORMAT_TEXT(", \"sequenza\": ");
    out += JsonString(record.sequence);
    out += '}';
    return out;
}
