#pragma once
// The data of the construction-stage cycle dialog that a stage table keeps:
// four texts, a number and its tabs of six texts and a number each. The
// system stores them and hands them to the host; nothing here reads the
// texts.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class CVND_ConsStageCycleTab {
public:
    // Stores version 2; version 1 has no number, which keeps its value.
    // Another version raises the archive's error.
    void Serialize(CArchive& ar);
    // Whether all six texts are blank once trimmed; the number is not
    // looked at.
    bool IsEmpty() const;

    CString m_strText1;
    int m_nValue = 1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
    CString m_strText5;
    CString m_strText6;
};

class CVND_ConsStageCycleDlg {
public:
    // Stores version 1: the four texts, the number, then the tabs. Another
    // version, or a damaged tab count, raises the archive's error.
    void Serialize(CArchive& ar);

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
    std::vector<CVND_ConsStageCycleTab> m_vecTab;
    int m_nValue = 0;
};
