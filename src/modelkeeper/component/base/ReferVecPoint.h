#pragma once
// A named reference line as a component gives it: points (x the real
// distance along the component, y the height in elevation or the section x
// in plan; section coordinates in the section form) and what the line is,
// which the reinforcement and tendons that lay out along it read.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

struct ReferVecPoint {
    std::vector<CDblPoint> m_vecPoint;
    // 0 the start line "L", 1 the end line "R", 2 and 3 the top and bottom
    // (elevation) or side lines, 4 a sub-section outline, 5 a support, 6 a
    // mid-span line or the centre line, 8 a construction joint, 10 another
    // feature, 12 a line through the sections' steel reference points; 14
    // when nothing set it.
    int m_nType = 14;
    // The number a section reference point carries in its text; else 0.
    double m_dValue = 0.0;
    // A section reference point's own section coordinates; else (0, 0).
    CDblPoint m_ptRefer;
    // 1 minus the construction direction of the last node row that gave a
    // point to a reference-point line; else 0.
    int m_nDirection = 0;
    // The left and right joint names of a construction-joint line.
    CString m_strStage1;
    CString m_strStage2;
    // A sub-section outline of structural steel.
    bool m_bSteel = false;
};
