/*
 * Encodes a signal in memory, writes the bytes through CFile and turns a failure at either stage
 * into a message. Encoding comes first, so a signal that can't be encoded never causes the target
 * to be opened.
 */
#include "sound/WavExport.h"

#include "platform/CFile.h"
#include "platform/Resources.h"
#include "res/resource.h"
#include "sound/WavEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sound {

namespace {

// Why CFile could not open `path`; it tells only that it could not.
QString OpenFailureReason(const QString& path)
{
    // Looks at the path after the failure, from the most specific cause to the last one, which is
    // assumed when no other check matches.
    const QFileInfo info(path);
    if (info.isDir())
        return QCoreApplication::translate("WavExport", "è una cartella");
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("WavExport", "la cartella non esiste");
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return QCoreApplication::translate("WavExport", "permesso negato");
    return QCoreApplication::translate("WavExport", "il nome non è valido per questa cartella");
}

} // namespace

QString ExportWav(const QString& path, const double* y, unsigned count, int rate)
{
    const EncodedWav wav = EncodeWav(y, count, rate);
    // Empty bytes, not a filled error text, are what marks a failed encoding.
    if (wav.bytes.isEmpty())
        return Resources::LoadString(IDS_WAV_ENCODE_FAILED).arg(wav.error);
    CFile file;
    if (!file.Open(path)) {
        return Resources::LoadString(IDS_WAV_OPEN_FAILED)
            .arg(QDir::toNativeSeparators(path), OpenFailureReason(path));
    }
    // Close is inside the try as well, so a CFileException from it is reported instead of counting
    // as success.
    try {
        file.Write(wav.bytes.constData(), wav.bytes.size());
        file.Close();
    } catch (const CFileException& error) {
        return error.ReportText();
    }
    return {};
}

QString WithWavExtension(const QString& path)
{
    // "a.WAV" stays as it is, while "a.mp3" becomes "a.mp3.wav".
    return path.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".wav");
}

} // namespace sound
