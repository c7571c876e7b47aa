#pragma once
// The application object as far as the system asks it for its profile: the
// program's own settings in an INI file, read and written with the profile
// functions. The terminal host has no main window to hand out.
#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"

class CWinApp {
public:
    // The profile file: "varnel.ini" in the application folder unless one
    // was set (GBK path text).
    CString GetProfileFileName() const;
    // Empty: back to the default file.
    void SetProfileFileName(const CString& fileName);

    UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const;
    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value) const;

private:
    CString m_strProfileName;
};

// The one application object of the process; never null.
CWinApp* AfxGetApp();
