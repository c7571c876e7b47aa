#include "curveworks/section/SectionCalcProp.h"

#include <cmath>

namespace SectionCalcProp
{

namespace
{

// A boundary is closed when its last point repeats its first within this.
constexpr double kClosureTolerance = 1e-6;

struct Sums
{
    double a = 0.0, sx = 0.0, sy = 0.0, ixx = 0.0, iyy = 0.0, ixy = 0.0;
};

Sums BoundarySums(const std::vector<CDblPoint>& vecPoint)
{
    Sums s;
    for (std::size_t i = 1; i < vecPoint.size(); ++i)
    {
        const double x0 = vecPoint[i - 1].x, y0 = vecPoint[i - 1].y;
        const double x1 = vecPoint[i].x, y1 = vecPoint[i].y;
        const double m = (x0 * y1 - x1 * y0) / 2.0;
        s.a += m;
        s.sx += (x0 + x1) * m / 3.0;
        s.sy += (y0 + y1) * m / 3.0;
        s.ixx += (y0 * y0 + y0 * y1 + y1 * y1) * m / 6.0;
        s.iyy += (x0 * x0 + x0 * x1 + x1 * x1) * m / 6.0;
        s.ixy += (x0 * y0 + x1 * y1 + (x1 * y0 + x0 * y1) / 2.0) * m / 6.0;
    }
    return s;
}

}  // namespace

bool CalculateGenerSecProps(const std::vector<Bound>& vecBound, double& dArea, double& dXc, double& dYc,
                            double& dMomentX, double& dMomentY, double& dInertiaX, double& dInertiaY,
                            double& dInertiaXY)
{
    dArea = dXc = dYc = dMomentX = dMomentY = dInertiaX = dInertiaY = dInertiaXY = 0.0;
    for (const Bound& bound : vecBound)
    {
        const auto& points = bound.m_vecPoint;
        if (points.size() < 4)
            return false;
        if (std::abs(points.front().x - points.back().x) > kClosureTolerance ||
            std::abs(points.front().y - points.back().y) > kClosureTolerance)
            return false;
        Sums s = BoundarySums(points);
        // The sign comes from the kind of boundary, not from its orientation.
        if ((s.a > 0.0 && !bound.m_bSolid) || (s.a < 0.0 && bound.m_bSolid))
            s = Sums{-s.a, -s.sx, -s.sy, -s.ixx, -s.iyy, -s.ixy};
        dArea += s.a;
        dXc += s.sx;
        dYc += s.sy;
        dInertiaX += s.ixx;
        dInertiaY += s.iyy;
        dInertiaXY += s.ixy;
    }
    if (!(dArea > 0.0))
        return false;
    dXc /= dArea;
    dYc /= dArea;
    dMomentX = dArea * dYc;
    dMomentY = dArea * dXc;
    return true;
}

}  // namespace SectionCalcProp
