#include "platform/afx/CMemFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/afx/CException.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) { Attach(lpBuffer, nBufferSize, nGrowBytes); }

CMemFile::~CMemFile() { Release(); }

void CMemFile::Release() {
    if (m_bOwnsBuffer) std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bOwnsBuffer = true;
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
    Release();
    m_lpBuffer = lpBuffer;
    m_nBufferSize = lpBuffer ? nBufferSize : 0;
    // Given bytes that may not grow are the file's content; bytes that may
    // grow are an empty file with room in it, as the class library has it.
    m_nFileSize = nGrowBytes == 0 ? m_nBufferSize : 0;
    m_nGrowBytes = nGrowBytes;
    m_bOwnsBuffer = false;
}

BYTE* CMemFile::Detach() {
    BYTE* buffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_bOwnsBuffer = true;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    return buffer;
}

BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* pError) {
    if (pError) pError->m_cause = CFileException::genericException;
    return FALSE;
}

void CMemFile::GrowFile(size_t nNewLen) {
    if (nNewLen <= m_nBufferSize) return;
    if (m_nGrowBytes == 0) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
    // Doubling keeps long runs of small writes linear.
    size_t size = std::max(nNewLen, m_nBufferSize * 2);
    size = (size + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    BYTE* grown = nullptr;
    if (m_bOwnsBuffer) {
        grown = static_cast<BYTE*>(std::realloc(m_lpBuffer, size));
    } else {
        grown = static_cast<BYTE*>(std::malloc(size));
        if (grown && m_nFileSize) std::memcpy(grown, m_lpBuffer, m_nFileSize);
    }
    if (!grown) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
    m_lpBuffer = grown;
    m_nBufferSize = size;
    m_bOwnsBuffer = true;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
    if (m_nPosition >= m_nFileSize || nCount == 0) return 0;
    const size_t count = std::min<size_t>(nCount, m_nFileSize - m_nPosition);
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, count);
    m_nPosition += count;
    return static_cast<UINT>(count);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    const size_t end = m_nPosition + nCount;
    GrowFile(end);
    // A write after a seek past the end leaves zeros in the gap.
    if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = end;
    m_nFileSize = std::max(m_nFileSize, end);
}

bool CMemFile::LendBytes(bool bForWrite, size_t nMinimum, BYTE*& pStart, BYTE*& pEnd) {
    if (bForWrite && nMinimum) {
        if (nMinimum > std::numeric_limits<size_t>::max() - m_nPosition)
            AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
        GrowFile(m_nPosition + nMinimum);
    }
    const size_t end = bForWrite ? m_nBufferSize : m_nFileSize;
    // A position past the end (after a seek) lends nothing to read, and
    // nothing to write until room is asked for.
    if (m_nPosition >= end) {
        pStart = pEnd = nullptr;
        return true;
    }
    pStart = m_lpBuffer + m_nPosition;
    pEnd = m_lpBuffer + end;
    return true;
}

void CMemFile::ReturnBytes(bool bForWrite, size_t nCount) {
    if (nCount == 0) return;
    if (bForWrite && m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    m_nPosition += nCount;
    if (bForWrite) m_nFileSize = std::max(m_nFileSize, m_nPosition);
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
    const LONGLONG origin = nFrom == begin ? 0 : nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                                                                  : static_cast<LONGLONG>(m_nFileSize);
    if ((lOff < 0 && origin + lOff < 0) || (lOff > 0 && origin > std::numeric_limits<LONGLONG>::max() - lOff))
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    m_nPosition = static_cast<size_t>(origin + lOff);
    return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
    const auto length = static_cast<size_t>(dwNewLen);
    GrowFile(length);
    if (length > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, length - m_nFileSize);
    m_nFileSize = length;
    m_nPosition = std::min(m_nPosition, m_nFileSize);
}

void CMemFile::Close() { Release(); }
