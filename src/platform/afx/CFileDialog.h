#pragma once
// The class library's file dialog without a desktop: nobody is there to
// choose a file, so it answers IDCANCEL unless a file driver (one for the
// whole process, as for the other dialogs) names the path. An open dialog
// takes the driver's path as it is; a save dialog adds the default
// extension to a name without one.
#include <functional>

#include "platform/afx/CDialog.h"

class CFileDialog : public CWnd {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The driver answers whether it chose a file, and which.
    using FileDriver = std::function<bool(const CFileDialog& dialog, CString& path)>;

    explicit CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
                         DWORD flags = 0, const char* filter = nullptr, CWnd* parent = nullptr);

    INT_PTR DoModal();
    bool IsOpenDialog() const { return m_bOpen; }
    const CString& GetFilter() const { return m_strFilter; }
    const CString& GetDefaultExt() const { return m_strDefaultExt; }
    // The chosen path; before a choice, the initial file name.
    CString GetPathName() const { return m_strPath; }
    // The name after the last separator, and its extension without the dot.
    CString GetFileName() const;
    CString GetFileExt() const;

    static FileDriver SetFileDriver(FileDriver driver);

private:
    bool m_bOpen;
    CString m_strDefaultExt;
    CString m_strPath;
    CString m_strFilter;
};

class CFileDriverScope {
public:
    explicit CFileDriverScope(CFileDialog::FileDriver driver) : m_previous(CFileDialog::SetFileDriver(std::move(driver))) {}
    ~CFileDriverScope() { CFileDialog::SetFileDriver(std::move(m_previous)); }
    CFileDriverScope(const CFileDriverScope&) = delete;
    CFileDriverScope& operator=(const CFileDriverScope&) = delete;

private:
    CFileDialog::FileDriver m_previous;
};
