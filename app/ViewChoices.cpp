/*
 * Keeps the two pane choices in QSettings. Load and Save must use the same keys, organisation and
 * application name, or stored choices would no longer be found.
 */
#include "app/ViewChoices.h"

#include <QSettings>

namespace {

const char* const kTimeInSeconds = "panes/timeInSeconds";
const char* const kBitMarks = "panes/bitMarks";

} // namespace

ViewChoices ViewChoices::Load()
{
    const QSettings settings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
    ViewChoices choices;
    // The member's initial value doubles as the fallback for a missing key.
    choices.timeInSeconds = settings.value(kTimeInSeconds, choices.timeInSeconds).toBool();
    choices.bitMarks = settings.value(kBitMarks, choices.bitMarks).toBool();
    return choices;
}

void ViewChoices::Save() const
{
    QSettings settings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
    settings.setValue(kTimeInSeconds, timeInSeconds);
    settings.setValue(kBitMarks, bitMarks);
}
