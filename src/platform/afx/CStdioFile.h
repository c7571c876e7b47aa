#pragma once
// A buffered file of lines over a C stream. Text is written as its bytes,
// lines end in '\n'; a line read may end in "\r\n" as well.
#include <cstdio>

#include "platform/afx/CFile.h"

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    // Opens or throws CFileException.
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // Writes the text as it is, without adding a line end.
    virtual void WriteString(LPCTSTR lpsz);
    // At most nMax - 1 bytes up to and including the line end, which comes
    // back as '\n'; null at the end of the file.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // The next line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG dwNewLen) override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    FILE* m_pStream = nullptr;

private:
    void RequireStream() const;
    [[noreturn]] void ThrowStreamError() const;
};
