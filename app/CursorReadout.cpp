/*
 * Formats one cursor reading as the line of text for the status bar. Every figure passes through
 * Number, which fixes the digits and the sign of zero. A positive secondsPerX sends times and
 * rates through WithPrefix to get an SI unit; otherwise the wording comes from the string
 * resources. CursorReadoutText joins the parts and adds the interval only when there is one.
 */
#include "app/CursorReadout.h"

#include "platform/Resources.h"
#include "res/resource.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

constexpr int kSignificantDigits = 4;

// Locale-free (QString::number writes a point whatever the locale), never "-0".
QString Number(double v)
{
    // Negative zero compares equal to 0.0, so this assignment drops its sign.
    if (v == 0.0)
        v = 0.0;
    QString text = QString::number(v, 'g', kSignificantDigits);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// A value and an SI unit symbol with the prefix that brings the value's
// magnitude to 1..1000 within the prefixes given (largest first).
struct Prefix {
    double factor;
    const char* symbol;
};

QString WithPrefix(double v, std::initializer_list<Prefix> prefixes)
{
    // The smallest prefix is the fallback for values below them all, zero included, so the list
    // must not be empty. With the time prefixes, 0.0025 stops at 1e-3 and reads "2.5 ms".
    const Prefix* chosen = std::prev(prefixes.end());
    for (const Prefix& prefix : prefixes) {
        if (std::fabs(v) >= prefix.factor) {
            chosen = &prefix;
            break;
        }
    }
    return Number(v / chosen->factor) + QLatin1Char(' ') + QString::fromUtf8(chosen->symbol);
}

} // namespace

QString CursorTimeText(double t, double secondsPerX)
{
    if (secondsPerX > 0.0)
        return WithPrefix(t * secondsPerX, {{1.0, "s"}, {1e-3, "ms"}, {1e-6, "µs"}, {1e-9, "ns"}});
    return Resources::LoadString(IDS_CURSOR_TIME).arg(Number(t));
}

QString CursorRateText(double perT, double secondsPerX)
{
    // With 1e-6 seconds per x unit, a rate of 0.5 becomes 500000 and reads "500 kHz".
    if (secondsPerX > 0.0)
        return WithPrefix(perT / secondsPerX, {{1e9, "GHz"}, {1e6, "MHz"}, {1e3, "kHz"}, {1.0, "Hz"}});
    return Resources::LoadString(IDS_CURSOR_RATE).arg(Number(perT));
}

QString CursorValueText(const std::optional<double>& v)
{
    return v ? Resources::LoadString(IDS_CURSOR_VALUE).arg(Number(*v)) : Resources::LoadString(IDS_CURSOR_NO_VALUE);
}

QString CursorReadoutText(const CursorReading& reading)
{
    QString text = Resources::LoadString(IDS_CURSOR_READOUT)
                       .arg(CursorTimeText(reading.t, reading.secondsPerX), CursorValueText(reading.modulating),
                            CursorValueText(reading.carrier), CursorValueText(reading.modulated));
    if (reading.interval) {
        // The interval is negative when its end lies left of the first cursor. Two cursors at the
        // same time give 0, which has no inverse, so the rate shows as no value.
        const double dt = std::fabs(*reading.interval);
        const QString rate =
            dt > 0.0 ? CursorRateText(1.0 / dt, reading.secondsPerX) : Resources::LoadString(IDS_CURSOR_NO_VALUE);
        text += Resources::LoadString(IDS_CURSOR_INTERVAL).arg(CursorTimeText(dt, reading.secondsPerX), rate);
    }
    return text;
}
