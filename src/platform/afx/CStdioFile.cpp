#include "platform/afx/CStdioFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/afx/CException.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {

// The stream mode for the open flags: a write without creation, or a
// creation that keeps the content, appends.
const char* StreamMode(UINT nOpenFlags) {
    const bool readWrite = nOpenFlags & CFile::modeReadWrite;
    if (nOpenFlags & CFile::modeCreate) {
        if (nOpenFlags & CFile::modeNoTruncate) return readWrite ? "a+" : "a";
        return readWrite ? "w+" : "w";
    }
    if (readWrite) return "r+";
    if (nOpenFlags & CFile::modeWrite) return "a";
    return "r";
}

}  // namespace

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile() {
    if (m_pStream) Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    if (m_pStream) Abort();
    // The descriptor is opened with the binary file's rules (creation,
    // truncation, existence), then handed to the stream.
    if (!CFile::Open(lpszFileName, nOpenFlags, pError)) return FALSE;
    m_pStream = ::fdopen(m_hFile, StreamMode(nOpenFlags));
    if (!m_pStream) {
        if (pError) {
            pError->m_cause = CFileException::OsErrorToException(errno);
            pError->m_lOsError = errno;
            pError->m_strFileName = m_strFileName;
        }
        CFile::Abort();
        return FALSE;
    }
    return TRUE;
}

void CStdioFile::RequireStream() const {
    if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
}

void CStdioFile::ThrowStreamError() const {
    const int error = errno ? errno : EIO;
    CFileException::ThrowOsError(error == EBADF ? EACCES : error, m_strFileName);
}

void CStdioFile::WriteString(LPCTSTR lpsz) {
    RequireStream();
    if (lpsz && std::fputs(lpsz, m_pStream) == EOF) ThrowStreamError();
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax) {
    RequireStream();
    if (!lpsz || nMax == 0) return nullptr;
    if (!std::fgets(lpsz, static_cast<int>(nMax), m_pStream)) {
        if (std::ferror(m_pStream)) ThrowStreamError();
        return nullptr;
    }
    const size_t length = std::strlen(lpsz);
    if (length >= 2 && lpsz[length - 2] == '\r' && lpsz[length - 1] == '\n') {
        lpsz[length - 2] = '\n';
        lpsz[length - 1] = '\0';
    }
    return lpsz;
}

BOOL CStdioFile::ReadString(CString& rString) {
    RequireStream();
    std::string line;
    bool any = false;
    for (int ch = std::fgetc(m_pStream); ch != EOF; ch = std::fgetc(m_pStream)) {
        any = true;
        if (ch == '\n') break;
        line += static_cast<char>(ch);
    }
    if (std::ferror(m_pStream)) ThrowStreamError();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    rString = line;
    return any;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
    RequireStream();
    const size_t got = std::fread(lpBuf, 1, nCount, m_pStream);
    if (got < nCount && std::ferror(m_pStream)) ThrowStreamError();
    return static_cast<UINT>(got);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
    RequireStream();
    if (std::fwrite(lpBuf, 1, nCount, m_pStream) != nCount) ThrowStreamError();
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
    RequireStream();
    const int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    if (::fseeko(m_pStream, static_cast<off_t>(lOff), whence) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const {
    RequireStream();
    const off_t position = ::ftello(m_pStream);
    if (position < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CStdioFile::GetLength() const {
    RequireStream();
    if (std::fflush(m_pStream) != 0) ThrowStreamError();
    return CFile::GetLength();
}

void CStdioFile::SetLength(ULONGLONG dwNewLen) {
    RequireStream();
    if (std::fflush(m_pStream) != 0) ThrowStreamError();
    CFile::SetLength(dwNewLen);
}

void CStdioFile::Flush() {
    if (m_pStream && std::fflush(m_pStream) != 0) ThrowStreamError();
}

void CStdioFile::Close() {
    if (!m_pStream) return;
    FILE* stream = m_pStream;
    m_pStream = nullptr;
    m_hFile = hFileNull;  // the stream owns the descriptor
    if (std::fclose(stream) != 0) ThrowStreamError();
}

void CStdioFile::Abort() {
    if (!m_pStream) return;
    std::fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
}
