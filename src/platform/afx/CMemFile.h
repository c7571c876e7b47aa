#pragma once
// A file in memory: a buffer that grows as it is written, or a caller's bytes
// read and overwritten in place. Detach hands the buffer to the caller, who
// releases it with free().
#include "platform/afx/CFile.h"

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    // Works on the caller's bytes. With nGrowBytes 0 the file never grows
    // beyond them; otherwise it moves to a buffer of its own when it must.
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    BYTE* Detach();

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_nFileSize; }
    void SetLength(ULONGLONG dwNewLen) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }
    bool LendBytes(bool bForWrite, size_t nMinimum, BYTE*& pStart, BYTE*& pEnd) override;
    void ReturnBytes(bool bForWrite, size_t nCount) override;

    // The bytes written so far (GetLength() of them).
    const BYTE* GetData() const { return m_lpBuffer; }

private:
    void GrowFile(size_t nNewLen);
    void Release();

    BYTE* m_lpBuffer = nullptr;
    size_t m_nBufferSize = 0;
    size_t m_nFileSize = 0;
    size_t m_nPosition = 0;
    UINT m_nGrowBytes = 1024;
    bool m_bOwnsBuffer = true;
};
