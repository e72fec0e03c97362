#pragma once
// Doubles compared and shown bit for bit: the engine, the files and the
// dialogs promise exact values, where 0.0 and -0.0 differ and a NaN equals
// itself, and a failure message must show every digit that differs.

#include <QByteArray>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

inline bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The first `count` values of `a` and `b`; either may be null when count is 0.
inline bool SameBits(const double* a, const double* b, std::size_t count)
{
    return count == 0 || std::memcmp(a, b, count * sizeof(double)) == 0;
}

// Enough digits to tell any two doubles apart.
inline QByteArray Show(double v)
{
    return QByteArray::number(v, 'g', 17);
}
