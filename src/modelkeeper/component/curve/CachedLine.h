#pragma once
// A line of a component kept between installations: its points and the
// plane polyline curve rebuilt through them.
#include <vector>

#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CDblPoint.h"

struct CachedLine {
    std::vector<CDblPoint> m_vecPoints;
    CQVCurve m_Curve;
};
