#pragma once
// Numbers in edit fields, independent of the process locale (an Italian
// locale would write "0,02"; the fields always use a point).

#include <QString>

#include <optional>

// Up to 15 significant digits, shortest form, no trailing zeros:
// 1500, 0.02, 0.0106666666666667. Every finite value's text reads back
// through ParseDouble within a relative 1e-14 (the largest doubles are cut to
// 15 digits rather than rounded up out of range).
QString FormatDouble(double value);

// Optional blanks, optional sign, digits with an optional point and an
// optional exponent, optional blanks. Anything else (a comma, "inf", "nan",
// hex, an empty text, a value out of the double range) is not a number.
std::optional<double> ParseDouble(const QString& text);

// Optional blanks, optional '+', decimal digits, optional blanks, and a value
// that fits 32 bits.
std::optional<unsigned> ParseUnsigned(const QString& text);
