#pragma once

// A spatial polyline: consecutive vertices form its segments. Duplicate
// vertices are allowed and give zero-length segments. Lengths are in the
// coordinates' unit.

#include "curveworks/curves/CVND_3DPoint.h"

#include <vector>

class CVND_3DCurve
{
public:
    CVND_3DCurve() = default;
    CVND_3DCurve(const CVND_3DCurve&) = default;
    CVND_3DCurve& operator=(const CVND_3DCurve&) = default;
    ~CVND_3DCurve() = default;

    CVND_3DCurve& operator*=(double dFactor);

    void AddPoint(const CVND_3DPoint& point);
    void AddPoint(const CDblPoint3& point);
    // Appends other's vertices, from its second when bSkipFirst is true.
    void Append(const CVND_3DCurve& other, bool bSkipFirst);
    void Clear();
    bool IsEmpty() const;

    // Plane 1 measures in (x, y), 2 in (x, z), 3 in (y, z), anything else in
    // space.
    double GetLength(int nPlane) const;
    // The point at length s along the polyline (s may run up to the global
    // tolerance beyond the end, or before the start along the first segment).
    bool DistancePoint(double dLength, CVND_3DPoint& point) const;
    // Length along the polyline to a point that lies on it as seen in plan.
    bool DistanceFromStart(const CVND_3DPoint& point, double& dLength) const;

    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    std::vector<CVND_3DPoint> m_vecPoint3D;
};
