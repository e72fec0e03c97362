/*
 * Asks for a path and a dialect, opens the file, and only then calls the caller's text function
 * for the bytes, which go out in one write. A cancelled dialog, a refused name or a failed open
 * returns false before any text is made.
 */
#include "files/CsvSave.h"

#include "files/SignalSave.h"
#include "platform/CFile.h"
#include "platform/CFileDialog.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QDir>

CsvDialect DialectOfFilter(int filterIndex)
{
    return filterIndex == 1 ? CsvDialect::Plain : CsvDialect::Italian;
}

bool SaveCsvAs(const QString& initialName, const CsvText& text, QWidget* parent)
{
    CFileDialog dialog(initialName, Resources::LoadString(IDS_CSV_FILTER) + AllFilesFilter(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    QString path = dialog.GetPathName();
    if (path.isEmpty())
        return false;
    // "dati" becomes "dati.csv", a name the dialog did not return, so it gets its own check;
    // "DATI.CSV" stays as it is.
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".csv");
        if (!MayReplaceAppendedName(path))
            return false;
    }

    CFile file;
    if (!file.Open(path)) {
        AfxMessageBox(Resources::LoadString(IDS_CSV_SAVE_FAILED).arg(QDir::toNativeSeparators(path), file.OpenFailureReason()),
                      MB_OK | MB_ICONSTOP);
        return false;
    }
    const QByteArray bytes = text(DialectOfFilter(dialog.SelectedFilter()));
    file.Write(bytes.constData(), bytes.size());
    file.Close();
    return true;
}
