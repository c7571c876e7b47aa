#include "platform/numerics/CLine2.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/afx/CArchive.h"
#include "platform/numerics/NumericsTolerance.h"

namespace {

// Whether the parameter t of a segment of the given length lies on it,
// within EqualDistance of its ends.
bool OnSegment(double t, double length)
{
    const double slack = length > 0 ? EqualDistance / length : 0;
    return t >= -slack && t <= 1 + slack;
}

} // namespace

double CLine2::Distance(const CDblPoint& point) const
{
    const CDblPoint direction = Direction();
    const double squared = direction.Dot(direction);
    if (squared <= 0) {
        return point.DistanceTo(m_pt1);
    }
    const double t = std::clamp((point - m_pt1).Dot(direction) / squared, 0.0, 1.0);
    return point.DistanceTo(Point(t));
}

bool CLine2::IsPointOnSegment(const CDblPoint& point, double tolerance) const
{
    return Distance(point) <= tolerance;
}

int CLine2::WhichSide(const CDblPoint& point, double tolerance) const
{
    const CDblPoint direction = Direction();
    const double length = direction.Length();
    if (length <= 0) {
        return 0;
    }
    const double offset = direction.Cross(point - m_pt1) / length;
    if (offset > tolerance) {
        return 1;
    }
    return offset < -tolerance ? -1 : 0;
}

double CLine2::Angle() const
{
    const CDblPoint direction = Direction();
    if (direction.x == 0 && direction.y == 0) {
        return 0;
    }
    const double angle = std::atan2(direction.y, direction.x);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

double CLine2::Angle(const CLine2& other) const
{
    const CDblPoint direction = Direction();
    const CDblPoint otherDirection = other.Direction();
    if (direction.Length() <= 0 || otherDirection.Length() <= 0) {
        return 0;
    }
    // atan2 of the cross and dot products stays accurate near 0 and pi,
    // where the arc cosine of the dot product loses its digits.
    return std::fabs(std::atan2(direction.Cross(otherDirection), direction.Dot(otherDirection)));
}

CLine2 CLine2::Rotate(double angle) const
{
    const CDblPoint direction = Direction();
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const CDblPoint turned(direction.x * cosine - direction.y * sine, direction.x * sine + direction.y * cosine);
    return CLine2(m_pt1, m_pt1 + turned);
}

void CLine2::Set(const CDblPoint& start, double angle, double length)
{
    m_pt1 = start;
    m_pt2 = start + CDblPoint(std::cos(angle), std::sin(angle)) * length;
}

void CLine2::LengthenStart(double length)
{
    if (!IsNull()) {
        m_pt1 -= Direction().Unit() * length;
    }
}

void CLine2::LengthenEnd(double length)
{
    if (!IsNull()) {
        m_pt2 += Direction().Unit() * length;
    }
}

int CLine2::Intersection(const CLine2& other, CDblPoint& point, int mode) const
{
    if (mode != 0 && mode != 2 && mode != 3) {
        return 0;
    }
    const CDblPoint direction = Direction();
    const CDblPoint otherDirection = other.Direction();
    const double length = direction.Length();
    const double otherLength = otherDirection.Length();
    if (length <= EqualDistance || otherLength <= EqualDistance) {
        return 0;
    }
    const double denominator = direction.Cross(otherDirection);
    // Parallel when the sine of the angle between them vanishes.
    if (std::fabs(denominator) <= 1e-12 * length * otherLength) {
        return 0;
    }
    const CDblPoint start = other.m_pt1 - m_pt1;
    const double t = start.Cross(otherDirection) / denominator;
    const double u = start.Cross(direction) / denominator;
    if (mode != 3 && (!OnSegment(t, length) || (mode == 0 && !OnSegment(u, otherLength)))) {
        return 0;
    }
    point = Point(t);
    return 1;
}

CLine2 CLine2::OffsetLeft(double distance) const
{
    const CDblPoint shift = Direction().Unit().LeftNormal() * distance;
    return CLine2(m_pt1 + shift, m_pt2 + shift);
}

void CLine2::Lengthen(double length)
{
    LengthenStart(length);
    LengthenEnd(length);
}

bool CLine2::ExTrimStart(const CLine2& other)
{
    CDblPoint crossing;
    if (!Intersection(other, crossing, 3)) {
        return false;
    }
    m_pt1 = crossing;
    return true;
}

bool CLine2::ExTrimEnd(const CLine2& other)
{
    CDblPoint crossing;
    if (!Intersection(other, crossing, 3)) {
        return false;
    }
    m_pt2 = crossing;
    return true;
}

CDblPoint CLine2::MirrorPoint(const CDblPoint& point) const
{
    if (IsNull()) {
        return point;
    }
    const CDblPoint along = Direction().Unit();
    const CDblPoint foot = m_pt1 + along * (point - m_pt1).Dot(along);
    return foot * 2 - point;
}

void CLine2::SelfMove(double dx, double dy)
{
    const CDblPoint shift(dx, dy);
    m_pt1 += shift;
    m_pt2 += shift;
}

void CLine2::Normalize()
{
    const CDblPoint direction = Direction();
    const bool vertical = std::fabs(direction.x) < CDblPoint::m_dTolerance;
    if ((vertical && direction.y < 0) || (!vertical && direction.x < 0)) {
        std::swap(m_pt1, m_pt2);
    }
}

CArchive& operator<<(CArchive& ar, const CLine2& line)
{
    return ar << line.m_pt1 << line.m_pt2;
}

CArchive& operator>>(CArchive& ar, CLine2& line)
{
    return ar >> line.m_pt1 >> line.m_pt2;
}
