#pragma once
// Saving a CSV export: the save dialog offers the two dialects as its first
// two file types (SignalCsv.h), ".csv" is appended to a name that does not
// end with it (in any case), and the file is written in one go and replaced
// atomically, so that a save that fails leaves the file on disk as it was.
//
// A file that cannot be created is reported with its reason ("Impossibile
// salvare il file CSV ...", stop icon); a write error leaves by the
// CFileException that the command dispatcher reports. True only when the
// file was written; a cancelled dialog writes nothing and says nothing.

#include "files/SignalCsv.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

using CsvText = std::function<QByteArray(CsvDialect)>;

// `initialName` is offered in the dialog (without a folder, the dialog's own).
bool SaveCsvAs(const QString& initialName, const CsvText& text, QWidget* parent);

// The dialect of the dialog's file type `filterIndex`: the plain one for the
// second entry, the Italian one for the first and for "all files".
CsvDialect DialectOfFilter(int filterIndex);
