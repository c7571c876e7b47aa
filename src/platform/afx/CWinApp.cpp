#include "platform/afx/CWinApp.h"

#include <system_error>

#include "platform/afx/CodePage.h"
#include "platform/win32/Profile.h"
#include "platform/win32/SystemServices.h"

namespace {

constexpr const char* kProfileName = "varnel.ini";

CString ApplicationProfile() { return win32::ApplicationFolder() + kProfileName; }

CString UserProfile() {
    const CString folder = win32::UserConfigFolder();
    return folder.IsEmpty() ? CString() : folder + kProfileName;
}

}  // namespace

CString CWinApp::GetProfileFileName() const {
    if (!m_strProfileName.IsEmpty()) return m_strProfileName;
    return UserProfile();
}

void CWinApp::SetProfileFileName(const CString& fileName) { m_strProfileName = fileName; }

UINT CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const {
    if (!m_strProfileName.IsEmpty()) return GetPrivateProfileInt(section, entry, defaultValue, m_strProfileName);
    const int installed = static_cast<int>(GetPrivateProfileInt(section, entry, defaultValue, ApplicationProfile()));
    const CString user = UserProfile();
    return user.IsEmpty() ? static_cast<UINT>(installed) : GetPrivateProfileInt(section, entry, installed, user);
}

BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) const {
    const CString file = GetProfileFileName();
    if (file.IsEmpty()) return FALSE;
    if (m_strProfileName.IsEmpty()) {
        std::error_code ignored;
        std::filesystem::create_directories(codepage::ToFsPath(win32::UserConfigFolder()), ignored);
    }
    CString text;
    text.Format("%d", value);
    return WritePrivateProfileString(section, entry, text, file);
}

CWinApp* AfxGetApp() {
    static CWinApp application;
    return &application;
}
