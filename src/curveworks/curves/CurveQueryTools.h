#pragma once
// Small helpers that the length, point and segment queries of CVND_Curve
// share: direction words, coordinates and chord lengths.
#include <vector>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

namespace curve_query {

// Length tolerance of the curve's unit (scaled by the unit factor).
constexpr double kLengthTolerance = 0.001;
// How near a point must be to a key point, per coordinate.
constexpr double kKeyPointNear = 0.001;

// 0, 1, 2 for the direction words "X", "Y", "Z"; -1 for any other word.
inline int AxisOf(const CString& word)
{
    if (word == "X") {
        return 0;
    }
    if (word == "Y") {
        return 1;
    }
    return word == "Z" ? 2 : -1;
}

inline double Coordinate(const CDblPoint3& point, int axis)
{
    return axis == 0 ? point.x : (axis == 1 ? point.y : point.z);
}

// -1 when the curve runs from start to end toward smaller values, else 1.
inline double Sense(double start, double end)
{
    return end < start ? -1 : 1;
}

// Entry i: the length of the polyline from key point 0 to key point i.
inline std::vector<double> ChordSums(const std::vector<CVND_KeyPoint>& points)
{
    std::vector<double> sums(points.size(), 0.0);
    for (size_t i = 1; i < points.size(); ++i) {
        sums[i] = sums[i - 1] + (points[i].m_point - points[i - 1].m_point).Length();
    }
    return sums;
}

// first + t * (second - first), per coordinate.
inline CDblPoint3 InterpolatePoint3(const CDblPoint3& first, const CDblPoint3& second, double t)
{
    return first + (second - first) * t;
}

} // namespace curve_query
