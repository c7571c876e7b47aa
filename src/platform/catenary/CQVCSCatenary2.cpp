#include "platform/catenary/CQVCSCatenary2.h"

#include <algorithm>
#include <cmath>

#include "platform/arcs/QVTolerance.h"

namespace {
// Below this |a| the catenary is taken as its straight chord along d.
constexpr double kFlatParameter = 1e-300;
} // namespace

CQVCSCatenary2::CQVCSCatenary2(const CString& name, const CDblPoint& vertex, const CDblPoint& direction,
                               double parameter, double uStart, double uEnd, double verticalScale)
    : CQVCurveSegment(name), m_ptVertex(vertex), m_ptDirection(direction.Unit()),
      m_ptNormal(direction.Unit().LeftNormal()), m_dParameter(parameter), m_dUStart(uStart), m_dUEnd(uEnd),
      m_dScale(verticalScale)
{
    if (m_ptDirection.Length() == 0) {
        m_ptDirection = CDblPoint(1, 0);
        m_ptNormal = CDblPoint(0, 1);
    }
}

bool CQVCSCatenary2::IsTrueCatenary() const
{
    return m_dScale == 1 && std::fabs(m_dParameter) > kFlatParameter;
}

double CQVCSCatenary2::Offset(double u) const
{
    const double a = m_dParameter;
    if (std::fabs(a) <= kFlatParameter) {
        return 0;
    }
    // cosh(x) - 1 = 2 sinh(x/2)^2 keeps precision near the vertex.
    const double half = std::sinh(0.5 * u / a);
    return m_dScale * a * 2 * half * half;
}

CQVCSCatenary2* CQVCSCatenary2::CompressY(double factor) const
{
    if (std::fabs(m_ptDirection.y) > GetNormalEpsilon()) {
        return nullptr;
    }
    return new CQVCSCatenary2(GetName(), CDblPoint(m_ptVertex.x, m_ptVertex.y * factor), m_ptDirection,
                              m_dParameter, m_dUStart, m_dUEnd, m_dScale * factor);
}

void CQVCSCatenary2::ParaRange(double& t0, double& t1) const
{
    t0 = 0;
    t1 = std::fabs(m_dUEnd - m_dUStart);
}

CDblPoint CQVCSCatenary2::ParaPoint(double t) const
{
    const double u = AbscissaAt(t);
    return m_ptVertex + m_ptDirection * u + m_ptNormal * Offset(u);
}

CDblPoint CQVCSCatenary2::ParaDerivative(double t) const
{
    const double u = AbscissaAt(t);
    const double slope = std::fabs(m_dParameter) > kFlatParameter ? m_dScale * std::sinh(u / m_dParameter) : 0;
    return (m_ptDirection + m_ptNormal * slope) * Sense();
}

CDblPoint CQVCSCatenary2::ParaSecondDerivative(double t) const
{
    const double u = AbscissaAt(t);
    if (std::fabs(m_dParameter) <= kFlatParameter) {
        return {};
    }
    return m_ptNormal * (m_dScale * std::cosh(u / m_dParameter) / m_dParameter);
}

double CQVCSCatenary2::LengthAtPara(double t) const
{
    double t0 = 0, t1 = 0;
    ParaRange(t0, t1);
    t = std::clamp(t, t0, t1);
    if (std::fabs(m_dParameter) <= kFlatParameter) {
        return t;
    }
    if (!IsTrueCatenary()) {
        return CQVCurveSegment::LengthAtPara(t);
    }
    // The arc length of a true catenary from its vertex is |a| sinh(u / |a|).
    const double a = std::fabs(m_dParameter);
    return std::fabs(a * (std::sinh(AbscissaAt(t) / a) - std::sinh(m_dUStart / a)));
}

double CQVCSCatenary2::ParaAtLength(double s) const
{
    if (std::fabs(m_dParameter) <= kFlatParameter) {
        double t0 = 0, t1 = 0;
        ParaRange(t0, t1);
        return std::clamp(s, t0, t1);
    }
    if (!IsTrueCatenary()) {
        return CQVCurveSegment::ParaAtLength(s);
    }
    double t0 = 0, t1 = 0;
    ParaRange(t0, t1);
    const double a = std::fabs(m_dParameter);
    const double target = std::sinh(m_dUStart / a) + Sense() * std::max(s, 0.0) / a;
    const double u = a * std::asinh(target);
    return std::clamp(Sense() * (u - m_dUStart), t0, t1);
}

std::vector<double> CQVCSCatenary2::ParasAtX(double x) const
{
    if (std::fabs(m_ptDirection.y) > GetNormalEpsilon()) {
        return CQVCurveSegment::ParasAtX(x);
    }
    const double u = (x - m_ptVertex.x) / m_ptDirection.x;
    const double t = Sense() * (u - m_dUStart);
    double t0 = 0, t1 = 0;
    ParaRange(t0, t1);
    const double slack = GetDistanceEpsilon();
    if (t < t0 - slack || t > t1 + slack) {
        return {};
    }
    return {std::clamp(t, t0, t1)};
}

CQVCurveSegment* CQVCSCatenary2::SubSegment(double ta, double tb) const
{
    return new CQVCSCatenary2(GetName(), m_ptVertex, m_ptDirection, m_dParameter, AbscissaAt(ta), AbscissaAt(tb),
                              m_dScale);
}
