#pragma once
// One range of a bar along which its section varies one way: from a
// defining position to the next boundary, with the sections valid at both
// ends, the intermediate defining positions of a range fitted through them
// all, and the fitting mode of the row that ends it.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

struct BellyBarSectionRange {
    // Millimetres along the bar.
    double m_dStart = 0.0;
    double m_dEnd = 0.0;
    CString m_strStartName;
    std::vector<std::pair<double, CString>> m_vecInnerSection;
    std::vector<std::pair<double, CString>> m_vecInnerPiece;
    CString m_strEndName;
    // 1 interpolates between the ends, 2 fits through every defining
    // position of the range; any other value does not fit.
    int m_nFitMode = 0;
    CString m_strStartPiece;
    CString m_strEndPiece;
};
