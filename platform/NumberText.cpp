#include "platform/NumberText.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>

QString FormatDouble(double value)
{
    // Rounded to 15 digits, the four largest doubles (1.7976931348623151e308
    // up to the largest) would show 1.79769313486232e+308, which lies beyond
    // the double range and would not read back. They show the 15 digits
    // below instead, within 3.2e-15 of their value.
    constexpr double largestRoundedDown = 1.797693134862315e308;
    if (std::isfinite(value) && std::fabs(value) > largestRoundedDown)
        return value < 0.0 ? QStringLiteral("-1.79769313486231e+308") : QStringLiteral("1.79769313486231e+308");
    return QString::number(value, 'g', 15);
}

std::optional<double> ParseDouble(const QString& text)
{
    static const QRegularExpression syntax(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!syntax.match(text).hasMatch())
        return std::nullopt;
    QByteArray ascii = text.trimmed().toLatin1();
    const char* first = ascii.constData();
    if (*first == '+')
        ++first;  // from_chars takes no leading '+'
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, ascii.constData() + ascii.size(), value);
    if (error != std::errc() || end != ascii.constData() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<unsigned> ParseUnsigned(const QString& text)
{
    static const QRegularExpression syntax(QStringLiteral(R"(^\s*\+?\d+\s*$)"));
    if (!syntax.match(text).hasMatch())
        return std::nullopt;
    QByteArray ascii = text.trimmed().toLatin1();
    const char* first = ascii.constData();
    if (*first == '+')
        ++first;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(first, ascii.constData() + ascii.size(), value);
    if (error != std::errc() || end != ascii.constData() + ascii.size())
        return std::nullopt;
    return value;
}
