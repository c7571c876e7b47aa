#pragma once
// Distances of points along a chain of 3-D points, as the live loads
// measure their factor positions across or along a deck.
#include <vector>

#include "platform/numerics/CDblPoint.h"

// The signed distance along the chain, from its first point, to the foot of
// the point on the chain: the first segment runs on backwards (giving a
// negative distance before the start) and the last one forwards. The
// segment nearest the point is taken (the first of equally near ones); a
// point farther than the tolerance from the chain so taken on cannot be
// placed and gives -1, as does a chain without points. Coinciding points of
// the chain are passed over.
double CalcDistance3(const CDblPoint3& point, const std::vector<CDblPoint3>& chain, double tolerance);
