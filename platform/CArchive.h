#pragma once
// A storing archive over an open CFile: what a signal's Serialize writes goes
// straight to the file, whose own Close() commits it. There is no loading
// side: signal files are read back by their own reader
// (files/SignalFileReader.h), not through an archive.

#include <QByteArrayView>

class CFile;

class CArchive {
public:
    explicit CArchive(CFile* file) : m_file(file) {}
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    // Throws CFileException on a write error.
    void Write(QByteArrayView bytes);

private:
    CFile* m_file;
};
