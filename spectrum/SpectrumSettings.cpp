/*
 * Reads and writes the choices through a short-lived QSettings object per call, so no state is
 * held here between calls. The key strings tie each load to its save: changing one loses the value
 * users have stored.
 */
#include "spectrum/SpectrumSettings.h"

#include "platform/FormatText.h"

#include <QSettings>

namespace spectrum {

namespace {

const QString kOrganisation = QStringLiteral("Quendra");
const QString kApplication = QStringLiteral("Quendra");
const QString kHertz = QStringLiteral(FORMAT_TEXT("Spettro/asseInHertz"));
const QString kDecibel = QStringLiteral(FORMAT_TEXT("Spettro/ampiezzeInDecibel"));
const QString kSize = QStringLiteral(FORMAT_TEXT("Spettro/dimensioni"));

}  // namespace

ViewChoices LoadViewChoices()
{
    QSettings settings(kOrganisation, kApplication);
    return {settings.value(kHertz, false).toBool(), settings.value(kDecibel, false).toBool()};
}

void SaveViewChoices(const ViewChoices& choices)
{
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(kHertz, choices.hertz);
    settings.setValue(kDecibel, choices.decibel);
}

QSize LoadWindowSize()
{
    QSettings settings(kOrganisation, kApplication);
    const QSize size = settings.value(kSize).toSize();
    // A missing key gives an invalid size. isEmpty() also rejects a zero side, such as 0 x 300,
    // which isValid() accepts.
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

void SaveWindowSize(QSize size)
{
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(kSize, size);
}

}  // namespace spectrum
