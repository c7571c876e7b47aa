#pragma once
// One piece of a tendon instance as the tendon object hands it out: a
// tendon joined by couplers is made of pieces tensioned one after another.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

struct SegTendonShape {
    // The spatial polyline of the piece.
    std::vector<CDblPoint3> m_vecPoint;
    // The name of the tendon instance (layout).
    CString m_strName;
    // 0 tensioned at its start, 1 at its end, 2 at both ends.
    int m_nTensionEnd = 0;
    int m_nInstanceID = -1;
    // The piece's index within its tendon.
    int m_nSegIndex = 0;
    // The piece's start and end along the components, from their start.
    double m_dStartX = 0;
    double m_dEndX = 0;
};
