#pragma once
// One stretch of a curve component between two rows that name sections:
// the sections at its ends, and for a multi-point fit the sections of the
// rows inside it. Rebuilt at every section installation, never stored.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

struct SectionRangeItem {
    double m_dStart = 0;
    double m_dEnd = 0;
    CString m_strStartSection;
    // Position and section name of each inner row of a multi-point fit.
    std::vector<std::pair<double, CString>> m_vecInnerSections;
    // Position and section position text of each inner row.
    std::vector<std::pair<double, CString>> m_vecInnerTexts;
    CString m_strEndSection;
    // 1 two-end interpolation, 2 multi-point interpolation, any other value
    // none.
    int m_nFitMode = 0;
    CString m_strStartText;
    CString m_strEndText;
};
