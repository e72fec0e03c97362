#pragma once
// A storing archive over an open CFile: what a signal's Serialize writes goes
// straight to the file, whose own Close() commits it. Signals are only
// written, never read back, so there is no loading side.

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
