#pragma once

// Gross properties of a section given as closed boundary polygons, by the
// exact polygon integrals: no mesh, one pass over the edges.

#include "platform/numerics/CDblPoint.h"

#include <vector>

namespace SectionCalcProp
{

// One closed boundary: the last point repeats the first. Solid boundaries add
// their inside, holes remove it; the vertex order may run either way.
struct Bound
{
    std::vector<CDblPoint> m_vecPoint;
    bool m_bSolid = true;
};

// Net area, centroid, first moments about the axes (A*yc, A*xc) and second
// moments and product about the axes through the origin (not the centroid).
// False for a boundary of fewer than 4 points, an unclosed boundary or a net
// area that is not positive; the results then hold the sums gathered so far.
bool CalculateGenerSecProps(const std::vector<Bound>& vecBound, double& dArea, double& dXc, double& dYc,
                            double& dMomentX, double& dMomentY, double& dInertiaX, double& dInertiaY,
                            double& dInertiaXY);

}  // namespace SectionCalcProp
