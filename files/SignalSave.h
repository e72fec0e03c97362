#pragma once
// The one save procedure of the program's signal files, shared by the main
// window and the spectrum window. They differ only in where the file name is
// kept and in what they do after a save that completed.
//
// SaveSignal: with an empty `fileName` it runs SaveSignalAs instead; else it
// opens the file (message "Impossibile salvare il segnale..." with the stop
// icon when it cannot), writes it through `serialize` into a storing archive,
// and replaces the old file atomically. A write error is reported by the
// command dispatcher (CFileException) and leaves the old file intact.
//
// SaveSignalAs: asks for a name in the save dialog ("SenzaNome" when
// `fileName` is empty), appends ".sig" when the whole path does not contain
// it, stores the name in `fileName` (kept even when the save then fails) and
// runs SaveSignal. When ".sig" was appended and names an existing file, it
// first asks whether to replace it; No ends it like a cancelled dialog.
//
// Both return true only when a save completed.

#include <QString>

#include <functional>

class CArchive;
class QWidget;

using SerializeFunction = std::function<void(CArchive&)>;

// The two commands of a signal that can be saved: Save runs SaveSignal,
// Save As SaveSignalAs.
enum class SaveCommand { Save, SaveAs };

// Asked when an appended extension names a file that exists (the dialog
// asked only about the name typed): true to replace it. True too when no
// such file exists.
bool MayReplaceAppendedName(const QString& path);

bool SaveSignal(QString& fileName, const SerializeFunction& serialize, QWidget* parent);
bool SaveSignalAs(QString& fileName, const SerializeFunction& serialize, QWidget* parent);
