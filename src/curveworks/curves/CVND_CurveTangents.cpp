#include <cmath>

#include <osg/Quat>
#include <osg/Vec3d>

#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/CurveQueryTools.h"
#include "curveworks/curves/Curvix.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurve3.h"
#include "platform/arcs/CQVProjectCurve.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/CLine2.h"

// Tangents and normals of the curve.

using namespace curve_query;

namespace {

// Two directions nearer to parallel than this (about 8.11 degrees) are one.
constexpr double kJointParallel = 0.99;
// The parameter tolerance of a "3D" tangent query.
constexpr double kSpatialTangentEpsilon = 0.001;

CDblPoint3 Direction(const CQVCSLine2& line) { return CDblPoint3(line.Direction()); }

} // namespace

CDblPoint3 CVND_Curve::Turned(const CDblPoint3& direction) const
{
    const osg::Vec3d turned = m_matPlacement.getRotate() * GetVecByPoint3(direction);
    return GetPoint3ByVec(turned).Unit();
}

int CVND_Curve::TangentLine(const CDblPoint3& point, CDblPoint3& tangent) const
{
    return TangentLineImplement(point, tangent);
}

int CVND_Curve::PlaneTangent(const CDblPoint3& point, CDblPoint3& tangent, bool alwaysAverage) const
{
    CQVCSLine2 first;
    CQVCSLine2 second;
    bool joint = false;
    if (!m_curve2D.TangentLineWithoutPointCheck(ToPlane(point), first, second, joint)) {
        return 0;
    }
    const CDblPoint3 before = Direction(first).Unit();
    if (!joint) {
        tangent = Turned(before);
        return 1;
    }
    const CDblPoint3 after = Direction(second).Unit();
    if (alwaysAverage || std::fabs(before.Dot(after)) < kJointParallel) {
        tangent = Turned((before + after).Unit());
        return 2;
    }
    tangent = Turned(before);
    return 1;
}

int CVND_Curve::PolylineTangent(const CDblPoint3& point, CDblPoint3& tangent) const
{
    const double tolerance = kLengthTolerance * m_dUnitFactor;
    const double station = GetLengthByPoint(point);
    for (size_t i = 1; i < m_vecPoint.size(); ++i) {
        const double keyStation = GetLengthByPoint(m_vecPoint[i].m_point);
        if (IsLessEps(keyStation, station, tolerance)) {
            continue;
        }
        const CDblPoint3 incoming = m_vecPoint[i].m_point - m_vecPoint[i - 1].m_point;
        if (IsGreaterEps(keyStation, station, tolerance)) {
            tangent = incoming.Unit();
            return 1;
        }
        if (!m_bPlanar || i + 1 == m_vecPoint.size()) {
            tangent = incoming;
            return 1;
        }
        const CDblPoint3 before = incoming.Unit();
        const CDblPoint3 after = (m_vecPoint[i + 1].m_point - m_vecPoint[i].m_point).Unit();
        if (std::fabs(before.Dot(after)) < kJointParallel) {
            tangent = Turned((before + after).Unit());
            return 2;
        }
        tangent = Turned(before);
        return 1;
    }
    return 0;
}

int CVND_Curve::SpatialTangent(const CDblPoint3& point, CDblPoint3& tangent, std::optional<double> epsilon) const
{
    double parameter = 0;
    m_curve3D.ParameterFromPoint(point, parameter, 0);
    CDblPoint3 vector;
    const int result = epsilon ? m_curve3D.TangentFromParameter(parameter, vector, *epsilon)
                               : m_curve3D.TangentFromParameter(parameter, vector);
    tangent = vector.Unit();
    return result;
}

int CVND_Curve::TangentLineImplement(const CDblPoint3& point, CDblPoint3& tangent) const
{
    if (m_strCurveType == "2D") {
        return PlaneTangent(point, tangent, false);
    }
    if (m_strCurveType == "3D") {
        // The tolerance goes with the call: the curve's own is never
        // written, so that many threads may ask one curve.
        return SpatialTangent(point, tangent, kSpatialTangentEpsilon);
    }
    if (m_strCurveType == "points") {
        return PolylineTangent(point, tangent);
    }
    return 0;
}

int CVND_Curve::PolylineTangentMerged(const CDblPoint3& point, CDblPoint3& tangent)
{
    const double tolerance = kLengthTolerance * m_dUnitFactor;
    const double station = GetLengthByPoint(point);
    const std::vector<CVND_KeyPoint> keys = m_vecPoint;
    for (size_t i = 1; i < keys.size(); ++i) {
        const double keyStation = GetLengthByPoint(keys[i].m_point);
        if (IsLessEps(keyStation, station, -1)) {
            continue;
        }
        const CDblPoint3 incoming = keys[i].m_point - keys[i - 1].m_point;
        if (IsGreaterEps(keyStation, station, tolerance)) {
            tangent = incoming;
            return 1;
        }
        if (!IsEqualEps(keyStation, station, tolerance)) {
            continue;
        }
        if (m_bPlanar && i + 1 < keys.size()) {
            tangent = (incoming.Unit() + (keys[i + 1].m_point - keys[i].m_point).Unit()).Unit();
            return 2;
        }
        tangent = incoming;
        return 1;
    }
    return 0;
}

int CVND_Curve::TangentLineMerge(const CDblPoint3& point, CDblPoint3& tangent)
{
    if (m_strCurveType == "2D") {
        return PlaneTangent(point, tangent, true);
    }
    if (m_strCurveType == "3D") {
        return SpatialTangent(point, tangent, std::nullopt);
    }
    if (m_strCurveType == "points") {
        return PolylineTangentMerged(point, tangent);
    }
    return 0;
}

int CVND_Curve::NorLine(double length, CDblPoint3& normal)
{
    const double station = length + m_dStartLength;
    const CQVCurve* plane = nullptr;
    if (m_strCurveType == "2D") {
        plane = &m_curve2D;
    } else if (m_strCurveType == "3D" && m_curve3D.GetHCurve()) {
        plane = m_curve3D.GetHCurve()->operator->();
    }
    if (!plane) {
        return 0;
    }
    CDblPoint at;
    plane->PointFromLength(station, at, 0);
    CQVCSLine2 line;
    if (!plane->NormalLine(at, line)) {
        return 0;
    }
    const CDblPoint3 direction = Direction(line);
    normal = m_strCurveType == "2D" ? Turned(direction) : direction.Unit();
    return 1;
}

int CVND_Curve::GetTangentLine_XOY(CLine2& line, double length, double) const
{
    const CDblPoint3 point = GetPointByLength(length);
    CDblPoint3 tangent;
    const int result = TangentLine(point, tangent);
    const CLine2 direction(CDblPoint(0, 0), tangent.XY());
    line.Set(point.XY(), direction.Angle(), 1.0);
    return result;
}
