#pragma once
// One section of a range that the prestress-level check of the railway
// limit-state code reads: the element end, its prestress level, its bending
// moment and the combination that governs the level.
#include "platform/afx/CString.h"

struct CR93002018_Section {
    int m_nElement = 0;
    bool m_bLeft = true;
    double m_dPrestressLevel = 0.0;
    double m_dMoment = 0.0;
    CString m_strComb;
};
