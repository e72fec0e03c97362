#pragma once
// Files and folders as a test finds them on disk, read without the
// program's own reading code: what a save left behind is checked against
// what any other reader would see.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Empty for a file that cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every name in `folder`, hidden and system ones too (a temporary file left
// by a save would be one), sorted.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The top object of a JSON file (a signal or a spectrum file); empty for a
// file that cannot be read or is not a JSON object.
inline QJsonObject ReadJsonObject(const QString& path)
{
    return QJsonDocument::fromJson(ReadAll(path)).object();
}
