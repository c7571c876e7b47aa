#include "platform/arcs/CQVCSLine2.h"

#include <algorithm>
#include <cmath>

#include "platform/arcs/QVTolerance.h"

CQVCSLine2::CQVCSLine2(const CString& name, const CDblPoint& start, const CDblPoint& end)
    : CQVCurveSegment(name), m_ptStart(start), m_ptEnd(end), m_ptUnit((end - start).Unit()),
      m_dLength(start.DistanceTo(end))
{
}

void CQVCSLine2::ParaRange(double& t0, double& t1) const
{
    t0 = 0;
    t1 = m_dLength;
}

CDblPoint CQVCSLine2::ParaPoint(double t) const
{
    if (t >= m_dLength) {
        return m_ptEnd;
    }
    return m_ptStart + m_ptUnit * t;
}

CDblPoint CQVCSLine2::ParaDerivative(double) const { return m_ptUnit; }

CDblPoint CQVCSLine2::ParaSecondDerivative(double) const { return {}; }

double CQVCSLine2::LengthAtPara(double t) const { return std::clamp(t, 0.0, m_dLength); }

double CQVCSLine2::ParaAtLength(double s) const { return std::clamp(s, 0.0, m_dLength); }

double CQVCSLine2::NearestPara(const CDblPoint& point) const
{
    return std::clamp((point - m_ptStart).Dot(m_ptUnit), 0.0, m_dLength);
}

std::vector<double> CQVCSLine2::ParasAtX(double x) const
{
    // A vertical line has no single ordinate at its abscissa.
    if (std::fabs(m_ptUnit.x) <= GetNormalEpsilon()) {
        return {};
    }
    const double t = (x - m_ptStart.x) / m_ptUnit.x;
    const double slack = GetDistanceEpsilon() / std::fabs(m_ptUnit.x);
    if (t < -slack || t > m_dLength + slack) {
        return {};
    }
    return {std::clamp(t, 0.0, m_dLength)};
}

std::vector<double> CQVCSLine2::CrossLine(const CDblPoint& origin, const CDblPoint& direction) const
{
    const CDblPoint unit = direction.Unit();
    const double sine = unit.Cross(m_ptUnit);
    if (std::fabs(sine) <= GetNormalEpsilon()) {
        return {};
    }
    const double t = -unit.Cross(m_ptStart - origin) / sine;
    const double slack = GetDistanceEpsilon() / std::fabs(sine);
    if (t < -slack || t > m_dLength + slack) {
        return {};
    }
    return {std::clamp(t, 0.0, m_dLength)};
}

CQVCurveSegment* CQVCSLine2::SubSegment(double ta, double tb) const
{
    return new CQVCSLine2(GetName(), ParaPoint(ta), ParaPoint(tb));
}
