#pragma once
// A named reference line of a bar or tendon object in one of its planes
// (elevation, plan or section), derived from the components it is applied
// to, and one group of the ordered reference lines. Plain values.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CDblPoint.h"

// The line kinds that the reference lines set or test; other kinds come
// from the components unchanged.
enum ConstructionLineKind {
    kLineLeftEnd = 0,
    kLineRightEnd = 1,
    kLineTopEdge = 2,
    kLineBottomEdge = 3,
    kLineSupport = 5,
    kLineWithSide = 8,
    kLineInclined = 12,
    kLineNew = 13
};

// What the line marks: a position along its plane's horizontal axis (end
// lines, supports, side lines in a section) or a height (edges, side lines
// in plan); 0 for a new line and for element section lines.
enum ConstructionLineDirection { kDirectionNone = 0, kDirectionAcross = 1, kDirectionHeight = 2 };

class CConstructionLine {
public:
    CString m_strName;
    // Shown to the user; empty except for element section lines.
    CString m_strTipText;
    // "Dir", "LEFTSG", "RIGHTSG" for a line with a side, "TdnOnly" for a
    // line marked for tendons only.
    std::map<CString, CString> m_mapAttribute;
    CQVCurve m_Curve;
    int m_nKind = kLineNew;
    int m_nDirection = kDirectionNone;
    // Only an inclined line carries its angle (strictly between -90 and 90).
    double m_dAngle = 0;
    // Copied with the line and never changed here.
    int m_nFlag = 1;
    CDblPoint m_ptBase;
};

// One group of the ordered lines: the frame line that opens it, its start
// and end coordinate, and the other lines by integer coordinate.
struct ReflineGroup {
    CString m_strName;
    double m_dStart = 0;
    double m_dEnd = 0;
    std::map<int, std::vector<CString>> m_mapMember;
};
