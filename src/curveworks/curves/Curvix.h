#pragma once
// Free functions of the curve library: building outside curves from key
// points and the arc between two points.
#include <vector>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "platform/numerics/CDblPoint.h"

class CQVCurve;
class CQVCurve3;
class CQVCSArc2;

namespace Curvix {

// Builds the plane curve from the key points run by run: a run ends at each
// key point whose segment word is not "随后". The tolerance is not read.
void UpdateCurve2D(double unitFactor, double tolerance, const std::vector<CVND_KeyPoint>& points, CQVCurve& curve);

// Builds the plan-and-elevation curve. An empty elevation list receives a
// level line at 0 over the whole plan length.
void UpdateCurve3D(double unitFactor, double tolerance, const std::vector<CVND_KeyPoint>& planPoints,
                   std::vector<CVND_KeyPoint>& elevationPoints, CQVCurve3& curve);

// The arc from the first to the second point with the signed radius
// (positive counter-clockwise); minorArc picks the arc of at most a half
// turn. A new segment owned by the caller, or null when the radius cannot
// span the chord or the points coincide. A radius short of half the chord by
// no more than the compare tolerance gives the half circle.
CQVCSArc2* GetArc(const CDblPoint& first, const CDblPoint& second, double radius, bool minorArc);

} // namespace Curvix
