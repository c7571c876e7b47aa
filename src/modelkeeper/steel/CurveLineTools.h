#pragma once
// Curves made of straight segments, as the reinforcement model builds its
// bar shapes.
#include <vector>

#include "platform/numerics/CDblPoint.h"

class CQVCurve;

// Clears the curve and fills it with one straight segment between each two
// consecutive points; fewer than two points leave it empty.
void MakePolylineCurve(CQVCurve& curve, const std::vector<CDblPoint>& points);

// Joins every run of consecutive straight segments that continue one
// another in the same direction into one segment; other segments stay as
// they are, in order. A segment of zero length inside a run is dropped.
void MergeCurveLineSegments(CQVCurve& curve);
