#pragma once
// An unbuffered binary file over a POSIX descriptor. Paths are GBK text and
// reach the system through codepage::ToFsPath. Failures of an open file
// throw CFileException; Open itself answers FALSE and fills the exception
// given to it.
#include <cstddef>

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"

class CFileException;

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };
    static constexpr int hFileNull = -1;

    CFile() = default;
    // Opens or throws CFileException.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Share flags are accepted and ignored; modeCreate truncates unless
    // modeNoTruncate is given; without modeCreate the file must exist.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    // The number of bytes read; fewer than asked only at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    void SeekToBegin() { Seek(0, begin); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual void Flush();
    virtual void Close();
    // Closes without reporting any failure.
    virtual void Abort();

    // A file that holds its bytes in memory lends them to an archive, which
    // then copies each value once instead of staging it in a buffer of its
    // own. The window starts at the position: for reading it runs to the end
    // of the file, for writing it has room for at least nMinimum bytes (the
    // file grows to give them, or throws as Write would). Until the archive
    // gives the window back, the file is the archive's alone. A file with no
    // bytes in memory lends none and answers false.
    virtual bool LendBytes(bool bForWrite, size_t nMinimum, BYTE*& pStart, BYTE*& pEnd);
    // The archive used nCount bytes of the window it was lent: the position
    // moves past them, and bytes written become part of the file.
    virtual void ReturnBytes(bool bForWrite, size_t nCount);

    virtual CString GetFilePath() const { return m_strFileName; }
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual void SetFilePath(LPCTSTR lpszNewName) { m_strFileName = lpszNewName; }
    BOOL IsOpen() const { return m_hFile != hFileNull; }

    int m_hFile = hFileNull;

protected:
    [[noreturn]] void ThrowErrno(int error) const;

    CString m_strFileName;
};
