/*
 * Evaluates stresses and warping at single points of the section. A point in millimetres is
 * shifted and turned into the principal axes, the element holding it is looked up, and the solved
 * nodal functions are differentiated or interpolated there; stresses are then turned back to the
 * input axes. The queries first make sure that their function is solved, then clear the outputs,
 * then locate the point. A failed solve thus leaves the outputs as they were, while a point
 * outside the mesh gives zeros. The search for zero points runs the same shear evaluation along a
 * polyline.
 */
#include "curveworks/section/CSectionProperties.h"

#include "curveworks/section/SectionEngineShared.h"

#include <cmath>

using namespace section_engine;

// ---------------------------------------------------------------------------
// Values at points

bool CSectionProperties::IsOnRight(const double& dY1, const double& dZ1, const double& dY2, const double& dZ2,
                                   const double& dY3, const double& dZ3) const
{
    // Twice the signed area of the three points, negative when the third lies right of the line
    // from the first to the second. For (0,0), (1,0) and (0.5,-0.1) it is -0.1.
    const double dCross = (dY2 - dY1) * (dZ3 - dZ1) - (dZ2 - dZ1) * (dY3 - dY1);
    // The cross product is an area, so the tolerance is scaled by the mesh area. Points on an edge
    // or a hair beyond it still count as inside.
    return dCross < -kLocateTolerance * m_dSizeScale;
}

void CSectionProperties::ToPrincipal(double dY, double dZ, double& dYp, double& dZp) const
{
    // The centroid is held in metres, so the point is converted before the shift, and the shift
    // comes before the turn.
    RotateToPrincipal(dY / kMillimetre - m_dYc, dZ / kMillimetre - m_dZc, dYp, dZp);
}

void CSectionProperties::RotateToPrincipal(double dY, double dZ, double& dYp, double& dZp) const
{
    // Turns without shifting, so it also serves vectors such as the shear force. ToInputAxes is
    // its inverse: at an angle of 90 degrees (1, 0) becomes (0, -1) here, and ToInputAxes takes
    // that back to (1, 0).
    const double dCos = std::cos(m_dAngle);
    const double dSin = std::sin(m_dAngle);
    dYp = dY * dCos + dZ * dSin;
    dZp = dZ * dCos - dY * dSin;
}

// Takes a point given in mm in the input axes into the principal axes and
// finds the element that holds it (-1 for none).
int CSectionProperties::LocatePoint(double dY, double dZ, double& dYp, double& dZp) const
{
    ToPrincipal(dY, dZ, dYp, dZp);
    return LocateElement(dYp, dZp);
}

void CSectionProperties::ToInputAxes(double dP, double dQ, double& dTaoxy, double& dTaoxz) const
{
    const double dCos = std::cos(m_dAngle);
    const double dSin = std::sin(m_dAngle);
    dTaoxy = dP * dCos - dQ * dSin;
    dTaoxz = dQ * dCos + dP * dSin;
}

// The first element in element order that holds the point, or -1.
int CSectionProperties::LocateElement(double dYp, double dZp) const
{
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const node& p1 = m_vecNode[m_vecEle[e].node1];
        const node& p2 = m_vecNode[m_vecEle[e].node2];
        const node& p3 = m_vecNode[m_vecEle[e].node3];
        // The test holds for corners numbered counter-clockwise in the y-z plane; a clockwise
        // triangle would reject its own interior. A point on a shared edge goes to the element
        // with the lower index, which matters because gradients jump between elements.
        if (IsOnRight(p1.y, p1.z, p2.y, p2.z, dYp, dZp) || IsOnRight(p2.y, p2.z, p3.y, p3.z, dYp, dZp) ||
            IsOnRight(p3.y, p3.z, p1.y, p1.z, dYp, dZp))
            continue;
        return static_cast<int>(e);
    }
    return -1;
}

void CSectionProperties::ElementGradient(int nElement, const Eigen::MatrixXd& matValues, double& dDy,
                                         double& dDz) const
{
    const ElementGeometry geometry(m_vecNode, m_vecEle[nElement]);
    const Linear u = geometry.Values(matValues);
    const double dTwiceArea = 2.0 * m_vecDelta[nElement];
    // The function is linear in the element, so its gradient is the same at every point of it.
    // With corners (0,0), (1,0), (0,1) and values 0, 5, 0, b is (-1, 1, 0), twice the area is 1
    // and the slope along y is 5.
    dDy = Dot(geometry.b, u) / dTwiceArea;
    dDz = Dot(geometry.c, u) / dTwiceArea;
}

// The shear stress of a unit rate of twist at a point (principal axes) of an
// element, in the principal axes.
void CSectionProperties::TwistStress(int nElement, double dYp, double dZp, double& dP, double& dQ) const
{
    double dWy = 0.0;
    double dWz = 0.0;
    // Reads m_matTorsion directly, so the caller must have had a true result from HasTorsion.
    ElementGradient(nElement, m_matTorsion, dWy, dWz);
    // The gradient part is constant in the element, while the coordinate part varies with the
    // point, so the stress is linear within an element.
    dP = dWy - dZp;
    dQ = dWz + dYp;
}

bool CSectionProperties::Taoxy_Taoxz(const double& dY, const double& dZ, const double& dJ, double& dTaoxy,
                                     double& dTaoxz)
{
    const double dJm = dJ / kMomentScale;
    if (!HasTorsion())
        return false;
    dTaoxy = dTaoxz = 0.0;
    // The constant is a divisor below, so zero, infinity and NaN are turned away here, with the
    // outputs already zeroed.
    if (!std::isfinite(dJm) || dJm == 0.0)
        return false;
    double dYp = 0.0;
    double dZp = 0.0;
    const int nElement = LocatePoint(dY, dZ, dYp, dZp);
    if (nElement < 0)
        return false;
    double dP = 0.0;
    double dQ = 0.0;
    TwistStress(nElement, dYp, dZp, dP, dQ);
    // Dividing the stress of a unit rate of twist by the torsion constant gives the stress of a
    // unit torque.
    ToInputAxes(dP / dJm, dQ / dJm, dTaoxy, dTaoxz);
    return true;
}

CSectionProperties::PointResult CSectionProperties::ShearStressAt(double dY, double dZ, double dVy, double dVz,
                                                                  double& dTaoxy, double& dTaoxz)
{
    if (!HasYs2_Zs2())
        return PointResult::NoSolution;
    dTaoxy = dTaoxz = 0.0;
    double dVyp = 0.0;
    double dVzp = 0.0;
    // The force arrives in the input axes, while the functions and second moments belong to the
    // principal ones, so it is turned like a direction, without the centroid shift.
    RotateToPrincipal(dVy, dVz, dVyp, dVzp);
    double dYp = 0.0;
    double dZp = 0.0;
    const int nElement = LocatePoint(dY, dZ, dYp, dZp);
    if (nElement < 0)
        return PointResult::Outside;
    double dYy = 0.0;
    double dYz = 0.0;
    double dZy = 0.0;
    double dZz = 0.0;
    ElementGradient(nElement, m_matYs2, dYy, dYz);
    ElementGradient(nElement, m_matZs2, dZy, dZz);
    const double dNu = m_dPryz;
    const double dD = 1.0 + dNu;
    // Each force component adds a gradient to both stresses, but the square terms appear just in
    // the stress along that force. They undo the flux put into the loads of Calculate_QG_Ys2_Zs2.
    // The y component pairs with m_matZs2 and m_dIZZ, the z component with m_matYs2 and m_dIYY.
    const double dP = dVyp / (2.0 * dD * m_dIZZ) * (dZy + dNu * dZp * dZp - dD * dYp * dYp) +
                      dVzp / (2.0 * dD * m_dIYY) * dYy;
    const double dQ = dVzp / (2.0 * dD * m_dIYY) * (dYz + dNu * dYp * dYp - dD * dZp * dZp) +
                      dVyp / (2.0 * dD * m_dIZZ) * dZz;
    ToInputAxes(dP, dQ, dTaoxy, dTaoxz);
    return PointResult::Found;
}

bool CSectionProperties::Shear_Taoxy_Taoxz(const double& dY, const double& dZ, const double& dVy, const double& dVz,
                                           double& dTaoxy, double& dTaoxz)
{
    return ShearStressAt(dY, dZ, dVy, dVz, dTaoxy, dTaoxz) == PointResult::Found;
}

bool CSectionProperties::w_yz(const double& dY, const double& dZ, const double& dYs, const double& dZs,
                              const double& dWI, double& dW)
{
    if (!HasTorsion())
        return false;
    dW = 0.0;
    // The shear centre comes in millimetres and is converted; dWI is already in square metres and
    // goes on as it is.
    const double dYsM = dYs / kMillimetre;
    const double dZsM = dZs / kMillimetre;
    double dYp = 0.0;
    double dZp = 0.0;
    const int nElement = LocatePoint(dY, dZ, dYp, dZp);
    if (nElement < 0)
        return false;
    const ElementGeometry geometry(m_vecNode, m_vecEle[nElement]);
    const Linear sectorial = geometry.Sectorial(geometry.Values(m_matTorsion), dYsM, dZsM, dWI);
    double dValue = 0.0;
    for (int i = 0; i < 3; ++i)
    {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        // Twice the element area times the shape function of corner i, with j and k following in
        // cyclic order. After the division the weight is 1 at corner i and 0 at the other two; at
        // the middle of the triangle each weight is 1/3.
        const double dShape = (geometry.y[j] * geometry.z[k] - geometry.y[k] * geometry.z[j]) + geometry.b[i] * dYp +
                              geometry.c[i] * dZp;
        dValue += sectorial[i] * dShape / (2.0 * m_vecDelta[nElement]);
    }
    dW = dValue;
    return true;
}

bool CSectionProperties::Warp_Taoxy_Taoxz(const double& dY, const double& dZ, const double& dYs, const double& dZs,
                                          const double& dWI, double& dT1, double& dT2, double& dT3, double& dT4)
{
    if (!HasTorsion())
        return false;
    if (!m_bTao_3)
    {
        const double dYsM = dYs / kMillimetre;
        const double dZsM = dZs / kMillimetre;
        Calculate_QG_Tao_3(dYsM, dZsM, dWI);
    }
    if (!m_bTao_3_OK)
        return false;
    dT1 = dT2 = dT3 = dT4 = 0.0;
    double dYp = 0.0;
    double dZp = 0.0;
    const int nElement = LocatePoint(dY, dZ, dYp, dZp);
    if (nElement < 0)
        return false;
    double dP = 0.0;
    double dQ = 0.0;
    double dOy = 0.0;
    double dOz = 0.0;
    TwistStress(nElement, dYp, dZp, dP, dQ);
    ElementGradient(nElement, m_matTao_3, dOy, dOz);
    // dT1 and dT3 are the y and z stresses of a unit rate of twist, not divided by the torsion
    // constant as in Taoxy_Taoxz. dT2 and dT4 are the y and z parts from the gradient of
    // m_matTao_3.
    ToInputAxes(dP, dQ, dT1, dT3);
    ToInputAxes(dOy, dOz, dT2, dT4);
    dT2 *= 2.0;
    dT4 *= 2.0;
    return true;
}

// Samples outside the mesh (in a cell of a box girder, or beyond the outline)
// are no zero points: they are skipped, and a sign change is only looked for
// between neighbouring samples inside the section.
bool CSectionProperties::Shear_Taoxy_Zero_Nodes(const std::vector<std::pair<double, double>>& vecLine,
                                                std::vector<std::pair<double, double>>& vecZeroNodes)
{
    vecZeroNodes.clear();
    if (vecLine.size() < 2)
        return false;

    bool bHavePrevious = false;
    double dPrevious = 0.0;
    std::pair<double, double> previousPoint;
    bool bFailed = false;
    auto sample = [&](const std::pair<double, double>& point) {
        double dTaoxy = 0.0;
        double dTaoxz = 0.0;
        const PointResult result = ShearStressAt(point.first, point.second, 0.0, 1.0, dTaoxy, dTaoxz);
        if (result == PointResult::NoSolution)
        {
            bFailed = true;
            return;
        }
        if (result == PointResult::Outside)
        {
            // Forgetting the previous sample keeps a sign change across a hole from being reported
            // as a zero point.
            bHavePrevious = false;
            return;
        }
        // Both values must be clearly away from zero. A sample close to zero is recorded itself
        // further down, so the crossing next to it is not counted a second time.
        if (bHavePrevious && std::abs(dPrevious) >= kZeroShear && std::abs(dTaoxy) >= kZeroShear &&
            (dPrevious > 0.0) != (dTaoxy > 0.0))
        {
            // Linear interpolation between the two samples: with 3 before and -1 now the ratio is
            // 3 / 4, three quarters of the way to the new point.
            const double dRatio = dPrevious / (dPrevious - dTaoxy);
            vecZeroNodes.emplace_back(previousPoint.first + (point.first - previousPoint.first) * dRatio,
                                      previousPoint.second + (point.second - previousPoint.second) * dRatio);
        }
        if (std::abs(dTaoxy) < kZeroShear)
            vecZeroNodes.push_back(point);
        bHavePrevious = true;
        dPrevious = dTaoxy;
        previousPoint = point;
    };

    sample(vecLine.front());
    for (size_t k = 1; k < vecLine.size() && !bFailed; ++k)
    {
        const auto& start = vecLine[k - 1];
        const auto& end = vecLine[k];
        const double dLength = std::hypot(end.first - start.first, end.second - start.second);
        // The step never exceeds the spacing: a segment of 2.5 spacings gets 3 samples, at 1/3,
        // 2/3 and 1. The added 1 also keeps a segment of zero length from dividing by zero.
        // Counting from 1 avoids taking the corner shared with the previous segment twice.
        const int nSamples = static_cast<int>(dLength / kZeroNodeSpacing) + 1;
        for (int i = 1; i <= nSamples && !bFailed; ++i)
        {
            const double dT = static_cast<double>(i) / nSamples;
            sample({start.first + (end.first - start.first) * dT, start.second + (end.second - start.second) * dT});
        }
    }
    if (bFailed)
    {
        vecZeroNodes.clear();
        return false;
    }
    // True means that the line could be evaluated; the list may still be empty, for instance when
    // no sample lies inside the section.
    return true;
}
