#pragma once
// Plane-vector functions of the transition-curve library.
#include "platform/numerics/CDblPoint.h"

namespace GENERAL {

// Direction angle of the vector in radians, in [0, 2 pi); 0 for a zero vector.
double GetVector2dAngle(const CDblPoint& vector);

// The point moved by the distance along the vector's direction: the vector
// is normalised first, so only its direction counts. A zero vector leaves
// the point where it is.
CDblPoint GetDistancePoint(const CDblPoint& point, const CDblPoint& vector, double distance);

} // namespace GENERAL
