#pragma once
// Builder of transition curves between given points. Each pair of
// consecutive points is joined by one clothoid whose curvature runs from the
// first point's leaving radius to the second point's arriving radius; the
// builder solves the clothoid's length so that it meets the second point
// and turns it so that it starts towards it.
#include <vector>

#include "platform/arcs/CQVHorizontalCurve.h"
#include "platform/numerics/CDblPoint.h"

// One point given to the builder: the station (its difference to the
// previous point's station is the first guess of the length), the point,
// the radius leaving it and the radius arriving at it. A radius is signed,
// positive turning clockwise (as the radius of an arc's parameter text);
// 0 is an infinite radius.
struct BentLinePoint {
    double m_dStation = 0;
    CDblPoint m_point;
    double m_dLeavingRadius = 0;
    double m_dArrivingRadius = 0;
};

// The builder's closure tolerance is this factor times the curve library's
// distance tolerance, kept per thread for the guard's lifetime.
class CBentLineToleranceGuard {
public:
    explicit CBentLineToleranceGuard(double factor);
    ~CBentLineToleranceGuard();
    CBentLineToleranceGuard(const CBentLineToleranceGuard&) = delete;
    CBentLineToleranceGuard& operator=(const CBentLineToleranceGuard&) = delete;

    static double Factor();

private:
    double m_dPrevious;
};

class CBentLineBuilder {
public:
    void AddPoint(const BentLinePoint& point) { m_points.push_back(point); }
    // Builds one transition segment per pair of points; false when a pair
    // cannot be joined (coincident points, or no length meets the point).
    bool Run();
    // The segments built by the last successful run; false when there are none.
    bool GetResult(CQVHorizontalCurve& curve) const;

private:
    std::vector<BentLinePoint> m_points;
    CQVHorizontalCurve m_result;
    bool m_bBuilt = false;
};
