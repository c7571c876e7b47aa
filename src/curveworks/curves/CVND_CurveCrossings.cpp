#include <algorithm>
#include <cmath>

#include <osg/Vec3d>

#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/Curvix.h"
#include "platform/arcs/CQVCurve.h"

// Crossings of two curves.

namespace {

// Chords whose triple product reaches this are not in one plane.
constexpr double kOutOfPlane = 1e-6;
// Chords whose unit directions are this near to parallel never cross.
constexpr double kParallel = 1e-6;
// Slack of a chord parameter at the chord's ends.
constexpr double kEndSlack = 1e-9;

bool WithinChord(double parameter) { return parameter >= -kEndSlack && parameter <= 1 + kEndSlack; }

// The crossing of chords AB and CD that lie in one plane, found where they
// cross most squarely: in plan, or for chords in an upright plane in the
// coordinate plane their plane leans least to. The point must lie inside
// both chords, ends included; it is interpolated along CD.
bool ChordCrossing(const CDblPoint3& a, const CDblPoint3& b, const CDblPoint3& c, const CDblPoint3& d,
                   CDblPoint3& crossing)
{
    const CDblPoint3 first = b - a;
    const CDblPoint3 second = d - c;
    const CDblPoint3 u = first.Unit();
    if (u.SquaredLength() == 0 || second.SquaredLength() == 0) {
        return false;
    }
    if (std::fabs(u.Dot((c - a).Unit().Cross((d - a).Unit()))) >= kOutOfPlane) {
        return false;
    }
    if (std::fabs(std::fabs(u.Dot(second.Unit())) - 1) < kParallel) {
        return false;
    }
    // Drop the coordinate along which the chords' plane normal is largest.
    const CDblPoint3 normal = first.Cross(second);
    const double nx = std::fabs(normal.x);
    const double ny = std::fabs(normal.y);
    const double nz = std::fabs(normal.z);
    const auto project = [&](const CDblPoint3& p) {
        if (nz >= nx && nz >= ny) {
            return CDblPoint(p.x, p.y);
        }
        return ny >= nx ? CDblPoint(p.x, p.z) : CDblPoint(p.y, p.z);
    };
    const CDblPoint r = project(first);
    const CDblPoint s = project(second);
    const double denominator = r.Cross(s);
    if (denominator == 0) {
        return false;
    }
    const CDblPoint offset = project(c - a);
    const double along = offset.Cross(s) / denominator;
    const double across = offset.Cross(r) / denominator;
    if (!WithinChord(along) || !WithinChord(across)) {
        return false;
    }
    crossing = c + second * std::clamp(across, 0.0, 1.0);
    return true;
}

} // namespace

void CVND_Curve::IntersectWithTerminalCheck(const CVND_Curve& other, std::vector<CDblPoint3>& points)
{
    points.clear();
    if (m_strCurveType == "2D" && other.m_strCurveType == "2D") {
        std::vector<CDblPoint> crossings;
        m_curve2D.Intersect(other.m_curve2D, crossings, nullptr, nullptr);
        for (const CDblPoint& crossing : crossings) {
            points.push_back(Placed(crossing));
        }
        return;
    }
    if (m_strCurveType != "points" || other.m_strCurveType != "points") {
        return;
    }
    for (size_t i = 1; i < m_vecPoint.size(); ++i) {
        for (size_t j = 1; j < other.m_vecPoint.size(); ++j) {
            CDblPoint3 crossing;
            if (ChordCrossing(m_vecPoint[i - 1].m_point, m_vecPoint[i].m_point, other.m_vecPoint[j - 1].m_point,
                              other.m_vecPoint[j].m_point, crossing)) {
                points.push_back(crossing);
            }
        }
    }
}

int IntersectImplementXOY(CVND_Curve& first, CVND_Curve& second, std::vector<osg::Vec3d>& points, int)
{
    CQVCurve secondPlan;
    CQVCurve firstPlan;
    second.GetCurve_XOY(secondPlan);
    first.GetCurve_XOY(firstPlan);
    std::vector<CDblPoint> crossings;
    std::vector<double> stations;
    if (firstPlan.Intersect(secondPlan, crossings, &stations, nullptr) == 0 || crossings.empty()) {
        return 0;
    }
    for (const CDblPoint& crossing : crossings) {
        points.emplace_back(crossing.x, crossing.y, 0);
    }
    return 1;
}
