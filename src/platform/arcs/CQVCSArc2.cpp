#include "platform/arcs/CQVCSArc2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CQVCSArc2::CQVCSArc2(const CString& name, const CDblPoint& center, double radius, double startAngle, double sweep)
    : CQVCurveSegment(name), m_ptCenter(center), m_dRadius(std::fabs(radius)), m_dStartAngle(startAngle),
      m_dSweep(sweep)
{
}

double CQVCSArc2::AngleAt(double t) const
{
    if (m_dRadius <= 0) {
        return m_dStartAngle;
    }
    return m_dStartAngle + (m_dSweep < 0 ? -t : t) / m_dRadius;
}

void CQVCSArc2::ParaRange(double& t0, double& t1) const
{
    t0 = 0;
    t1 = Length();
}

CDblPoint CQVCSArc2::ParaPoint(double t) const
{
    const double angle = AngleAt(t);
    return m_ptCenter + CDblPoint(std::cos(angle), std::sin(angle)) * m_dRadius;
}

CDblPoint CQVCSArc2::ParaDerivative(double t) const
{
    if (m_dRadius <= 0) {
        return {};
    }
    const double angle = AngleAt(t);
    const double sense = m_dSweep < 0 ? -1 : 1;
    return CDblPoint(-std::sin(angle), std::cos(angle)) * sense;
}

CDblPoint CQVCSArc2::ParaSecondDerivative(double t) const
{
    if (m_dRadius <= 0) {
        return {};
    }
    const double angle = AngleAt(t);
    return CDblPoint(std::cos(angle), std::sin(angle)) * (-1 / m_dRadius);
}

double CQVCSArc2::Length() const { return m_dRadius * std::fabs(m_dSweep); }

double CQVCSArc2::LengthAtPara(double t) const { return std::clamp(t, 0.0, Length()); }

double CQVCSArc2::ParaAtLength(double s) const { return std::clamp(s, 0.0, Length()); }

double CQVCSArc2::NearestPara(const CDblPoint& point) const
{
    const double length = Length();
    const CDblPoint offset = point - m_ptCenter;
    if (length <= 0 || offset.Length() == 0) {
        return 0;
    }
    // Turn of the point from the start, counted in the running sense.
    const double sense = m_dSweep < 0 ? -1 : 1;
    double turn = sense * (std::atan2(offset.y, offset.x) - m_dStartAngle);
    turn = std::fmod(turn, 2 * std::numbers::pi);
    if (turn < 0) {
        turn += 2 * std::numbers::pi;
    }
    if (turn <= std::fabs(m_dSweep)) {
        return turn * m_dRadius;
    }
    return ParaPoint(0).DistanceTo(point) <= ParaPoint(length).DistanceTo(point) ? 0 : length;
}

CQVCurveSegment* CQVCSArc2::SubSegment(double ta, double tb) const
{
    const double sense = m_dSweep < 0 ? -1 : 1;
    const double sweep = m_dRadius > 0 ? sense * (tb - ta) / m_dRadius : 0;
    return new CQVCSArc2(GetName(), m_ptCenter, m_dRadius, AngleAt(ta), sweep);
}

int CQVCSArc2::PieceCount() const
{
    return 1 + static_cast<int>(std::ceil(std::fabs(m_dSweep) / (std::numbers::pi / 4)));
}
