#pragma once
// A printed PDF read back by poppler's command-line tools (pdfinfo,
// pdftotext), which know nothing of the program's printing code.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Standard output of a command-line tool; a null string when it is missing.
inline QString RunTool(const QString& tool, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return QString();
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of `pdf` in its printed layout, pages ended by form feeds.
inline QString PdfText(const QString& pdf)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}
