#include "app/CursorReadout.h"

#include "platform/Resources.h"
#include "res/resource.h"

#include <cmath>

namespace {

constexpr int kSignificantDigits = 4;

// Locale-free (QString::number writes a point whatever the locale), never "-0".
QString Number(double v)
{
    if (v == 0.0)
        v = 0.0;
    QString text = QString::number(v, 'g', kSignificantDigits);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

QString CursorTimeText(double t)
{
    return Resources::LoadString(IDS_CURSOR_TIME).arg(Number(t));
}

QString CursorRateText(double perT)
{
    return Resources::LoadString(IDS_CURSOR_RATE).arg(Number(perT));
}

QString CursorValueText(const std::optional<double>& v)
{
    return v ? Resources::LoadString(IDS_CURSOR_VALUE).arg(Number(*v)) : Resources::LoadString(IDS_CURSOR_NO_VALUE);
}

QString CursorReadoutText(const CursorReading& reading)
{
    QString text = Resources::LoadString(IDS_CURSOR_READOUT)
                       .arg(CursorTimeText(reading.t), CursorValueText(reading.modulating),
                            CursorValueText(reading.carrier), CursorValueText(reading.modulated));
    if (reading.interval) {
        const double dt = std::fabs(*reading.interval);
        const QString rate = dt > 0.0 ? CursorRateText(1.0 / dt) : Resources::LoadString(IDS_CURSOR_NO_VALUE);
        text += Resources::LoadString(IDS_CURSOR_INTERVAL).arg(CursorTimeText(dt), rate);
    }
    return text;
}
