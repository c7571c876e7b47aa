/*
 * Projects the curve to plan and converts between plan points and distances along that projection.
 * A "3D" curve answers from its own plan curve and lifts the result back into space; other types
 * are measured on a polyline of draw points, whose plan lengths PlanSums adds up. TargetStation
 * turns a point and a distance into a station on that polyline, and WalkChords turns the station
 * back into a point with height. Both need the same points, and at least two of them, which their
 * callers check first.
 */
#include <algorithm>
#include <cmath>

#include <osg/Vec3d>

#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/CurveQueryTools.h"
#include "curveworks/curves/Curvix.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurve3.h"
#include "platform/arcs/CQVProjectCurve.h"
#include "platform/common/CompareTools.h"

// The plan view of the curve and distances measured in plan.

using namespace curve_query;

namespace {

// Draw-point steps of a plan curve and of the plan measures.
constexpr int kPlanCurveSteps = 40;
// Shared by the measuring queries, so that lengths and points are taken from equally fine chords.
constexpr int kPlanMeasureSteps = 100;
// A plane whose normal leans from Z by less than this sine is horizontal.
constexpr double kHorizontalSine = 0.001;
// A plan chord shorter than this has no direction to divide.
constexpr double kShortestChord = 1e-9;

double PlanDistance(const CDblPoint3& a, const CDblPoint3& b) { return (a.XY() - b.XY()).Length(); }

// Adds to whatever the target already holds; fewer than two points add nothing.
void AppendChords(const std::vector<CDblPoint3>& points, const CString& name, CQVCurve& target)
{
    for (size_t i = 1; i < points.size(); ++i) {
        target.AddCurveSegment(new CQVCSLine2(name, points[i - 1].XY(), points[i].XY()), CString(), 1);
    }
}

// The plan lengths of the polyline from its first point to each point.
std::vector<double> PlanSums(const std::vector<CDblPoint3>& points)
{
    std::vector<double> sums(points.size(), 0.0);
    for (size_t i = 1; i < points.size(); ++i) {
        sums[i] = sums[i - 1] + PlanDistance(points[i - 1], points[i]);
    }
    return sums;
}

// The plan station of the point reached by going the distance from the
// plan point: measured from the nearer of its two nearest draw points, the
// earlier one of them.
double TargetStation(const std::vector<CDblPoint3>& points, const std::vector<double>& sums, const CDblPoint& from,
                     double distance)
{
    const CDblPoint3 at(from);
    std::vector<size_t> order(points.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The stable sort keeps the earlier point first when two are equally near. Heights play no
    // part.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return PlanDistance(points[a], at) < PlanDistance(points[b], at);
    });
    // The gap is added forwards, so it must start from the earlier point. With draw points at 0,
    // 10 and 20 and a plan point at 18, the base is 10 and 10 + 8 gives 18; from the nearest
    // point, 20, it would give 22.
    const size_t base = std::min(order[0], order[1]);
    return sums[base] + PlanDistance(points[base], at) + distance;
}

// The point at the plan station on the polyline, a station before its start
// on the first chord's backward extension; the last point beyond its end.
// Chords without a plan length are passed over.
CDblPoint3 WalkChords(const std::vector<CDblPoint3>& points, double station)
{
    for (size_t j = 1; j < points.size(); ++j) {
        const double chord = PlanDistance(points[j - 1], points[j]);
        // A vertical chord has almost no plan length, and dividing by it below would blow up the
        // ratio.
        if (chord < kShortestChord) {
            continue;
        }
        // For station 17 on two chords of 10, the first leaves 7 and the second is cut at 0.7,
        // height included. A negative station passes this test on the first usable chord and gives
        // a negative ratio, which runs backwards.
        if (chord >= station) {
            return InterpolatePoint3(points[j - 1], points[j], station / chord);
        }
        station -= chord;
    }
    return points.back();
}

} // namespace

// Returns 1 when the target was filled and 0 when there is no plan curve or too few draw points.
int CVND_Curve::GetCurve_XOY(CQVCurve& target) const
{
    if (m_strCurveType == "3D") {
        const CQVProjectCurve* plan = m_curve3D.GetHCurve();
        if (!plan) {
            return 0;
        }
        target = *plan->operator->();
        return 1;
    }
    if (m_strCurveType == "points") {
        // These keys are already global, so their x and y are used without the placement.
        std::vector<CDblPoint3> keys;
        for (const CVND_KeyPoint& key : m_vecPoint) {
            keys.push_back(key.m_point);
        }
        AppendChords(keys, "line", target);
        return 1;
    }
    // The cross product's length is the sine of the lean, so a normal pointing straight down
    // counts as horizontal too. In such a plane arcs keep their shape in plan, and the curve is
    // rebuilt from its placed keys with their segment words.
    if (m_ptAxisZ.Cross(CDblPoint3(0, 0, 1)).Length() < kHorizontalSine) {
        std::vector<CVND_KeyPoint> placed = m_vecPoint;
        for (CVND_KeyPoint& key : placed) {
            const osg::Vec3d global = GetVecByPoint3(key.m_point) * m_matPlacement;
            key.m_point = GetPoint3ByVec(global);
        }
        Curvix::UpdateCurve2D(m_dUnitFactor, 0.1, placed, target);
        return 1;
    }
    // In a leaning plane an arc is no longer circular in plan, so chords between draw points stand
    // in for it.
    const std::vector<CDblPoint3> points = GetDrawPointsBySegmentCount(kPlanCurveSteps);
    if (points.size() < 2) {
        return 0;
    }
    AppendChords(points, "line", target);
    return 1;
}

// Goes from a plan point to a station less the start length. For a "3D" curve the point is first
// lifted onto the curve, as the station is asked for a spatial point.
bool CVND_Curve::GetLengthByXOYPoint(const CDblPoint& point, double& length)
{
    length = 0;
    if (m_strCurveType == "3D") {
        CDblPoint3 spatial;
        if (!m_curve3D.GetHCurve() || !m_curve3D.PointFromHPoint(point, spatial)) {
            return false;
        }
        double station = 0;
        m_curve3D.ParameterFromPoint(spatial, station, 0);
        length = station - m_dStartLength;
        return true;
    }
    const std::vector<CDblPoint3> points = GetDrawPointsBySegmentCount(kPlanMeasureSteps);
    if (points.size() < 2) {
        return false;
    }
    CQVCurve chords;
    AppendChords(points, CString(), chords);
    length = chords.LengthFromPointWithoutPointCheck(point);
    // Tested before the start length comes off, so a found length may still be negative: 4 with a
    // start length of 6 gives -2.
    if (length <= 0) {
        return false;
    }
    length -= m_dStartLength;
    return true;
}

CDblPoint3 CVND_Curve::SpatialPointByPlanDistance(const CDblPoint& point, double distance) const
{
    const CQVProjectCurve* plan = m_curve3D.GetHCurve();
    CDblPoint planPoint;
    CDblPoint3 spatial;
    // The order matters: the plan curve must exist before it is asked, and the plan point must be
    // found before it is lifted. A failure at any step returns a default point.
    if (!plan || !(*plan)->PointFromLengthWithoutPointCheck(point, distance, planPoint) ||
        !m_curve3D.PointFromHPoint(planPoint, spatial)) {
        return CDblPoint3();
    }
    return spatial;
}

// Does not go past the end: on the polyline a station beyond the last point gives that last point.
CDblPoint3 CVND_Curve::GetPointByXOYLength(const CDblPoint& point, double distance)
{
    if (m_strCurveType == "3D") {
        return SpatialPointByPlanDistance(point, distance);
    }
    const std::vector<CDblPoint3> points = GetDrawPointsBySegmentCount(kPlanMeasureSteps);
    if (points.size() < 2) {
        return CDblPoint3(point);
    }
    return WalkChords(points, TargetStation(points, PlanSums(points), point, distance));
}

CDblPoint3 CVND_Curve::GetPointByXOYLengthWithExtend(const CDblPoint& point, double distance)
{
    if (m_strCurveType == "3D") {
        const CQVProjectCurve* plan = m_curve3D.GetHCurve();
        if (!plan) {
            return CDblPoint3();
        }
        const double planLength = (*plan)->Length();
        const double target = (*plan)->LengthFromPoint(point) + distance;
        // Targets within the tolerance of either end count as on the curve and take the ordinary
        // path.
        const bool before = compare_tools::is_less(target, 0, compare_tools::m_precision);
        if (!before && !compare_tools::is_great(target, planLength, compare_tools::m_precision)) {
            return SpatialPointByPlanDistance(point, distance);
        }
        const double end = before ? 0 : planLength;
        CDblPoint3 base;
        CDblPoint3 tangent;
        m_curve3D.PointFromParameter(end, base);
        m_curve3D.TangentFromParameter(end, tangent);
        // The tangent runs forwards and the factor carries the sign. On a plan length of 50,
        // target 53 goes 3 on from the end, and target -2 goes 2 back from the start.
        return base + tangent * (target - end);
    }
    const std::vector<CDblPoint3> points = GetDrawPointsBySegmentCount(kPlanMeasureSteps);
    if (points.size() < 2) {
        return CDblPoint3(point);
    }
    const std::vector<double> sums = PlanSums(points);
    const double station = TargetStation(points, sums, point, distance);
    const double total = sums.back();
    // The station is negative here, so multiplying the forward direction by it moves back from the
    // first point.
    if (compare_tools::is_less(station, 0, compare_tools::m_precision)) {
        return points[0] + (points[1] - points[0]).Unit() * station;
    }
    // Must be caught before WalkChords, which would stop at the last point. With a total of 20,
    // station 23 goes 3 further along the last chord's direction.
    if (compare_tools::is_great(station, total, compare_tools::m_precision)) {
        const size_t last = points.size() - 1;
        return points[last] + (points[last] - points[last - 1]).Unit() * (station - total);
    }
    return WalkChords(points, station);
}
