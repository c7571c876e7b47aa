#include "platform/arcs/CQVCurve3.h"

#include <algorithm>
#include <cmath>

#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/arcs/QVTolerance.h"

namespace {

std::unique_ptr<CQVProjectCurve> CopyOf(const std::unique_ptr<CQVProjectCurve>& curve)
{
    return curve ? std::make_unique<CQVProjectCurve>(*curve) : nullptr;
}

} // namespace

CQVCurve3::CQVCurve3(const CQVCurve3& other)
    : m_pHCurve(CopyOf(other.m_pHCurve)), m_pVCurve(CopyOf(other.m_pVCurve)), m_info(other.m_info),
      m_dTEpsilon(other.m_dTEpsilon)
{
}

CQVCurve3& CQVCurve3::operator=(const CQVCurve3& other)
{
    if (this != &other) {
        CQVCurve3 copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void CQVCurve3::Clear()
{
    m_pHCurve.reset();
    m_pVCurve.reset();
    m_info = QVPROJECTCURVEPARAMETERINFO();
}

int CQVCurve3::AddHBaseCurveSegment(CQVCurveSegment* segment, const CString& name, int takeOwnership)
{
    if (!m_pHCurve) {
        m_pHCurve = std::make_unique<CQVProjectCurve>();
    }
    return m_pHCurve->Curve().AddCurveSegment(segment, name, takeOwnership);
}

int CQVCurve3::AddVBaseCurveSegment(CQVCurveSegment* segment, const CString& name, int takeOwnership)
{
    if (!m_pVCurve) {
        m_pVCurve = std::make_unique<CQVProjectCurve>();
    }
    return m_pVCurve->Curve().AddCurveSegment(segment, name, takeOwnership);
}

double CQVCurve3::Elevation(double t, double* slope) const
{
    if (slope) {
        *slope = 0;
    }
    if (!m_pVCurve || m_pVCurve->Curve().IsEmpty()) {
        return 0;
    }
    const CQVCurve& elevation = m_pVCurve->Curve();
    double y = 0;
    double dydx = 0;
    if (elevation.EvaluateSlope(t, y, dydx)) {
        if (slope) {
            *slope = dydx;
        }
        return y;
    }
    // Beyond the elevation's ends the level of the nearer end holds.
    const CDblPoint start = elevation.StartPoint();
    const CDblPoint end = elevation.EndPoint();
    return std::fabs(t - start.x) <= std::fabs(t - end.x) ? start.y : end.y;
}

int CQVCurve3::PointFromParameter(double t, CDblPoint3& point) const
{
    return PointFromParameter(t, point, m_dTEpsilon);
}

int CQVCurve3::PointFromParameter(double t, CDblPoint3& point, double tEpsilon) const
{
    if (!m_pHCurve || m_pHCurve->Curve().IsEmpty()) {
        return 0;
    }
    const CQVCurve& plan = m_pHCurve->Curve();
    const bool inside = t >= -tEpsilon && t <= plan.Length() + tEpsilon;
    const double station = std::clamp(t, 0.0, plan.Length());
    CDblPoint planPoint;
    plan.PointFromLength(station, planPoint, 1);
    point = CDblPoint3(planPoint, Elevation(station, nullptr));
    return inside ? 1 : 0;
}

int CQVCurve3::ParameterFromPoint(const CDblPoint3& point, double& t, int) const
{
    if (!m_pHCurve || m_pHCurve->Curve().IsEmpty()) {
        return 0;
    }
    t = m_pHCurve->Curve().LengthFromPointWithoutPointCheck(point.XY());
    return 1;
}

int CQVCurve3::PointFromHPoint(const CDblPoint& planPoint, CDblPoint3& point) const
{
    if (!m_pHCurve) {
        return 0;
    }
    const double station = m_pHCurve->Curve().LengthFromPoint(planPoint);
    if (station < 0) {
        return 0;
    }
    return PointFromParameter(station, point, m_dTEpsilon) ? 1 : 0;
}

int CQVCurve3::TangentFromParameter(double t, CDblPoint3& vector, double tEpsilon) const
{
    if (!TangentFromParameter(t, vector)) {
        return 0;
    }
    const double length = m_pHCurve->Curve().Length();
    return t >= -tEpsilon && t <= length + tEpsilon ? 1 : 0;
}

int CQVCurve3::TangentFromParameter(double t, CDblPoint3& vector) const
{
    if (!m_pHCurve || m_pHCurve->Curve().IsEmpty()) {
        return 0;
    }
    const CQVCurve& plan = m_pHCurve->Curve();
    const double station = std::clamp(t, 0.0, plan.Length());
    CDblPoint planPoint;
    plan.PointFromLength(station, planPoint, 1);
    CQVCSLine2 before;
    CQVCSLine2 after;
    bool joint = false;
    if (!plan.TangentLineWithoutPointCheck(planPoint, before, after, joint)) {
        return 0;
    }
    double slope = 0;
    Elevation(station, &slope);
    const CDblPoint direction = (station >= plan.Length() ? before : after).Direction();
    vector = CDblPoint3(direction, slope);
    return 1;
}
