#include "platform/afx/CFileDialog.h"

#include <algorithm>
#include <mutex>

IMPLEMENT_DYNAMIC(CFileDialog, CWnd)

namespace {

std::mutex g_fileDialogMutex;

CFileDialog::FileDriver& FileDialogDriver() {
    static CFileDialog::FileDriver driver;
    return driver;
}

int FileDialogNameStart(const CString& path) {
    return std::max(path.ReverseFind('/'), path.ReverseFind('\\')) + 1;
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD, const char* filter,
                         CWnd*)
    : m_bOpen(openFileDialog != FALSE),
      m_strDefaultExt(defaultExt ? defaultExt : ""),
      m_strPath(fileName ? fileName : ""),
      m_strFilter(filter ? filter : "") {}

INT_PTR CFileDialog::DoModal() {
    FileDriver driver;
    {
        std::lock_guard lock(g_fileDialogMutex);
        driver = FileDialogDriver();
    }
    CString path;
    if (!driver || !driver(*this, path) || path.IsEmpty()) return IDCANCEL;
    if (!m_bOpen && !m_strDefaultExt.IsEmpty() && path.Mid(FileDialogNameStart(path)).Find('.') < 0)
        path += "." + m_strDefaultExt;
    m_strPath = path;
    return IDOK;
}

CString CFileDialog::GetFileName() const { return m_strPath.Mid(FileDialogNameStart(m_strPath)); }

CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CFileDialog::FileDriver CFileDialog::SetFileDriver(FileDriver driver) {
    std::lock_guard lock(g_fileDialogMutex);
    FileDialogDriver().swap(driver);
    return driver;
}
