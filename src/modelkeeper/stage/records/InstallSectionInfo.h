#pragma once
// One installed sub-section converted for a finite-element model: the
// element it is installed on in that model, the sub-section names at the
// element's two ends, the install kind (2 marks a record that installs
// nothing new) and the loading ages at the two ends.
#include "platform/afx/CString.h"

struct InstallSectionInfo {
    // Equal ids, names and kinds, the loading ages within the global
    // tolerance.
    bool operator==(const InstallSectionInfo& other) const;

    unsigned m_nElementID = 0;
    CString m_strLeftSubSection;
    CString m_strRightSubSection;
    int m_nKind = 0;
    double m_dLeftLoadAge = 0.0;
    double m_dRightLoadAge = 0.0;
};
