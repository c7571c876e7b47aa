#pragma once
// A section layout object: bars placed at positions along a line of the
// cross-section, the line lying at an offset from a section reference
// line. A position is scaled by the line's actual length over the length
// it had when the positions were entered; a negative one counts back from
// the line's end.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class SecLayoutObjInfo {
public:
    static const int m_sVersion;

    // Below this the reference length has not been measured yet.
    static constexpr double kUnmeasuredLength = 2.0;

    // Writes version 2; a version-1 record has no reference length.
    void Serialize(CArchive& ar);
    void ReplaceRefLine(const std::map<CString, CString>& renames);

    CString m_strName;
    // The elevation bar object the section object belongs to.
    CString m_strBarName;
    CString m_strRefLine;
    double m_dOffset = 0;
    std::vector<double> m_vecPosition;
    double m_dRefLength = 0;
};
