#pragma once
// A storing archive over an open CFile, with a write buffer. Close() writes
// out what the buffer still holds; the file itself is committed by its own
// Close(). Signals are only written, never read back, so there is no loading
// side.

#include <QByteArray>
#include <QByteArrayView>

class CFile;

class CArchive {
public:
    enum Mode { store = 0 };

    CArchive(CFile* file, Mode mode, int bufferSize = 4096);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return true; }
    void Write(QByteArrayView bytes);
    CArchive& operator<<(QByteArrayView bytes)
    {
        Write(bytes);
        return *this;
    }

    void Flush();
    void Close();

    CFile* GetFile() const { return m_file; }

private:
    CFile* m_file;
    QByteArray m_buffer;
    int m_bufferSize;
    bool m_closed = false;
};
