#include "platform/CFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The new content is written to an unnamed temporary file and given its name
// only when it is committed, so a name the folder cannot hold must be caught
// at the opening, while the file can still be refused as one that cannot be
// opened.
bool NameFitsFolder(const QFileInfo& info)
{
#ifdef Q_OS_UNIX
    const long longest = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    return longest <= 0 || QFile::encodeName(info.fileName()).size() <= longest;
#else
    Q_UNUSED(info);
    return true;
#endif
}

// Why a write or a commit failed, told to the user: from the system's
// error code for the failures a save meets, else Qt's text (the system's, in
// English), and never Qt's "Unknown error", which is what it gives when a
// commit that replaces a file fails.
QString FailureReason(int systemError, const QFileDevice& file)
{
    switch (systemError) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("CFile", "permesso negato");
    case ENOENT:  // an open file has no name to lose: at the commit, its folder is gone
        return QCoreApplication::translate("CFile", "la cartella non esiste più");
    case ENOSPC:
        return QCoreApplication::translate("CFile", "spazio esaurito sul disco");
#ifdef EDQUOT
    case EDQUOT:
        return QCoreApplication::translate("CFile", "quota del disco superata");
#endif
    case EFBIG:
        return QCoreApplication::translate("CFile", "il file supera la dimensione massima consentita");
    case EROFS:
        return QCoreApplication::translate("CFile", "il disco è in sola lettura");
    case EIO:
        return QCoreApplication::translate("CFile", "errore del dispositivo");
    default:
        break;
    }
    // Qt's own text, in Qt's catalogue: named through constants, so that it
    // does not enter the program's catalogue.
    static constexpr char kQtContext[] = "QIODevice";
    static constexpr char kQtUnknownError[] = "Unknown error";
    const QString qtReason = file.errorString();
    if (file.error() == QFileDevice::NoError || qtReason.isEmpty()
        || qtReason == QCoreApplication::translate(kQtContext, kQtUnknownError))
        return QCoreApplication::translate("CFile", "scrittura non riuscita");
    return qtReason;
}

CFile::CommitStep& BeforeCommit()
{
    static CFile::CommitStep step;
    return step;
}

}  // namespace

void CFile::SetBeforeCommit(CommitStep step)
{
    BeforeCommit() = std::move(step);
}

CFileException::CFileException(const QString& path, const QString& reason)
    : CException(QCoreApplication::translate("CFile", "Errore durante la scrittura del file \"%1\":\n%2.\n"
                                "Il file precedente non è stato modificato.")
                     .arg(QDir::toNativeSeparators(path), reason))
{
}

CFile::~CFile()
{
    Abort();
}

bool CFile::Open(const QString& path)
{
    Abort();
    m_path = path;
    m_openFailure.clear();
    const QFileInfo info(path);
    if (info.isDir()) {
        m_openFailure = QCoreApplication::translate("CFile", "il percorso è una cartella");
        return false;
    }
    if (!NameFitsFolder(info)) {
        m_openFailure = QCoreApplication::translate("CFile", "il nome del file è troppo lungo");
        return false;
    }
    auto file = std::make_unique<QSaveFile>(path);
    // Unbuffered: QSaveFile's own buffer would hide a write error (a full
    // disk) from commit(), which would then put a cut-short file in place of
    // the old one.
    errno = 0;
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_openFailure = !info.absoluteDir().exists() ? QCoreApplication::translate("CFile", "la cartella non esiste")
                                                     : FailureReason(errno, *file);
        return false;
    }
    m_file = std::move(file);
    return true;
}

void CFile::Write(const void* data, qint64 size)
{
    if (!m_file)
        Fail(QCoreApplication::translate("CFile", "il file non è aperto"));
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        errno = 0;
        const qint64 written = m_file->write(bytes, size);
        if (written <= 0)
            Fail(FailureReason(errno, *m_file));
        bytes += written;
        size -= written;
    }
}

void CFile::Close()
{
    if (!m_file)
        return;
    std::unique_ptr<QSaveFile> file = std::move(m_file);
    if (const CommitStep& step = BeforeCommit())
        step(m_path);
    errno = 0;
    if (!file->commit()) {
        const QString reason = FailureReason(errno, *file);
        file->cancelWriting();
        throw CFileException(m_path, reason);
    }
}

void CFile::Abort()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
}

void CFile::Fail(const QString& reason)
{
    Abort();
    throw CFileException(m_path, reason);
}
