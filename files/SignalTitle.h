#pragma once
// The main window's title after a save: the name parts of the two signal
// files in brackets, modulating first, then " - " and the application title.
// The saved signal's name is always listed (even when its name part is
// empty, as for a file named ".sig"); the other's only when its name part is
// not empty:
//
//   saved modulating, no modulated name   "[prova] - Quendra"
//   saved modulating, a modulated name    "[prova] [modulato] - Quendra"
//   saved modulated, no modulating name   "[modulato] - Quendra"
//   saved modulated, a modulating name    "[prova] [modulato] - Quendra"

#include <QString>

enum class SavedSignal { Modulating, Modulated };

// The file name without its folder and without its extension, the extension
// being everything from the last '.' of the file name on:
// "/dati/prova.sig" gives "prova", "a.b.sig" gives "a.b", ".sig" gives "".
QString SignalNamePart(const QString& path);

QString SavedSignalsTitle(const QString& modulatingFile, const QString& modulatedFile, SavedSignal saved,
                          const QString& applicationTitle);
