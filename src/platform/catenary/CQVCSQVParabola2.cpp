#include "platform/catenary/CQVCSQVParabola2.h"

#include <algorithm>
#include <cmath>

#include "platform/arcs/QVTolerance.h"

CQVCSQVParabola2::CQVCSQVParabola2(const CString& name, const std::vector<QVParabolaCoData>& terms,
                                   const CTransformMatrix& transform, double xStart, double xEnd)
    : CQVCurveSegment(name), m_terms(terms), m_transform(transform), m_dXStart(xStart), m_dXEnd(xEnd)
{
}

double CQVCSQVParabola2::Value(double x, int derivative) const
{
    double sum = 0;
    for (const QVParabolaCoData& term : m_terms) {
        if (!term.m_nFlag || term.m_nPower < derivative) {
            continue;
        }
        double factor = term.m_dCoefficient;
        for (int k = 0; k < derivative; ++k) {
            factor *= term.m_nPower - k;
        }
        sum += factor * std::pow(x - term.m_dShift, term.m_nPower - derivative);
    }
    return sum;
}

void CQVCSQVParabola2::ParaRange(double& t0, double& t1) const
{
    t0 = 0;
    t1 = std::fabs(m_dXEnd - m_dXStart);
}

CDblPoint CQVCSQVParabola2::ParaPoint(double t) const
{
    const double x = LocalX(t);
    return m_transform.Apply({x, Value(x)});
}

CDblPoint CQVCSQVParabola2::ParaDerivative(double t) const
{
    const double sense = m_dXEnd < m_dXStart ? -1 : 1;
    return m_transform.ApplyVector(CDblPoint(1, Value(LocalX(t), 1)) * sense);
}

CDblPoint CQVCSQVParabola2::ParaSecondDerivative(double t) const
{
    return m_transform.ApplyVector({0, Value(LocalX(t), 2)});
}

std::vector<double> CQVCSQVParabola2::ParasAtX(double x) const
{
    if (!m_transform.IsUnitaryLinear()) {
        return CQVCurveSegment::ParasAtX(x);
    }
    const double local = x - m_transform.Offset().x;
    const double t = m_dXEnd < m_dXStart ? m_dXStart - local : local - m_dXStart;
    const double length = std::fabs(m_dXEnd - m_dXStart);
    const double slack = GetDistanceEpsilon();
    if (t < -slack || t > length + slack) {
        return {};
    }
    return {std::clamp(t, 0.0, length)};
}

CQVCurveSegment* CQVCSQVParabola2::SubSegment(double ta, double tb) const
{
    return new CQVCSQVParabola2(GetName(), m_terms, m_transform, LocalX(ta), LocalX(tb));
}
