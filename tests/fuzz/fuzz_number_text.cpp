// The number reader and writer of the edit fields on any bytes.
//
// The bytes are read three ways as the text of a field (UTF-8, Latin-1 and
// UTF-16, so that any QChar, lone surrogates included, reaches the reader):
// - ParseDouble gives a finite number or nothing;
// - whatever ParseUnsigned reads, ParseDouble reads as the same number;
// - FormatDouble of a number read, and of the input's first eight bytes taken
//   as a double, has at most 15 significant digits and no trailing zeros, and
//   reads back within a relative 1e-14 (15 significant digits).
#include "FuzzCheck.h"

#include "platform/NumberText.h"

#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Digits of the mantissa without its leading zeros ("0.0106" has 3).
int SignificantDigits(const QString& mantissa)
{
    int digits = 0;
    bool leading = true;
    for (QChar c : mantissa) {
        if (!c.isDigit())
            continue;
        if (c != u'0')
            leading = false;
        if (!leading)
            ++digits;
    }
    return digits;
}

void CheckShownForm(const QString& text)
{
    const qsizetype exponent = text.indexOf(u'e');
    const QString mantissa = exponent < 0 ? text : text.left(exponent);
    FUZZ_CHECK(SignificantDigits(mantissa) <= 15);
    if (mantissa.contains(u'.'))
        FUZZ_CHECK(!mantissa.endsWith(u'0') && !mantissa.endsWith(u'.'));
}

void CheckRoundTrip(double value)
{
    const QString text = FormatDouble(value);
    CheckShownForm(text);
    const std::optional<double> back = ParseDouble(text);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(std::fabs(*back - value) <= 1e-14 * std::fabs(value));
}

void CheckText(const QString& text)
{
    const std::optional<double> number = ParseDouble(text);
    if (number) {
        FUZZ_CHECK(std::isfinite(*number));
        CheckRoundTrip(*number);
    }
    if (const std::optional<unsigned> count = ParseUnsigned(text)) {
        FUZZ_CHECK(number.has_value() && *number == static_cast<double>(*count));
        FUZZ_CHECK(ParseUnsigned(QString::number(*count)) == count);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    CheckText(QString::fromUtf8(bytes, length));
    CheckText(QString::fromLatin1(bytes, length));
    std::vector<char16_t> units(size / 2);  // copied: data need not be aligned for char16_t
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    CheckText(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));

    if (size >= sizeof(double)) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        const double value = std::bit_cast<double>(bits);
        if (std::isfinite(value))
            CheckRoundTrip(value);
    }
    return 0;
}
