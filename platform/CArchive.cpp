#include "platform/CArchive.h"

#include "platform/CFile.h"

CArchive::CArchive(CFile* file, Mode, int bufferSize) : m_file(file), m_bufferSize(bufferSize)
{
    m_buffer.reserve(bufferSize);
}

CArchive::~CArchive()
{
    // An archive left without Close() (an exception on its way) writes
    // nothing more: the file's owner aborts the file.
}

void CArchive::Write(QByteArrayView bytes)
{
    if (m_buffer.size() + bytes.size() > m_bufferSize)
        Flush();
    if (bytes.size() >= m_bufferSize)
        m_file->Write(bytes.data(), bytes.size());
    else
        m_buffer.append(bytes);
}

void CArchive::Flush()
{
    if (!m_buffer.isEmpty()) {
        m_file->Write(m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
    }
}

void CArchive::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    Flush();
}
