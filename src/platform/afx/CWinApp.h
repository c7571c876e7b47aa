#pragma once
// The application object as far as the system asks it for its profile: the
// program's own settings in an INI file, read and written with the profile
// functions. The terminal host has no main window to hand out.
#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"

// The application folder belongs to the installation, not to the user: a
// run only reads it. The settings a run changes go to "varnel.ini" in the
// user's configuration folder, and a value is read from there first, then
// from the application folder's "varnel.ini" as the default.
class CWinApp {
public:
    // The profile file written: "varnel.ini" in the user's configuration
    // folder unless one was set (GBK path text); empty when the user has no
    // configuration folder.
    CString GetProfileFileName() const;
    // Empty: back to the default files. A file set is read and written
    // alone.
    void SetProfileFileName(const CString& fileName);

    UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const;
    // False when the user's file cannot be written.
    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value) const;

private:
    CString m_strProfileName;
};

// The one application object of the process; never null.
CWinApp* AfxGetApp();
