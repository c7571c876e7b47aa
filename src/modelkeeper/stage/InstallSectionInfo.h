#pragma once
// One record of what a construction stage installs at a finite element: the
// names of the sections installed at its first and second ends and how they
// are installed (kind 2 marks a record that installs nothing new), and the
// check type the installed sections are checked as.
#include "platform/afx/CString.h"

struct InstallSectionInfo {
    unsigned m_nFemID = 0;
    CString m_strStartSection;
    CString m_strEndSection;
    int m_nInstallKind = 0;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    // Empty when the installation brings no check type of its own.
    CString m_strCheckType;
};
