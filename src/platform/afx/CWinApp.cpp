#include "platform/afx/CWinApp.h"

#include "platform/win32/Profile.h"
#include "platform/win32/SystemServices.h"

CString CWinApp::GetProfileFileName() const {
    if (!m_strProfileName.IsEmpty()) return m_strProfileName;
    return win32::ApplicationFolder() + "varnel.ini";
}

void CWinApp::SetProfileFileName(const CString& fileName) { m_strProfileName = fileName; }

UINT CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const {
    return GetPrivateProfileInt(section, entry, defaultValue, GetProfileFileName());
}

BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) const {
    CString text;
    text.Format("%d", value);
    return WritePrivateProfileString(section, entry, text, GetProfileFileName());
}

CWinApp* AfxGetApp() {
    static CWinApp application;
    return &application;
}
