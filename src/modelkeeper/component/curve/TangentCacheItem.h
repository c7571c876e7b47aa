#pragma once
// One record of a polyline control line's tangent cache, kept per key point
// in key-point order and found by bisection on the key.
#include "platform/numerics/CDblPoint.h"

struct TangentCacheItem {
    // A point beside the key point in plan, at the key point's height; at a
    // bent key point the centre of the corner's arc.
    CDblPoint3 m_ptPoint;
    // The corner offset at a bent key point; 0 elsewhere.
    double m_dOffset = 0;
    // The key point's x times 10000, truncated toward zero (TangentCacheKey).
    long long m_nKey = 0;
};

// The key of a point's x. 64 bits wide: x in millimetres times 10000 passes
// the range of an int beyond 214 m.
inline long long TangentCacheKey(double x) { return static_cast<long long>(x * 10000); }
