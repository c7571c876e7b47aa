#pragma once
// A value record of two points and three numbers, exchanged with the host.
#include "platform/numerics/CDblPoint.h"

class CurveSegmentInfo {
public:
    CDblPoint3 m_pt1;
    CDblPoint3 m_pt2;
    double m_d1 = 0;
    double m_d2 = 0;
    double m_d3 = 0;

    CurveSegmentInfo() = default;
    CurveSegmentInfo(const CurveSegmentInfo&) = default;
    CurveSegmentInfo& operator=(const CurveSegmentInfo&) = default;
};
