#include "platform/afx/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/afx/CException.h"
#include "platform/afx/CodePage.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

int OpenFlagsToPosix(UINT nOpenFlags) {
    int flags = O_CLOEXEC;
    if (nOpenFlags & CFile::modeReadWrite) flags |= O_RDWR;
    else if (nOpenFlags & CFile::modeWrite) flags |= O_WRONLY;
    else flags |= O_RDONLY;
    if (nOpenFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        if (!(nOpenFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
    }
    return flags;
}

// The characters after the last separator; separators are never GBK trail
// bytes because CString's searches walk whole characters.
int LastSeparator(const CString& path) { return std::max(path.ReverseFind('\\'), path.ReverseFind('/')); }

}  // namespace

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
    if (m_hFile != hFileNull) Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    if (m_hFile != hFileNull) Abort();
    const CString name(lpszFileName);
    const std::filesystem::path path = codepage::ToFsPath(name);
    int descriptor = -1;
    do {
        descriptor = ::open(path.c_str(), OpenFlagsToPosix(nOpenFlags), 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        if (pError) {
            pError->m_cause = CFileException::OsErrorToException(errno);
            pError->m_lOsError = errno;
            pError->m_strFileName = name;
        }
        return FALSE;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        if (pError) {
            pError->m_cause = CFileException::accessDenied;
            pError->m_lOsError = EISDIR;
            pError->m_strFileName = name;
        }
        return FALSE;
    }
    m_hFile = descriptor;
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    m_strFileName = absolute.empty() ? name : codepage::FromFsPath(absolute);
    return TRUE;
}

void CFile::ThrowErrno(int error) const { CFileException::ThrowOsError(error, m_strFileName); }

UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    auto* out = static_cast<char*>(lpBuf);
    UINT done = 0;
    while (done < nCount) {
        const ssize_t got = ::read(m_hFile, out + done, nCount - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowErrno(errno);
        if (got == 0) break;
        done += static_cast<UINT>(got);
    }
    return done;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    const auto* in = static_cast<const char*>(lpBuf);
    UINT done = 0;
    while (done < nCount) {
        const ssize_t put = ::write(m_hFile, in + done, nCount - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) ThrowErrno(errno == EBADF ? EACCES : errno);
        if (put == 0) ThrowErrno(ENOSPC);
        done += static_cast<UINT>(put);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    const int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    const off_t position = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
    if (position < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const {
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    const off_t position = ::lseek(m_hFile, 0, SEEK_CUR);
    if (position < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    struct stat status {};
    if (::fstat(m_hFile, &status) != 0) ThrowErrno(errno);
    return static_cast<ULONGLONG>(status.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    int result = 0;
    do {
        result = ::ftruncate(m_hFile, static_cast<off_t>(dwNewLen));
    } while (result != 0 && errno == EINTR);
    if (result != 0) ThrowErrno(errno == EINVAL ? EACCES : errno);
}

void CFile::Flush() {
    if (m_hFile == hFileNull) return;
    // A descriptor opened for reading only may refuse fsync; nothing is lost.
    if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EBADF && errno != EROFS) ThrowErrno(errno);
}

void CFile::Close() {
    if (m_hFile == hFileNull) return;
    const int descriptor = m_hFile;
    m_hFile = hFileNull;
    if (::close(descriptor) != 0 && errno != EINTR) ThrowErrno(errno);
}

void CFile::Abort() {
    if (m_hFile == hFileNull) return;
    ::close(m_hFile);
    m_hFile = hFileNull;
}

bool CFile::LendBytes(bool, size_t, BYTE*&, BYTE*&) { return false; }

void CFile::ReturnBytes(bool, size_t) {}

CString CFile::GetFileName() const { return m_strFileName.Mid(LastSeparator(m_strFileName) + 1); }

CString CFile::GetFileTitle() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}
