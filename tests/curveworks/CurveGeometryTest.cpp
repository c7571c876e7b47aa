#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "CurveTestSupport.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/catenary/CQVCSCatenary2.h"
#include "platform/catenary/CQVCSQVParabola2.h"
#include "platform/convolution/CQVCSConvolution.h"

namespace {

constexpr double pi = std::numbers::pi;

CQVCurve CurveOf(CQVCurveSegment* segment)
{
    CQVCurve curve;
    curve.AddCurveSegment(segment, "", 1);
    return curve;
}

CONVOLUTIONINFO Transition(double startRadius, double endRadius, double length, int direction = 0)
{
    CONVOLUTIONINFO info;
    info.m_nDirection = direction;
    info.m_dStartRadius = startRadius;
    info.m_dEndRadius = endRadius;
    info.m_dLength = length;
    return info;
}

CQVCSQVParabola2* Parabola(double a, double b, double c, double x0, double x1)
{
    return new CQVCSQVParabola2("抛物线", {{c, 0, 0, 1}, {a, -b, 2, 1}}, CTransformMatrix(), x0, x1);
}

CQVCSBSpline2* Spline()
{
    CDblPointArray points;
    for (const CDblPoint& point : {CDblPoint(0, 0), CDblPoint(3, 2), CDblPoint(7, 1), CDblPoint(10, 4)}) {
        points.Add(point);
    }
    return new CQVCSBSpline2("B样条", points, {}, {});
}

// Length of the polyline through n + 1 points of the segment, equally
// spaced in its parameter.
double ChordLength(const CQVCurveSegment& segment, int n)
{
    double t0 = 0, t1 = 0;
    segment.ParaRange(t0, t1);
    double total = 0;
    CDblPoint previous = segment.ParaPoint(t0);
    for (int i = 1; i <= n; ++i) {
        const CDblPoint point = segment.ParaPoint(t0 + (t1 - t0) * i / n);
        total += point.DistanceTo(previous);
        previous = point;
    }
    return total;
}

} // namespace

TEST(CurveGeometry, ClothoidAgreesWithItsSeries)
{
    // From a straight to the radius R over L, a clothoid with A^2 = R L.
    const double R = 300, L = 60, A2 = R * L;
    const CQVCSConvolution clothoid("", Transition(0, R, L));
    for (double s : {10.0, 35.0, 60.0}) {
        const double x = s - std::pow(s, 5) / (40 * A2 * A2) + std::pow(s, 9) / (3456 * std::pow(A2, 4)) -
                         std::pow(s, 13) / (599040 * std::pow(A2, 6));
        const double y = std::pow(s, 3) / (6 * A2) - std::pow(s, 7) / (336 * std::pow(A2, 3)) +
                         std::pow(s, 11) / (42240 * std::pow(A2, 5)) - std::pow(s, 15) / (9676800 * std::pow(A2, 7));
        const CDblPoint point = clothoid.ParaPoint(s);
        EXPECT_NEAR(point.x, x, 1e-12 * L) << s;
        EXPECT_NEAR(point.y, y, 1e-12 * L) << s;
    }
    EXPECT_DOUBLE_EQ(clothoid.Length(), L);
    EXPECT_NEAR(1 / clothoid.CurvatureAt(L), R, 1e-9);
    EXPECT_NEAR(clothoid.HeadingAt(L), L / (2 * R), 1e-15);
}

TEST(CurveGeometry, ClothoidBetweenTwoRadii)
{
    // Clockwise from 500 to 200: the heading turns by L (1/500 + 1/200) / 2.
    const CQVCSConvolution clothoid("", Transition(500, 200, 80, 1));
    EXPECT_NEAR(-1 / clothoid.CurvatureAt(80), 200, 1e-9);
    EXPECT_NEAR(clothoid.HeadingAt(80), -40 * (1.0 / 500 + 1.0 / 200), 1e-15);
    const std::unique_ptr<CQVCurveSegment> part(clothoid.SubSegment(20, 50));
    const auto* piece = dynamic_cast<const CQVCSConvolution*>(part.get());
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->Length(), 30, 1e-12);
    for (double s : {0.0, 12.0, 30.0}) {
        EXPECT_LT(piece->ParaPoint(s).DistanceTo(clothoid.ParaPoint(20 + s)), 1e-12);
    }
}

TEST(CurveGeometry, CatenaryLengthIsTheClosedForm)
{
    const double a = 12;
    const CQVCSCatenary2 hanging("", {5, 1}, {1, 0}, a, -7, 15);
    EXPECT_NEAR(hanging.Length(), a * (std::sinh(15 / a) - std::sinh(-7 / a)), 1e-12);
    EXPECT_NEAR(hanging.LengthAtPara(7), a * std::sinh(7 / a), 1e-12);
    EXPECT_NEAR(hanging.ParaAtLength(a * std::sinh(7 / a)), 7, 1e-12);
    const CQVCSCatenary2 reversed("", {5, 1}, {1, 0}, -a, 15, -7);
    EXPECT_NEAR(reversed.Length(), hanging.Length(), 1e-12);
    // A compressed catenary has no closed form: against a fine chord sum.
    const std::unique_ptr<CQVCSCatenary2> compressed(hanging.CompressY(0.6));
    ASSERT_NE(compressed, nullptr);
    EXPECT_NEAR(compressed->Length() / ChordLength(*compressed, 100000), 1, 1e-10);
    EXPECT_NEAR(compressed->ParaPoint(7).y, 0.6 * hanging.ParaPoint(7).y, 1e-12);
    const CQVCSCatenary2 tilted("", {0, 0}, {1, 1}, a, 0, 10);
    EXPECT_EQ(tilted.CompressY(2), nullptr);
}

TEST(CurveGeometry, NearestPointAndStationOnEverySegmentKind)
{
    struct Case {
        const char* kind;
        std::function<CQVCurveSegment*()> make;
        double offset;   // below the smallest radius of curvature
    };
    const std::vector<Case> cases{
        {"line", [] { return new CQVCSLine2("", {1, 2}, {11, -3}); }, 2},
        {"arc", [] { return new CQVCSArc2("", {3, 4}, 5, 0.3, -4.0); }, 1},
        {"B-spline", [] { return Spline(); }, 0.05},
        {"parabola", [] { return Parabola(-0.2, -5, 5, 0, 10); }, 0.5},
        {"parabola backwards", [] { return Parabola(0.05, 2, 1, 12, -3); }, 0.5},
        {"catenary", [] { return new CQVCSCatenary2("", {5, 1}, {1, 0}, 12, -7, 15); }, 1},
        {"arched catenary", [] { return CQVCSCatenary2("", {10, 8}, {1, 0}, -7, -10, 10).CompressY(0.5); }, 1},
        {"transition", [] { return new CQVCSConvolution("", Transition(0, 30, 40)); }, 1},
        {"reverse transition", [] { return new CQVCSConvolution("", Transition(-40, 25, 50, 1)); }, 1},
    };
    for (const Case& row : cases) {
        const CQVCurve curve = CurveOf(row.make());
        const double length = curve.Length();
        for (int i = 0; i <= 8; ++i) {
            const double station = length * (0.05 + 0.9 * i / 8);
            CDblPoint onCurve;
            ASSERT_EQ(curve.PointFromLength(station, onCurve, 0), 1);
            EXPECT_NEAR(curve.LengthFromPoint(onCurve), station, 1e-9 * length) << row.kind;
            CQVCSLine2 normal;
            ASSERT_EQ(curve.NormalLine(onCurve, normal), 1);
            for (double side : {1.0, -1.0}) {
                const CDblPoint query = onCurve + normal.Direction() * (side * row.offset);
                CDblPoint nearest;
                const double distance = curve.ShortestDistance(query, nearest);
                EXPECT_LT(nearest.DistanceTo(onCurve), 1e-9 * length) << row.kind << " at " << station;
                EXPECT_NEAR(distance, row.offset, 1e-9 * length) << row.kind;
                EXPECT_NEAR(curve.LengthFromPointWithoutPointCheck(query), station, 1e-9 * length) << row.kind;
            }
        }
        EXPECT_LT(curve.LengthFromPoint(curve.StartPoint() + CDblPoint(0.3, 0.4)), 0) << row.kind;
    }
}

TEST(CurveGeometry, BSplineInterpolatesItsPoints)
{
    const std::unique_ptr<CQVCSBSpline2> spline(Spline());
    CDblPointArray points;
    spline->GetInfo(points);
    ASSERT_EQ(points.GetSize(), 4);
    const CQVCurve curve = CurveOf(spline->Clone());
    for (const CDblPoint& point : points) {
        EXPECT_GE(curve.LengthFromPoint(point), 0);
    }
    EXPECT_NEAR(curve.Length() / ChordLength(*spline, 100000), 1, 1e-10);
    // Free ends: no curvature at either end.
    double t0 = 0, t1 = 0;
    spline->GetParameterRange(t0, t1);
    EXPECT_NEAR(spline->ParaSecondDerivative(t0).Length(), 0, 1e-12);
    EXPECT_NEAR(spline->ParaSecondDerivative(t1).Length(), 0, 1e-12);
}

TEST(CurveGeometry, CurveQueries)
{
    // A line, a quarter arc turning left and a line: an L of length 10 + 5 pi / 2 + 10.
    CQVCurve curve;
    curve.AddCurveSegment(new CQVCSLine2("line", {0, 0}, {10, 0}), "", 1);
    curve.AddCurveSegment(new CQVCSArc2("", {10, 5}, 5, -pi / 2, pi / 2), "", 1);
    curve.AddCurveSegment(new CQVCSLine2("line", {15, 5}, {15, 15}), "", 1);
    const double length = 20 + 2.5 * pi;
    EXPECT_NEAR(curve.Length(), length, 1e-12);

    CDblPoint point;
    EXPECT_EQ(curve.PointFromLength(length + 0.1, point, 0), 0);
    EXPECT_EQ(curve.PointFromLength(length + 0.1, point, 1), 1);
    EXPECT_EQ(point, CDblPoint(15, 15));
    curve.PointFromLength(10 + 1.25 * pi, point, 0);
    EXPECT_LT(point.DistanceTo({10 + 5 / std::sqrt(2.0), 5 - 5 / std::sqrt(2.0)}), 1e-12);

    std::vector<double> ys;
    EXPECT_EQ(curve.EvaluateY(10, ys), 1);   // the joint counts once
    ys.clear();
    EXPECT_EQ(curve.EvaluateY(15, ys), 1);   // the vertical line has no single ordinate
    EXPECT_NEAR(ys[0], 5, 1e-12);

    CQVCSLine2 before, after;
    bool joint = false;
    ASSERT_EQ(curve.TangentLineWithoutPointCheck({10, 0}, before, after, joint), 1);
    EXPECT_TRUE(joint);
    EXPECT_EQ(after.Direction(), CDblPoint(1, 0));
    ASSERT_EQ(curve.TangentLineWithoutPointCheck({15, 10}, before, after, joint), 1);
    EXPECT_FALSE(joint);
    EXPECT_EQ(before.Direction(), CDblPoint(0, 1));

    std::vector<CDblPoint> crossings;
    const CQVCSLine2 diagonal("", {0, -5}, {1, -4});
    EXPECT_EQ(curve.IntersectWithExtendedLine(diagonal, QVCS_LINE_INFINITE, crossings, 1, nullptr), 2);
    EXPECT_EQ(crossings[0], CDblPoint(5, 0));
    EXPECT_EQ(crossings[1], CDblPoint(15, 10));
    crossings.clear();
    EXPECT_EQ(curve.IntersectWithExtendedLine(diagonal, QVCS_LINE_SEGMENT, crossings, 1, nullptr), 0);
    const CQVCSLine2 level("", {100, 5}, {101, 5});
    crossings.clear();
    EXPECT_EQ(curve.IntersectWithExtendedLine(level, QVCS_LINE_INFINITE, crossings, 0, nullptr), 1);
    EXPECT_EQ(crossings[0], CDblPoint(15, 5));

    CQVCurve circle;
    circle.AddCurveSegment(new CQVCSArc2("", {10, 5}, 3, 0, 2 * pi), "", 1);
    std::vector<double> stations;
    crossings.clear();
    // A circle of radius 3 about the arc's centre stays inside the L and meets
    // nothing; one of radius 6 meets both lines.
    EXPECT_EQ(curve.Intersect(circle, crossings, &stations), 0);
    CQVCurve wide;
    wide.AddCurveSegment(new CQVCSArc2("", {10, 5}, 6, 0, 2 * pi), "", 1);
    EXPECT_EQ(curve.Intersect(wide, crossings, &stations), 2);
    EXPECT_LT(crossings[0].DistanceTo({10 - std::sqrt(11.0), 0}), 1e-12);
    EXPECT_LT(crossings[1].DistanceTo({15, 5 + std::sqrt(11.0)}), 1e-12);
    EXPECT_NEAR(stations[0], 10 - std::sqrt(11.0), 1e-12);

    CQVCurve start, end;
    EXPECT_EQ(curve.TrimLength(QVCS_TRIM_KEEP_START, 12, start), 1);
    EXPECT_EQ(curve.TrimLength(QVCS_TRIM_KEEP_END, 12, end), 1);
    EXPECT_NEAR(start.Length(), 12, 1e-12);
    EXPECT_NEAR(end.Length(), length - 12, 1e-12);
    EXPECT_EQ(start.GetSegmentCount(), 2);
    EXPECT_LT(start.EndPoint().DistanceTo(end.StartPoint()), 1e-12);
    EXPECT_EQ(end.EndPoint(), CDblPoint(15, 15));

    CQVCurve copy(curve);
    curve.Clear();
    EXPECT_NEAR(copy.Length(), length, 1e-12);
    const std::unique_ptr<CQVCurve> clone(copy.Clone());
    EXPECT_EQ(clone->GetSegmentCount(), 3);
    EXPECT_EQ(copy.GetSegment_copy(3), nullptr);
}
