#include "files/SignalFileReader.h"

#include "files/SignalRecord.h"
#include "params/RecordChecks.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>
#include <optional>

namespace {

SignalFileProblem Problem(unsigned reason, QStringList args = {})
{
    return {reason, std::move(args)};
}

// A value of the file as JSON text, for a message ("2", "\"uno\"", "null").
QString JsonText(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The text of a number in a message: as the file would write it.
QString NumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Each check returns the first problem it finds; the object is read in the
// order the file is written, so a message names the first key that is wrong.
class Reader {
public:
    // Keys are named in messages with `prefix` before them ("parametri.").
    Reader(const QJsonObject& object, QString prefix) : m_object(object), m_prefix(std::move(prefix)) {}

    std::optional<SignalFileProblem> problem;

    QJsonValue Value(const char* key)
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined())
            Fail(IDS_OPEN_MISSING_KEY, {Name(key)});
        return value;
    }

    double Number(const char* key)
    {
        const QJsonValue value = Value(key);
        if (problem)
            return 0.0;
        if (!value.isDouble()) {
            Fail(IDS_OPEN_WRONG_TYPE, {Name(key), TypeName(IDS_OPEN_TYPE_NUMBER)});
            return 0.0;
        }
        const double number = value.toDouble();
        if (!std::isfinite(number))
            Fail(IDS_OPEN_NOT_FINITE, {Name(key)});
        return number;
    }

    // A whole number from `lowest` to `highest`.
    qint64 Integer(const char* key, qint64 lowest, qint64 highest)
    {
        const QJsonValue value = Value(key);
        if (problem)
            return 0;
        const double number = value.toDouble();
        if (!value.isDouble() || number != std::trunc(number)) {
            Fail(IDS_OPEN_WRONG_TYPE, {Name(key), TypeName(IDS_OPEN_TYPE_INTEGER)});
            return 0;
        }
        if (!(number >= double(lowest) && number <= double(highest))) {
            Fail(IDS_OPEN_OUT_OF_RANGE,
                 {Name(key), NumberText(number), QString::number(lowest), QString::number(highest)});
            return 0;
        }
        return qint64(number);
    }

    QString Text(const char* key)
    {
        const QJsonValue value = Value(key);
        if (problem)
            return {};
        if (!value.isString())
            Fail(IDS_OPEN_WRONG_TYPE, {Name(key), TypeName(IDS_OPEN_TYPE_TEXT)});
        return value.toString();
    }

    // Exactly `count` finite numbers into `out` (which holds `count`).
    void Numbers(const char* key, unsigned count, double* out)
    {
        const QJsonValue value = Value(key);
        if (problem)
            return;
        if (!value.isArray()) {
            Fail(IDS_OPEN_WRONG_TYPE, {Name(key), TypeName(IDS_OPEN_TYPE_ARRAY)});
            return;
        }
        const QJsonArray array = value.toArray();
        if (array.size() != qsizetype(count)) {
            Fail(IDS_OPEN_WRONG_LENGTH, {Name(key), QString::number(array.size()), QString::number(count)});
            return;
        }
        for (unsigned i = 0; i < count; ++i) {
            const QJsonValue item = array.at(i);
            if (!item.isDouble() || !std::isfinite(item.toDouble())) {
                Fail(IDS_OPEN_BAD_ELEMENT, {Name(key), QString::number(i)});
                return;
            }
            out[i] = item.toDouble();
        }
    }

    void Fail(unsigned reason, QStringList args = {})
    {
        if (!problem)
            problem = Problem(reason, std::move(args));
    }

private:
    static QString TypeName(unsigned id) { return Resources::LoadString(id); }
    QString Name(const char* key) const { return m_prefix + QLatin1String(key); }

    QJsonObject m_object;
    QString m_prefix;
};

// The record under "parametri"; the dialog's rules are checked by the caller.
ModParams ReadRecord(Reader& reader)
{
    ModParams record;
    const QString name = reader.Text("schema");
    const qint64 code = reader.Integer("codice", 0, 0x7FFFFFFF);
    if (reader.problem)
        return record;
    if (SchemeName(ModScheme(code)).isEmpty() || SchemeName(ModScheme(code)) != name) {
        reader.Fail(IDS_OPEN_BAD_SCHEME, {name, QString::number(code)});
        return record;
    }
    record.scheme = ModScheme(code);
    record.carrierAmplitude = reader.Number("ampiezza");
    record.carrierFrequency = reader.Number("frequenza");
    record.deviation = reader.Number("deviazione");
    record.phaseShift = reader.Number("sfasamento");
    record.simTime = reader.Number("tempo");
    record.sequence = reader.Text("sequenza");
    return record;
}

// The dialog's refusal of the record, as the dialog would have it typed.
std::optional<SignalFileProblem> RefusedRecord(const ModParams& record)
{
    const std::optional<Refusal> refusal = FirstRefusal(RecordAsTyped(record));
    if (!refusal)
        return std::nullopt;
    // The dialog's message on one line; of a time too short only its first
    // line, since no time is proposed here.
    QString text = Resources::LoadString(refusal->message);
    text = refusal->lengthenedSimTime ? text.section(u'\n', 0, 0) : text.replace(u'\n', u' ');
    return Problem(IDS_OPEN_RECORD_REFUSED, {text});
}

void ReadSignal(Reader& reader, CSignal& signal)
{
    const qint64 tipo = reader.Integer("tipo", 0, 2);
    if (!reader.problem && tipo == 1)
        reader.Fail(IDS_OPEN_BAD_TIPO, {QString::number(tipo)});
    signal.Reset(int(tipo));
    signal.m_dPasso = reader.Number("passo");
    signal.m_dAmpiezza = reader.Number("ampiezza");
    signal.m_dFrequenza = reader.Number("frequenza");
    signal.m_dDurata = reader.Number("durata");
    signal.m_dPicco = reader.Number("picco");
    const auto points = unsigned(reader.Integer("punti", 0, MAX_SIGNAL_FILE_POINTS));
    if (reader.problem)
        return;
    signal.RedimXY(points);
    reader.Numbers("x", points, signal.m_pX);
    reader.Numbers("y", points, signal.m_pY);
    const auto harmonics = unsigned(reader.Integer("armoniche", 0, MAX_HARMONICS + 1));
    if (reader.problem)
        return;
    signal.RedimArmoniche(harmonics);
    reader.Numbers("armAmpiezze", harmonics, signal.m_pArmAmpiezze);
    reader.Numbers("armFasi", harmonics, signal.m_pArmFasi);
}

}  // namespace

SignalFileReading ReadSignalFile(QByteArrayView bytes)
{
    if (bytes.size() > MAX_SIGNAL_FILE_BYTES)
        return Problem(IDS_OPEN_TOO_LARGE, {QString::number(bytes.size()), QString::number(MAX_SIGNAL_FILE_BYTES)});
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return Problem(IDS_OPEN_NOT_JSON, {QString::number(error.offset)});
    if (!document.isObject())
        return Problem(IDS_OPEN_NOT_OBJECT);
    const QJsonObject object = document.object();
    if (object.value(QLatin1String("format")) != QJsonValue(QStringLiteral("brevant-signal")))
        return Problem(IDS_OPEN_WRONG_FORMAT);
    const QJsonValue version = object.value(QLatin1String("version"));
    if (version != QJsonValue(1))
        return Problem(IDS_OPEN_WRONG_VERSION, {JsonText(version)});
    const QJsonValue parametri = object.value(QLatin1String("parametri"));
    if (parametri.isUndefined())
        return Problem(IDS_OPEN_NO_RECORD);
    if (!parametri.isObject())
        return Problem(IDS_OPEN_WRONG_TYPE, {QStringLiteral("parametri"), Resources::LoadString(IDS_OPEN_TYPE_OBJECT)});

    SignalFileContents contents;
    Reader recordReader(parametri.toObject(), QStringLiteral("parametri."));
    contents.record = ReadRecord(recordReader);
    if (recordReader.problem)
        return *recordReader.problem;
    if (std::optional<SignalFileProblem> refused = RefusedRecord(contents.record))
        return *refused;

    Reader signalReader(object, QString());
    ReadSignal(signalReader, contents.signal);
    if (signalReader.problem)
        return *signalReader.problem;
    return contents;
}

SignalFileReading ReadSignalFileAt(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return Problem(IDS_OPEN_MISSING_FILE);
    if (!file.open(QIODevice::ReadOnly))
        return Problem(IDS_OPEN_UNREADABLE);
    if (file.size() > MAX_SIGNAL_FILE_BYTES)
        return Problem(IDS_OPEN_TOO_LARGE, {QString::number(file.size()), QString::number(MAX_SIGNAL_FILE_BYTES)});
    // One byte more than the limit: a file that grew since its size was
    // taken is still refused rather than read whole.
    const QByteArray bytes = file.read(MAX_SIGNAL_FILE_BYTES + 1);
    if (file.error() != QFileDevice::NoError)
        return Problem(IDS_OPEN_UNREADABLE);
    return ReadSignalFile(bytes);
}

// %1 to %9 replaced in one pass, so that an argument taken from the file
// ("%2" typed as a scheme name) is never read as a place of its own.
QString ProblemText(const SignalFileProblem& problem)
{
    const QString pattern = Resources::LoadString(problem.reason);
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const qsizetype place = i + 1 < pattern.size() && pattern[i] == u'%' ? pattern[i + 1].digitValue() : -1;
        if (place >= 1 && place <= problem.args.size()) {
            text += problem.args[place - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
