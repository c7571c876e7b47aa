#pragma once
// One setting of a calculation report. What the texts and the map mean is
// decided by the host's report generator; the system keeps their order,
// encoding and versions.
#include <map>

#include "platform/afx/CString.h"

class CArchive;

class CVNReportSetting {
public:
    // Writes version 2; reads versions 1 (without m_strText0, which keeps
    // its value) and 2. Any other version raises the archive's error: the
    // fields after it have an unknown layout, and reading on would take the
    // rest of the report from the wrong place.
    void Serialize(CArchive& ar);

    bool operator==(const CVNReportSetting& other) const = default;

    CString m_strText0;
    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    std::map<CString, CString> m_mapTexts;
    CString m_strText4;
};
