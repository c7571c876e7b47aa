// The curve library's services that reinforcement relies on: edits with
// arcs, joins, extents and tangents, extensions and crossings, the archive
// form and the debug display.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/arcs/QVMonitor.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

constexpr double pi = std::numbers::pi;

// A straight run of 100 along x, a counter-clockwise quarter of radius 100
// up to (200, 100), and a straight run up to (200, 200).
CQVCurve LineArcLine() {
    CQVCurve curve;
    curve.AddCurveSegment(new CQVCSLine2("a", {0, 0}, {100, 0}), "a", 1);
    curve.AddCurveSegment(new CQVCSArc2("b", {100, 100}, 100, -pi / 2, pi / 2), "b", 1);
    curve.AddCurveSegment(new CQVCSLine2("c", {200, 100}, {200, 200}), "c", 1);
    curve.SetName("中线");
    return curve;
}

TEST(CurveServices, ArcsOffsetByTheirRadiusAndStayJoined) {
    CQVCurve offset;
    // Left of the running sense is inside the turn: the radius shrinks.
    ASSERT_TRUE(LineArcLine().Offset(10, offset));
    ASSERT_EQ(offset.GetSegmentCount(), 3);
    const auto* arc = dynamic_cast<const CQVCSArc2*>(offset.GetSegment(1));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->GetRadius(), 90, 1e-12);
    EXPECT_EQ(offset.StartPoint(), CDblPoint(0, 10));
    EXPECT_EQ(offset.EndPoint(), CDblPoint(190, 200));
    EXPECT_EQ(offset.GetSegment(0)->EndPoint(), offset.GetSegment(1)->StartPoint());
    ASSERT_TRUE(LineArcLine().Offset(-10, offset));
    EXPECT_NEAR(dynamic_cast<const CQVCSArc2*>(offset.GetSegment(1))->GetRadius(), 110, 1e-12);
    // An arc that would turn inside out gives nothing.
    EXPECT_FALSE(LineArcLine().Offset(100, offset));
    EXPECT_TRUE(offset.IsEmpty());

    // A corner between a line and an arc is bridged straight.
    CQVCurve corner;
    corner.AddCurveSegment(new CQVCSLine2("", {0, 100}, {0, 0}), "", 1);
    corner.AddCurveSegment(new CQVCSArc2("", {100, 0}, 100, pi, pi / 2), "", 1);
    ASSERT_TRUE(corner.Offset(10, offset));
    for (int i = 0; i + 1 < offset.GetSegmentCount(); ++i)
        EXPECT_EQ(offset.GetSegment(i)->EndPoint(), offset.GetSegment(i + 1)->StartPoint()) << i;
}

TEST(CurveServices, MovesMirrorsAndTangentExtensionsTakeArcs) {
    CQVCurve moved = LineArcLine();
    ASSERT_TRUE(moved.SelfMove(5, -5));
    EXPECT_EQ(moved.EndPoint(), CDblPoint(205, 195));
    EXPECT_NEAR(moved.Length(), LineArcLine().Length(), 1e-9);

    CQVCurve mirrored = LineArcLine();
    ASSERT_TRUE(mirrored.SelfMirror(CQVCSLine2("", {0, 0}, {0, 1})));
    EXPECT_EQ(mirrored.GetSegment(1)->StartPoint(), CDblPoint(-100, 0));
    EXPECT_EQ(mirrored.GetSegment(1)->EndPoint(), CDblPoint(-200, 100));
    EXPECT_EQ(mirrored.GetSegment(1)->MiddlePoint(),
              CDblPoint(-100 - 100 * std::sqrt(0.5), 100 - 100 * std::sqrt(0.5)));

    CQVCurve arc;
    arc.AddCurveSegment(new CQVCSArc2("", {0, 0}, 100, 0, pi / 2), "", 1);
    ASSERT_TRUE(arc.SelfTangentExtend(10));
    ASSERT_EQ(arc.GetSegmentCount(), 3);
    EXPECT_EQ(arc.StartPoint(), CDblPoint(100, -10));
    EXPECT_EQ(arc.EndPoint(), CDblPoint(-10, 100));
}

TEST(CurveServices, ASplineAndItsParallelMoveAndMirrorByTheirDefiningPoints) {
    // Through (0,0), (1000,500), (2000,0); moved by (100,50) every point of
    // it moves by (100,50): start (100,50), end (2100,50), and the point at
    // half its length too.
    const auto through = [] {
        CQVCurve curve;
        curve.AddCurveSegment(new CQVCSBSpline2("s", CDblPointArray{{0, 0}, {1000, 500}, {2000, 0}}, {}, {}), "s", 1);
        return curve;
    };
    const CQVCurve original = through();
    CDblPoint middle;
    ASSERT_TRUE(original.PointFromLength(original.Length() / 2, middle, 1));
    CQVCurve moved = through();
    ASSERT_TRUE(moved.SelfMove(100, 50));
    EXPECT_NEAR(moved.StartPoint().DistanceTo({100, 50}), 0, 1e-9);
    EXPECT_NEAR(moved.EndPoint().DistanceTo({2100, 50}), 0, 1e-9);
    CDblPoint movedMiddle;
    ASSERT_TRUE(moved.PointFromLength(moved.Length() / 2, movedMiddle, 1));
    EXPECT_NEAR(movedMiddle.DistanceTo(middle + CDblPoint(100, 50)), 0, 1e-6);
    CDblPointArray points;
    dynamic_cast<const CQVCSBSpline2&>(*moved.GetSegment(0)).GetInfo(points);
    EXPECT_EQ(points[1], CDblPoint(1100, 550)) << "the defining points themselves move";

    // Mirrored about y = 0 the hump at 500 hangs at -500: (1000, 500) is
    // on the curve, so (1000, -500) is on its image.
    CQVCurve mirrored = through();
    ASSERT_TRUE(mirrored.SelfMirror(CQVCSLine2("", {0, 0}, {1, 0})));
    CDblPoint nearest;
    EXPECT_NEAR(mirrored.ShortestDistance({1000, -500}, nearest), 0, 1e-6);
    EXPECT_NEAR(mirrored.Length(), original.Length(), 1e-6);

    // A parallel of the spline 100 to its left moves with it; mirrored, the
    // parallel of the image lies on the image's other side, as the
    // original's parallel did: the image of (1000, 600) is (1000, -600).
    CQVCurve parallel;
    ASSERT_TRUE(original.Offset(100, parallel));
    CQVCurve movedParallel = parallel;
    ASSERT_TRUE(movedParallel.SelfMove(100, 50));
    EXPECT_NEAR(movedParallel.StartPoint().DistanceTo(parallel.StartPoint() + CDblPoint(100, 50)), 0, 1e-9);
    ASSERT_TRUE(parallel.SelfMirror(CQVCSLine2("", {0, 0}, {1, 0})));
    EXPECT_NEAR(parallel.ShortestDistance({1000, -600}, nearest), 0, 1e-6);
}

TEST(CurveServices, ExtentsTangentsAndPointsOnTheCurve) {
    const CQVCurve curve = LineArcLine();
    const CDblRect box = qv::Extent(curve);
    EXPECT_NEAR(box.left, 0, 1e-9);
    EXPECT_NEAR(box.right, 200, 1e-9);
    EXPECT_NEAR(box.bottom, 0, 1e-9);
    EXPECT_NEAR(box.top, 200, 1e-9);
    CQVCurve full;
    full.AddCurveSegment(new CQVCSArc2("", {0, 0}, 10, 0.1, pi), "", 1);
    EXPECT_NEAR(qv::Extent(full).top, 10, 1e-12);   // passes the top quarter point

    EXPECT_EQ(qv::StartTangent(curve), CDblPoint(1, 0));
    EXPECT_EQ(qv::EndTangent(curve), CDblPoint(0, 1));
    EXPECT_TRUE(qv::IsPointOnCurve(curve, {50, 0}));
    EXPECT_FALSE(qv::IsPointOnCurve(curve, {50, 1}));
    EXPECT_TRUE(qv::IsPointOnCurve(curve, {50, 1}, 2));
    CQVCSLine2 tangent;
    ASSERT_TRUE(qv::TangentLine(curve, {200, 150}, tangent));
    EXPECT_EQ(tangent.Direction(), CDblPoint(0, 1));
    EXPECT_FALSE(qv::TangentLine(curve, {150, 150}, tangent));
    // Before the start the extension along -x is 3 away.
    EXPECT_NEAR(qv::ShortestDistance_Extend(curve, {-500, 3}), 3, 1e-9);
    EXPECT_NEAR(qv::ShortestDistance_Extend(curve, {203, 900}), 3, 1e-9);
}

TEST(CurveServices, ExtensionsAndCrossings) {
    CQVCurve line;
    line.AddCurveSegment(new CQVCSLine2("", {0, 0}, {100, 0}), "", 1);
    CQVCurve wall;
    wall.AddCurveSegment(new CQVCSLine2("", {300, -50}, {300, 50}), "", 1);
    CQVCurve extended;
    EXPECT_FALSE(qv::Extend(line, wall, QVCS_EXTEND_START, extended));
    EXPECT_EQ(extended.EndPoint(), CDblPoint(100, 0));
    ASSERT_TRUE(qv::Extend(line, wall, QVCS_EXTEND_END, extended));
    EXPECT_EQ(extended.EndPoint(), CDblPoint(300, 0));
    EXPECT_EQ(extended.GetSegmentCount(), 1);

    std::vector<CDblPoint> points;
    EXPECT_EQ(qv::Intersect(line, CQVCSLine2("", {50, -5}, {50, 5}), points), 1);
    EXPECT_EQ(points.front(), CDblPoint(50, 0));
    points.clear();
    EXPECT_EQ(qv::ExtendIntersectWithExtendedLine(line, CQVCSLine2("", {900, 5}, {900, 6}), QVCS_LINE_INFINITE, points),
              1);
    EXPECT_EQ(points.front(), CDblPoint(900, 0));

    CQVCurve part;
    CQVCurve across1, across2;
    across1.AddCurveSegment(new CQVCSLine2("", {20, -5}, {20, 5}), "", 1);
    across2.AddCurveSegment(new CQVCSLine2("", {70, -5}, {70, 5}), "", 1);
    ASSERT_TRUE(qv::InnerCurveCURVE(line, across2, across1, part));
    EXPECT_EQ(part.StartPoint(), CDblPoint(20, 0));
    EXPECT_EQ(part.EndPoint(), CDblPoint(70, 0));
    EXPECT_FALSE(qv::InnerCurveCURVE(line, across1, wall, part));

    std::unique_ptr<CQVCurveSegment> longer(qv::Extend(*line.GetSegment(0), 5, 1));
    EXPECT_EQ(longer->StartPoint(), CDblPoint(-5, 0));
    double t0 = 0, t1 = 0;
    CQVCSArc2(CString(), {0, 0}, 10, 0, pi).GetParameterRange(t0, t1);
    EXPECT_NEAR(t1 - t0, 10 * pi, 1e-12);
}

TEST(CurveServices, AppendingAndClosingGaps) {
    CQVCurve curve;
    curve.AddCurveSegment(new CQVCSLine2("", {0, 0}, {100, 0}), "", 1);
    qv::AddCurveSegmentNotCheck(curve, new CQVCSLine2("", {130, 0}, {200, 0}), "gap");
    qv::AddCurveSegmentNotCheck(curve, new CQVCSLine2("", {300, 0}, {400, 0}), "far");
    CQVCurve copy;
    qv::UnionCurve(copy, curve);
    EXPECT_EQ(copy.GetSegmentCount(), 3);
    EXPECT_EQ(qv::MakeContinuous(curve), 1);   // 30 closes, 100 stays
    EXPECT_EQ(curve.GetSegment(1)->StartPoint(), CDblPoint(100, 0));
    EXPECT_EQ(curve.GetSegment(2)->StartPoint(), CDblPoint(300, 0));
}

TEST(CurveServices, ArchiveFormTagsEachKind) {
    CQVCurve curve = LineArcLine();
    curve.AddCurveSegment(new CQVCSBSpline2("d", CDblPointArray{{200, 200}, {250, 260}, {300, 200}}, {}, {}), "", 1);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { qv::Serialize(ar, curve); });
    const Bytes head = ByteBuilder().Int32(1).Text("中线").Int32(4).Int32(0).Text("a").bytes();
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    CQVCurve back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { qv::Serialize(ar, back); }), 0u);
    ASSERT_EQ(back.GetSegmentCount(), 4);
    EXPECT_EQ(qv::GetType(*back.GetSegment(1)), QV_CURVE_SEGMENT_ARC);
    EXPECT_EQ(qv::GetType(*back.GetSegment(3)), QV_CURVE_SEGMENT_BSPLINE);
    EXPECT_NEAR(back.Length(), curve.Length(), 1e-9);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { qv::Serialize(ar, back); }), bytes);

    CQVCSLine2 line("L", {1, 2}, {3, 4});
    const Bytes lineBytes = StoreBytes([&](CArchive& ar) { qv::Serialize(ar, line); });
    EXPECT_EQ(lineBytes, ByteBuilder().Int32(0).Text("L").Double(1).Double(2).Double(3).Double(4).bytes());
    // A whole arc where a straight segment is asked for.
    const Bytes wrongKind = ByteBuilder().Int32(1).Text("L").Double(0).Double(0).Double(1).Double(0).Double(1).bytes();
    EXPECT_TRUE(RaisesArchiveError(wrongKind, [&](CArchive& ar) { qv::Serialize(ar, line); }));
}

TEST(CurveServices, TheDebugDisplayRecordsWhatItIsGiven) {
    QVMonitorTakeItems();
    qv::Monitor(LineArcLine(), 0, 1e-4, 1);
    MonitorAddText2({1, 2}, "PHB", 0, 0, 0);
    MonitorAddPoint2({3, 4}, "7", 255);
    const std::vector<QVMonitorItem> items = QVMonitorTakeItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].m_Curve.GetName(), CString("中线"));
    EXPECT_EQ(items[0].m_dTolerance, 1e-4);
    EXPECT_EQ(items[1].m_strText, CString("PHB"));
    EXPECT_EQ(items[2].m_nColour, 255);
    EXPECT_TRUE(QVMonitorTakeItems().empty());
}

}  // namespace

TEST(CurveServices, SidesNormalsAndNearestPointsOnTheCurveTakenOn) {
    CQVCurve line;
    line.AddCurveSegment(new CQVCSLine2("", {0, 0}, {100, 0}), "", 1);
    const struct {
        CDblPoint point;
        int right;
        double distance;
        CDblPoint nearest;
    } cases[] = {
        {{50, -5}, 1, 5, {50, 0}},    // right of the running sense
        {{50, 5}, 0, 5, {50, 0}},     // left
        {{50, 0}, 0, 0, {50, 0}},     // on the curve
        {{150, -20}, 1, 20, {150, 0}},  // beyond the end, on the curve taken on
        {{-10, 3}, 0, 3, {-10, 0}},   // before the start
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.point.x << "," << row.point.y);
        EXPECT_EQ(qv::RelationWithPoint(line, row.point), row.right);
        CDblPoint nearest;
        EXPECT_NEAR(qv::ShortestDistance_Extend(line, row.point, nearest), row.distance, 1e-9);
        EXPECT_NEAR(nearest.DistanceTo(row.nearest), 0, 1e-9);
    }
    CDblPoint nearest;
    EXPECT_LT(qv::ShortestDistance_Extend(CQVCurve(), {0, 0}, nearest), 0);
    EXPECT_EQ(qv::RelationWithPoint(CQVCurve(), {0, -1}), 0);

    // The normal is a unit line a quarter turn left of the running sense,
    // the side a positive offset goes to.
    CQVCSLine2 normal;
    ASSERT_EQ(qv::RegularNormalLine(LineArcLine(), {150, 10}, normal), 1);
    // The foot lies on the quarter of radius 100 about (100, 100), towards
    // the point.
    const CDblPoint centre(100, 100);
    const CDblPoint towards = CDblPoint(150, 10) - centre;
    const CDblPoint foot = centre + towards * (100 / towards.Length());
    EXPECT_NEAR(normal.GetStart().DistanceTo(foot), 0, 1e-9);
    EXPECT_NEAR(normal.GetEnd().DistanceTo(CDblPoint(100, 100)), 99, 1e-9);
    EXPECT_EQ(qv::RegularNormalLine(CQVCurve(), {0, 0}, normal), 0);
}

TEST(CurveServices, ASplineOffsetsToItsExactParallel) {
    CQVCurve spline;
    spline.AddCurveSegment(new CQVCSBSpline2("d", CDblPointArray{{0, 0}, {50, 60}, {100, 0}}, {}, {}), "d", 1);
    spline.AddCurveSegment(new CQVCSLine2("e", spline.EndPoint(), spline.EndPoint() + CDblPoint(0, -50)), "e", 1);
    CQVCurve offset;
    ASSERT_TRUE(spline.Offset(-5, offset));
    const CQVCurveSegment& parallel = *offset.GetSegment(0);
    double t0 = 0, t1 = 0;
    parallel.ParaRange(t0, t1);
    const CQVCurveSegment& base = *spline.GetSegment(0);
    CQVCurve alone;
    alone.AddCurveSegment(base.Clone(), "d", 1);
    for (int i = 0; i <= 10; ++i) {
        const double t = t0 + (t1 - t0) * i / 10;
        SCOPED_TRACE(t);
        CDblPoint nearest;
        EXPECT_NEAR(alone.ShortestDistance(parallel.ParaPoint(t), nearest), 5, 1e-6);
        // A negative distance lies to the right of the running sense.
        const CDblPoint side = parallel.ParaPoint(t) - base.ParaPoint(t);
        EXPECT_LT(base.TangentAtPara(t).Cross(side), 0);
        if (i == 0 || i == 10) continue;
        const double h = (t1 - t0) * 1e-6;
        const CDblPoint slope = (parallel.ParaPoint(t + h) - parallel.ParaPoint(t - h)) / (2 * h);
        EXPECT_NEAR(parallel.ParaDerivative(t).DistanceTo(slope), 0, 1e-4 * slope.Length());
    }
    // The spline's end tangent does not run along the line, so the joint
    // stays closed by a short straight piece.
    for (int i = 0; i + 1 < offset.GetSegmentCount(); ++i)
        EXPECT_NEAR(offset.GetSegment(i)->EndPoint().DistanceTo(offset.GetSegment(i + 1)->StartPoint()), 0, 1e-9);
}
