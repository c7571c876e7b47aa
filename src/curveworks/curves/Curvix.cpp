#include "curveworks/curves/Curvix.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "curveworks/curves/MakeSegment.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurve3.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/common/CompareTools.h"
#include "platform/convolution/GENERAL.h"

namespace Curvix {

void UpdateCurve2D(double unitFactor, double, const std::vector<CVND_KeyPoint>& points, CQVCurve& curve)
{
    if (points.size() < 2) {
        return;
    }
    curve.Clear();
    std::vector<CVND_KeyPoint> run{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        run.push_back(points[i]);
        if (points[i].m_strSegType != "随后") {
            MakeSegment(unitFactor, run, points[i].m_strSegType, curve);
            run.assign(1, points[i]);
        }
    }
    if (run.size() > 1) {
        MakeSegment(unitFactor, run, "直线", curve);
    }
}

void UpdateCurve3D(double unitFactor, double tolerance, const std::vector<CVND_KeyPoint>& planPoints,
                   std::vector<CVND_KeyPoint>& elevationPoints, CQVCurve3& curve)
{
    curve.Clear();
    if (planPoints.size() < 2) {
        return;
    }
    CQVCurve plan;
    UpdateCurve2D(unitFactor, tolerance, planPoints, plan);
    if (elevationPoints.empty()) {
        elevationPoints.emplace_back(0, 0, 0);
        elevationPoints.emplace_back(plan.Length(), 0, 0);
    }
    CQVCurve elevation;
    UpdateCurve2D(unitFactor, tolerance, elevationPoints, elevation);
    for (int i = 0; i < plan.GetSegmentCount(); ++i) {
        if (CQVCurveSegment* segment = plan.GetSegment_copy(i)) {
            curve.AddHBaseCurveSegment(segment, CString(), 1);
        }
    }
    for (int i = 0; i < elevation.GetSegmentCount(); ++i) {
        if (CQVCurveSegment* segment = elevation.GetSegment_copy(i)) {
            curve.AddVBaseCurveSegment(segment, CString(), 1);
        }
    }
    curve.SetParameterInfo(QVPROJECTCURVEPARAMETERINFO());
}

CQVCSArc2* GetArc(const CDblPoint& first, const CDblPoint& second, double radius, bool minorArc)
{
    using compare_tools::is_great;
    using compare_tools::is_less;
    constexpr double pi = std::numbers::pi;
    const CDblPoint chord = second - first;
    const double length = chord.Length();
    if (compare_tools::is_equal(length, 0) || is_less(std::fabs(radius), length / 2)) {
        return nullptr;
    }
    // A radius that passed the tolerant test but lies just under half the
    // chord is the half circle; the root must not go negative.
    const double magnitude = std::max(std::fabs(radius), length / 2);
    const CDblPoint middle = (first + second) * 0.5;
    const double offset = std::sqrt(std::max(0.0, magnitude * magnitude - length * length / 4));
    const CDblPoint leftNormal(-chord.y, chord.x);
    const CDblPoint rightNormal(chord.y, -chord.x);
    const bool counterClockwise = radius > 0;
    const bool centreLeft = minorArc == counterClockwise;
    const CDblPoint centre = GENERAL::GetDistancePoint(middle, centreLeft ? leftNormal : rightNormal, offset);

    const double startAngle = GENERAL::GetVector2dAngle(first - centre);
    const double endAngle = GENERAL::GetVector2dAngle(second - centre);
    double turn = endAngle - startAngle;
    if (is_great(endAngle, startAngle) && is_great(turn, pi)) {
        turn -= 2 * pi;
    } else if (is_less(turn, -pi)) {
        turn += 2 * pi;
    }
    const double minor = std::fabs(turn);
    double sweep = minorArc ? minor : 2 * pi - minor;
    if (!counterClockwise) {
        sweep = -sweep;
    }
    return new CQVCSArc2(CString(), centre, magnitude, startAngle, sweep);
}

} // namespace Curvix
