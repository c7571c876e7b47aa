#pragma once
// The remembered inputs of the construction-stage cycle dialog: four texts,
// a number and its rows of six texts each.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

// One row of the cycle dialog.
class CVND_ConsStageCycleTab_Setting {
public:
    // Stores version 1; another version raises the archive's error.
    void Serialize(CArchive& ar);
    // Whether every text is blank once its white space is trimmed.
    bool IsEmpty() const;
    bool operator==(const CVND_ConsStageCycleTab_Setting& other) const = default;

    CString m_strItem01;
    CString m_strItem02;
    CString m_strItem03;
    CString m_strItem04;
    CString m_strItem05;
    CString m_strItem06;
};

class CVND_ConsStageCycleDlg_Setting {
public:
    // Stores version 2; version 1 has no number; another version raises the
    // archive's error.
    void Serialize(CArchive& ar);
    bool operator==(const CVND_ConsStageCycleDlg_Setting& other) const = default;

    CString m_strItem01;
    CString m_strItem02;
    CString m_strItem03;
    CString m_strItem04;
    std::vector<CVND_ConsStageCycleTab_Setting> m_vecTab;
    int m_nItem06 = 0;
};
