#pragma once
// One sub-section installed on one component element in one stage, before
// it is converted for a finite-element model: the element itself, the
// names and loading ages at its two ends, the install kind (0, 1 or 2) and
// the check type of the element for this installation.
#include "platform/afx/CString.h"

class CVND_CompElement;

struct CVND_InstallSectionInfo {
    // Not owned.
    const CVND_CompElement* m_pElement = nullptr;
    CString m_strLeftSubSection;
    CString m_strRightSubSection;
    int m_nKind = 0;
    double m_dLeftLoadAge = 0.0;
    double m_dRightLoadAge = 0.0;
    // Empty when the installation brings no check type of its own.
    CString m_strCheckType;
};
