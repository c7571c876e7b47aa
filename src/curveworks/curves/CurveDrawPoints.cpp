#include <algorithm>
#include <cmath>
#include <memory>

#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/Curvix.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurve3.h"
#include "platform/arcs/CQVProjectCurve.h"
#include "platform/catenary/CQVCSCatenary2.h"
#include "platform/catenary/CQVCSQVParabola2.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/CArc2.h"
#include "platform/numerics/CLine2.h"

// Draw points of plane curves and of design curves.

namespace {

// Steps of the samples with a fixed count: the design curve's default, the
// steps of a segment of a "3D" curve and of parabolas without a count.
constexpr int kDefaultSteps = 20;
constexpr double kFiveDegrees = 0.08726646259971647;
constexpr double kStepRounding = 1e-9;
// Stations of a "3D" curve nearer than this to the last one kept are one.
constexpr double kStationMerge = 0.01;

double Even(double a, double b, int k, int steps) { return a + k * (b - a) / steps; }

// How a segment is sampled: the step count, the first k, and the step count
// of a B-spline per control point.
struct Sampling {
    int steps;
    int first;
    int splineFactor;
};

void SampleArc(const CQVCSArc2& segment, int steps, int first, std::vector<CDblPoint>& points)
{
    CArc2 arc;
    segment.GetInfo(arc);
    for (int k = first; k <= steps; ++k) {
        points.push_back(arc.PointAtAngle(arc.m_dStartAngle + k * arc.m_dSweep / steps));
    }
}

// (x, first ordinate) at evenly spaced abscissae; an abscissa without an
// ordinate gives nothing.
void SampleByAbscissa(const CQVCurveSegment& segment, int steps, int first, std::vector<CDblPoint>& points)
{
    const double x0 = segment.StartPoint().x;
    const double x1 = segment.EndPoint().x;
    std::vector<double> ordinates;
    for (int k = first; k <= steps; ++k) {
        const double x = Even(x0, x1, k, steps);
        ordinates.clear();
        if (segment.Evaluate(x, ordinates) > 0 && !ordinates.empty()) {
            points.emplace_back(x, ordinates.front());
        }
    }
}

void SampleByParameter(const CQVCurveSegment& segment, int steps, int first, std::vector<CDblPoint>& points)
{
    double t0 = 0;
    double t1 = 0;
    segment.ParaRange(t0, t1);
    for (int k = first; k <= steps; ++k) {
        points.push_back(segment.ParaPoint(Even(t0, t1, k, steps)));
    }
}

int SplineSteps(const CQVCSBSpline2& spline, int factor)
{
    CDblPointArray controls;
    spline.GetInfo(controls);
    return std::max(1, factor * controls.GetSize());
}

// The samples of one segment by the rules with a step count.
void SampleSegment(const CQVCurveSegment& segment, const Sampling& sampling, std::vector<CDblPoint>& points)
{
    if (const auto* line = dynamic_cast<const CQVCSLine2*>(&segment)) {
        CLine2 info;
        line->GetInfo(info);
        if (sampling.first == 0) {
            points.push_back(info.m_pt1);
        }
        points.push_back(info.m_pt2);
    } else if (const auto* arc = dynamic_cast<const CQVCSArc2*>(&segment)) {
        SampleArc(*arc, sampling.steps, sampling.first, points);
    } else if (dynamic_cast<const CQVCSQVParabola2*>(&segment)) {
        SampleByAbscissa(segment, sampling.steps, sampling.first, points);
    } else if (const auto* spline = dynamic_cast<const CQVCSBSpline2*>(&segment)) {
        SampleByParameter(segment, SplineSteps(*spline, sampling.splineFactor), sampling.first, points);
    } else {
        SampleByParameter(segment, sampling.steps, sampling.first, points);
    }
}

// The stations on the elevation's station axis that one elevation segment
// contributes.
void ElevationStations(const CQVCurveSegment& segment, int first, std::vector<double>& stations)
{
    if (const auto* line = dynamic_cast<const CQVCSLine2*>(&segment)) {
        CLine2 info;
        line->GetInfo(info);
        if (first == 0) {
            stations.push_back(info.m_pt1.x);
        }
        stations.push_back(info.m_pt2.x);
        return;
    }
    if (const auto* arc = dynamic_cast<const CQVCSArc2*>(&segment)) {
        std::vector<CDblPoint> points;
        SampleArc(*arc, kDefaultSteps, first, points);
        for (const CDblPoint& point : points) {
            stations.push_back(point.x);
        }
        return;
    }
    double a = 0;
    double b = 0;
    int steps = kDefaultSteps;
    if (dynamic_cast<const CQVCSQVParabola2*>(&segment)) {
        a = segment.StartPoint().x;
        b = segment.EndPoint().x;
    } else {
        segment.ParaRange(a, b);
        if (const auto* spline = dynamic_cast<const CQVCSBSpline2*>(&segment)) {
            steps = SplineSteps(*spline, 4);
        }
    }
    for (int k = first; k <= steps; ++k) {
        stations.push_back(Even(a, b, k, steps));
    }
}

template <typename Visit>
void ForEachSegment(const CQVCurve& curve, Visit visit)
{
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        const std::unique_ptr<CQVCurveSegment> segment(curve.GetSegment_copy(i));
        if (segment) {
            visit(*segment, i == 0 ? 0 : 1);
        }
    }
}

} // namespace

namespace Curvix {

std::vector<osg::Vec3d> GetDrawPointsByCurvce(const CQVCurve& curve, int steps)
{
    const Sampling sampling{std::max(1, steps), 0, 6};
    std::vector<CDblPoint> points;
    ForEachSegment(curve, [&](const CQVCurveSegment& segment, int first) {
        SampleSegment(segment, {sampling.steps, first, sampling.splineFactor}, points);
    });
    std::vector<osg::Vec3d> result;
    result.reserve(points.size());
    for (const CDblPoint& point : points) {
        result.emplace_back(point.x, point.y, 0);
    }
    return result;
}

std::vector<CDblPoint3> GetDrawPointsByCurvce(const CQVCurve& curve)
{
    std::vector<CDblPoint> points;
    ForEachSegment(curve, [&](const CQVCurveSegment& segment, int) {
        if (const auto* line = dynamic_cast<const CQVCSLine2*>(&segment)) {
            CLine2 info;
            line->GetInfo(info);
            points.push_back(info.m_pt1);
            points.push_back(info.m_pt2);
        } else if (const auto* arc = dynamic_cast<const CQVCSArc2*>(&segment)) {
            // Whole 5-degree steps, a sweep short of a whole count by rounding
            // alone included; an arc under 5 degrees is one step.
            const double wholeSteps = std::floor(std::fabs(arc->GetSweep()) / kFiveDegrees + kStepRounding);
            const int steps = std::max(1, static_cast<int>(wholeSteps));
            SampleArc(*arc, steps, 0, points);
        } else if (dynamic_cast<const CQVCSQVParabola2*>(&segment) || dynamic_cast<const CQVCSCatenary2*>(&segment)) {
            SampleByAbscissa(segment, kDefaultSteps, 0, points);
        }
    });
    std::vector<CDblPoint3> result;
    result.reserve(points.size());
    for (const CDblPoint& point : points) {
        result.emplace_back(point);
    }
    return result;
}

} // namespace Curvix

std::vector<CDblPoint3> CVND_Curve::GetDrawPoints() const { return GetDrawPointsImplements(); }

std::vector<CDblPoint3> CVND_Curve::GetDrawPointsImplements() const
{
    return GetDrawPointsBySegmentCount(kDefaultSteps);
}

std::vector<CDblPoint3> CVND_Curve::GetDrawPointsBySegmentCount(int steps) const
{
    std::vector<CDblPoint3> points;
    if (m_strCurveType == "2D") {
        for (const osg::Vec3d& local : Curvix::GetDrawPointsByCurvce(m_curve2D, steps)) {
            const osg::Vec3d global = local * m_matPlacement;
            points.emplace_back(global.x(), global.y(), global.z());
        }
    } else if (m_strCurveType == "points") {
        for (const CVND_KeyPoint& key : m_vecPoint) {
            points.push_back(key.m_point);
        }
    } else if (m_strCurveType == "3D") {
        points = SpatialDrawPoints();
    }
    return points;
}

std::vector<CDblPoint3> CVND_Curve::SpatialDrawPoints() const
{
    const CQVProjectCurve* planProjection = m_curve3D.GetHCurve();
    const CQVProjectCurve* elevationProjection = m_curve3D.GetVCurve();
    if (!planProjection || !elevationProjection) {
        return {};
    }
    const CQVCurve& plan = *planProjection->operator->();
    const CQVCurve& elevation = *elevationProjection->operator->();
    std::vector<double> stations;
    ForEachSegment(plan, [&](const CQVCurveSegment& segment, int first) {
        std::vector<CDblPoint> samples;
        SampleSegment(segment, {kDefaultSteps, first, 4}, samples);
        for (const CDblPoint& sample : samples) {
            stations.push_back(plan.LengthFromPoint(sample));
        }
    });
    ForEachSegment(elevation, [&](const CQVCurveSegment& segment, int first) {
        ElevationStations(segment, first, stations);
    });
    std::sort(stations.begin(), stations.end());
    const double planLength = plan.Length();
    std::vector<CDblPoint3> points;
    bool any = false;
    double kept = 0;
    for (const double station : stations) {
        if (any && IsEqualEps(station, kept, kStationMerge)) {
            continue;
        }
        any = true;
        kept = station;
        CDblPoint3 point;
        if (compare_tools::is_less_equal(station, planLength, 1e-6)) {
            m_curve3D.PointFromParameter(station, point);
            points.push_back(point);
        }
    }
    return points;
}
