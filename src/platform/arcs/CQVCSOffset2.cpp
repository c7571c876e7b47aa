#include "platform/arcs/CQVCSOffset2.h"

#include <algorithm>
#include <cmath>

namespace {

// The step of the central difference for the second derivative, as a part
// of the parameter range.
constexpr double CQVCSOffset2DifferenceStep = 1e-5;

}  // namespace

CQVCSOffset2::CQVCSOffset2(const CQVCurveSegment& base, double distance)
    : CQVCurveSegment(base.GetName()), m_base(base.Clone()), m_dDistance(distance) {}

CQVCSOffset2::CQVCSOffset2(const CQVCSOffset2& other)
    : CQVCurveSegment(other.GetName()), m_base(other.m_base->Clone()), m_dDistance(other.m_dDistance) {}

CQVCSOffset2& CQVCSOffset2::operator=(const CQVCSOffset2& other) {
    if (this != &other) {
        SetName(other.GetName());
        m_base.reset(other.m_base->Clone());
        m_dDistance = other.m_dDistance;
    }
    return *this;
}

CDblPoint CQVCSOffset2::ParaPoint(double t) const {
    return m_base->ParaPoint(t) + m_base->TangentAtPara(t).LeftNormal() * m_dDistance;
}

// With v = B', T = v / |v|: T' = (B'' - T (T . B'')) / |v|, and the normal
// turns with the tangent.
CDblPoint CQVCSOffset2::ParaDerivative(double t) const {
    const CDblPoint velocity = m_base->ParaDerivative(t);
    const double speed = velocity.Length();
    if (speed <= 0) return velocity;
    const CDblPoint unit = velocity / speed;
    const CDblPoint acceleration = m_base->ParaSecondDerivative(t);
    const CDblPoint turn = (acceleration - unit * unit.Dot(acceleration)) / speed;
    return velocity + turn.LeftNormal() * m_dDistance;
}

CDblPoint CQVCSOffset2::ParaSecondDerivative(double t) const {
    double t0 = 0, t1 = 0;
    ParaRange(t0, t1);
    const double step = std::max((t1 - t0) * CQVCSOffset2DifferenceStep, 1e-12);
    const double before = std::max(t0, t - step);
    const double after = std::min(t1, t + step);
    if (after <= before) return {};
    return (ParaDerivative(after) - ParaDerivative(before)) / (after - before);
}

CQVCurveSegment* CQVCSOffset2::SubSegment(double ta, double tb) const {
    std::unique_ptr<CQVCurveSegment> part(m_base->SubSegment(ta, tb));
    if (!part) return nullptr;
    return new CQVCSOffset2(*part, m_dDistance);
}
