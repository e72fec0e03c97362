#include "files/SignalSave.h"

#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/CFileDialog.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kSignalExtension = QStringLiteral(".sig");

}  // namespace

// The save dialog asks before replacing the file the user picked, but not
// before replacing the one the appended extension names ("prova" chosen,
// "prova.sig" written). Asked here in its place; No cancels the save as if
// the dialog had been cancelled, so the name is not kept either and a later
// Save cannot replace that file without asking.
bool MayReplaceAppendedName(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return true;
    const QString question =
        Resources::LoadString(IDS_OVERWRITE_APPENDED).arg(QDir::toNativeSeparators(path));
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool SaveSignal(QString& fileName, const SerializeFunction& serialize, QWidget* parent)
{
    if (fileName.isEmpty())
        return SaveSignalAs(fileName, serialize, parent);

    CFile file;
    if (!file.Open(fileName)) {
        AfxMessageBox(IDS_SAVE_FAILED, MB_OK | MB_ICONSTOP);
        return false;
    }
    // A CFileException from here on leaves with the file uncommitted: the
    // CFile destructor drops the new content and the old file stays.
    CArchive ar(&file);
    serialize(ar);
    file.Close();
    return true;
}

bool SaveSignalAs(QString& fileName, const SerializeFunction& serialize, QWidget* parent)
{
    const QString initialName = fileName.isEmpty() ? QCoreApplication::translate("SignalSave", "SenzaNome") : fileName;
    CFileDialog dialog(initialName, Resources::LoadString(IDS_SIGNAL_FILTER) + AllFilesFilter(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    QString chosen = dialog.GetPathName();
    if (chosen.isEmpty())
        return false;

    // Case-sensitive and over the whole path: a folder named "x.sig" or a
    // name "a.sigma" gets nothing appended.
    if (!chosen.contains(kSignalExtension)) {
        chosen += kSignalExtension;
        if (!MayReplaceAppendedName(chosen))
            return false;
    }
    fileName = chosen;
    return SaveSignal(fileName, serialize, parent);
}
