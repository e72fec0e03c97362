#pragma once
// What the spectrum window remembers across runs, per user (QSettings of
// organisation and application "Quendra", group "Spettro"): the view
// choices of its Visualizza menu and the size of the window.

#include <QSize>

namespace spectrum {

struct ViewChoices {
    bool hertz = false;    // x axis in hertz (default: harmonic numbers)
    bool decibel = false;  // amplitudes in decibels (default: volts)
};

ViewChoices LoadViewChoices();
void SaveViewChoices(const ViewChoices& choices);

// The size the window had when it was last closed; an invalid size when
// none was stored or the stored one is not a size.
QSize LoadWindowSize();
void SaveWindowSize(QSize size);

}  // namespace spectrum
