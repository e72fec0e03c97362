#include "platform/NumberText.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>

QString FormatDouble(double value)
{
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
