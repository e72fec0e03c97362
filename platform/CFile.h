#pragma once
// A file opened for writing. The new content goes to a temporary file beside
// the target and replaces it atomically in Close(); a file that is destroyed
// without Close(), or whose writing failed, leaves the old file untouched and
// no partial file behind.

#include "platform/CException.h"

#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

class CFile {
public:
    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens `path` for writing, to be created or emptied: false when the
    // file cannot be created (missing folder, no right to write, the path a
    // folder, a name too long).
    bool Open(const QString& path);
    // Why the last Open() failed, in Italian ("la cartella non esiste");
    // empty after one that succeeded.
    const QString& OpenFailureReason() const { return m_openFailure; }

    // Throws CFileException on a write error (a full disk, for instance).
    void Write(const void* data, qint64 size);

    // Makes the new content the file's. Throws CFileException when it cannot
    // (the folder made read-only or removed since the file was opened), and
    // the old file stays. Every CFileException names the reason in Italian.
    void Close();

    // A step that Close() runs after the last write and before the commit,
    // given the file's path: the one place where a test can change the
    // folder under a save whose bytes are all written. None in the program.
    using CommitStep = std::function<void(const QString& path)>;
    static void SetBeforeCommit(CommitStep step);

private:
    // Drops what was written; the old file stays as it was.
    void Abort();
    [[noreturn]] void Fail(const QString& reason);

    std::unique_ptr<QSaveFile> m_file;
    QString m_path;
    QString m_openFailure;
};
