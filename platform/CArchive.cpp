/*
 * Hands each write straight to the CFile, with no buffering here.
 */
#include "platform/CArchive.h"

#include "platform/CFile.h"

void CArchive::Write(QByteArrayView bytes)
{
    m_file->Write(bytes.data(), bytes.size());
}
