#pragma once
// A reference line as a component gives it: points (x the station, y the
// offset across in plan or the height in elevation) and what the line is
// (its kind code, a value, a reference point, a flag, two texts, a marker),
// which the reinforcement and tendons that lay out along it read.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

struct ReferVecPoint {
    std::vector<CDblPoint> m_vecPoint;
    // Curve components give 0 for the start line "L", 1 for the end line
    // "R", 2 and 3 for the side lines and 12 for the lines through the
    // sections' steel reference points.
    int m_nType = 0;
    double m_dValue = 0.0;
    CDblPoint m_ptRefer;
    int m_nFlag = 0;
    CString m_strText1;
    CString m_strText2;
    bool m_bMark = false;
};
