/*
 * Turns a parameter record into the line of text that describes its run. DescribeRecord obtains
 * the extent of the pulse train and passes it to DescribeRun, which assembles the scheme, the
 * quantities and the shortened sequence, and adds a warning only for a truncated run. Joined then
 * puts both texts on one line with the separator used between the parameters.
 */
#include "pictures/ParameterLine.h"

#include "platform/Resources.h"
#include "res/resource.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>

namespace {

const QString kSeparator = QStringLiteral(" · ");

struct Prefix {
    int exponent;
    const char* symbol;  // UTF-8
};

// Must stay in ascending steps of three: QuantityText takes the entry after a match as the next
// larger prefix.
constexpr std::array<Prefix, 9> kPrefixes{{
    {-12, "p"}, {-9, "n"}, {-6, "µ"}, {-3, "m"}, {0, ""}, {3, "k"}, {6, "M"}, {9, "G"}, {12, "T"},
}};

QString Digits(double value)
{
    return QLocale::c().toString(value, 'g', 6);
}

QString SchemeName(ModScheme scheme)
{
    switch (scheme) {
    case SCHEME_ASK: return QStringLiteral("ASK");
    case SCHEME_OOK: return QStringLiteral("OOK");
    case SCHEME_FSK: return QStringLiteral("FSK");
    case SCHEME_CPFSK: return QStringLiteral("CPFSK");
    case SCHEME_PSK: return QStringLiteral("PSK");
    case SCHEME_DPSK: return QStringLiteral("DPSK");
    case SCHEME_QAM4: return QStringLiteral("4-QAM");
    case SCHEME_QAM16: return QStringLiteral("16-QAM");
    default: return QString();
    }
}

}  // namespace

QString ParameterLineTexts::Joined() const
{
    return warning.isEmpty() ? parameters : parameters + kSeparator + warning;
}

QString QuantityText(double value, const QString& unit)
{
    const QString sign = value < 0.0 ? QStringLiteral("−") : QString();
    const double size = std::fabs(value);
    // Zero and non-finite sizes leave here because their logarithm would give no exponent that
    // fits an int.
    if (size == 0.0 || !std::isfinite(size))
        return sign + Digits(size) + QLatin1Char(' ') + unit;
    if (size >= 1.0 && size < 10000.0)
        return sign + Digits(size) + QLatin1Char(' ') + unit;
    // Floor rather than truncation, so that sizes below 1 step down to the smaller prefix: 0.02
    // gives -1.7 / 3 = -0.57, floored to -1, hence exponent -3 and "20 m".
    const int exponent = static_cast<int>(std::floor(std::log10(size) / 3.0)) * 3;
    for (const Prefix& prefix : kPrefixes) {
        if (prefix.exponent != exponent)
            continue;
        double mantissa = size / std::pow(10.0, exponent);
        // 999.9999 kHz rounds to 1000 at six digits: one prefix up instead.
        if (Digits(mantissa) == QLatin1String("1000") && &prefix != &kPrefixes.back())
            return sign + QStringLiteral("1 ") + QString::fromUtf8((&prefix + 1)->symbol) + unit;
        return sign + Digits(mantissa) + QLatin1Char(' ') + QString::fromUtf8(prefix.symbol) + unit;
    }
    // Reached when the table has no such exponent, as for 1e300 with exponent 300.
    return sign + Digits(size) + QLatin1Char(' ') + unit;
}

QString ShortSequence(const QString& sequence)
{
    constexpr qsizetype kWhole = 32, kHead = 16, kTail = 8;
    if (sequence.size() <= kWhole)
        return sequence;
    return sequence.left(kHead) + QStringLiteral("…") + sequence.right(kTail) + u' '
           + QCoreApplication::translate("ParameterLine", "(%1 bit)").arg(sequence.size());
}

ParameterLineTexts DescribeRun(const ModParams& record, const engine::PulseExtent& extent)
{
    const QString scheme = SchemeName(record.scheme);
    // An unknown or bare family code has no scheme name, so it ends here too, with both texts
    // empty.
    if (scheme.isEmpty() || record.sequence.isEmpty())
        return {};
    QStringList parts{scheme,
                      QStringLiteral("A ") + QuantityText(record.carrierAmplitude, QStringLiteral("V")),
                      QStringLiteral("fp ") + QuantityText(record.carrierFrequency, QStringLiteral("Hz"))};
    if (FamilyOf(record.scheme) == MOD_FREQUENCY)
        parts << QStringLiteral("Δf ") + QuantityText(record.deviation, QStringLiteral("Hz"));
    // Degrees bypass QuantityText, which would put an SI prefix on small or large angles.
    if (FamilyOf(record.scheme) == MOD_PHASE)
        parts << QStringLiteral("Δφ ") + Digits(RadiansToDegreesCut(record.phaseShift)) + QStringLiteral("°");
    parts << QStringLiteral("T ") + QuantityText(record.simTime, QStringLiteral("s"))
          << ShortSequence(record.sequence);

    ParameterLineTexts texts{parts.join(kSeparator), QString()};
    // Each arg call fills the lowest-numbered placeholder left, so the order of these three must
    // match the resource text.
    if (extent.truncated)
        texts.warning = Resources::LoadString(IDS_PARAMETER_LINE_TRUNCATED)
                            .arg(extent.samples)
                            .arg(extent.wholeBits)
                            .arg(extent.totalBits);
    return texts;
}

ParameterLineTexts DescribeRecord(const ModParams& record)
{
    // The negated test also catches NaN and the unset marker -1, so the period below is formed
    // only from a positive frequency.
    if (record.sequence.isEmpty() || !(record.carrierFrequency > 0.0))
        return DescribeRun(record, {});
    return DescribeRun(record, engine::MeasurePulseTrain(record.sequence, record.simTime,
                                                         1.0 / record.carrierFrequency));
}
