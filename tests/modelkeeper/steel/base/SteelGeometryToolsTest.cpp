// The geometry tools that bars and tendons share, against values worked by
// hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"

namespace {

constexpr double kSteelToolsPi = std::numbers::pi;

CQVCurve Polyline(const std::vector<CDblPoint>& points) {
    CQVCurve curve;
    MakePolylineCurve(curve, points);
    return curve;
}

// A quarter circle of radius r = 6000 / pi: length 3,000.
CQVCurve QuarterArc() {
    CQVCurve curve;
    curve.AddCurveSegment(new CQVCSArc2("arc", {0, 0}, 6000 / kSteelToolsPi, 0, kSteelToolsPi / 2), "arc", 1);
    return curve;
}

TEST(SteelGeometryTools, ArcsAndOtherKindsSampleAtTheirDensities) {
    std::vector<CDblPoint> points;
    // Density 0: max(3, max(45, 6)) = 45 parts; -1: max(3, min(900, 30)).
    SampleCurvePoints(QuarterArc(), points, 0);
    EXPECT_EQ(points.size(), 46u);
    SampleCurvePoints(QuarterArc(), points, -1);
    EXPECT_EQ(points.size(), 31u);
    SampleCurvePoints(QuarterArc(), points, 7);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_NEAR(points.front().x, 6000 / kSteelToolsPi, 1e-9);
    EXPECT_NEAR(points.back().y, 6000 / kSteelToolsPi, 1e-9);

    // A spline of length 250: start, the point at 100, end; none at 200.
    CQVCurve spline;
    spline.AddCurveSegment(new CQVCSBSpline2("s", CDblPointArray{{0, 0}, {250, 0}}, {}, {}), "s", 1);
    SampleCurvePoints(spline, points, 0);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].x, 100, 1e-6);
    EXPECT_NEAR(points[2].x, 250, 1e-6);

    // Straight segments give their corners once.
    SampleCurvePoints(Polyline({{0, 0}, {10, 0}, {10, 5}}), points, 0);
    EXPECT_EQ(points.size(), 3u);
}

// Counts that should come out whole but are computed a hair short keep
// their last step.
TEST(SteelGeometryTools, SamplingKeepsTheStepALengthOrSweepFallsShortOfByRounding) {
    std::vector<CDblPoint> points;
    // A 60° arc of radius 100, its sweep given in radians (pi / 3, which
    // reads 59.99999999999999° back): density 0 gives max(3, max(60 × 0.5,
    // 104.7 / 500)) = 30 parts, 31 points.
    CQVCurve arc;
    arc.AddCurveSegment(new CQVCSArc2("arc", {0, 0}, 100, 0, kSteelToolsPi / 3), "arc", 1);
    SampleCurvePoints(arc, points, 0);
    EXPECT_EQ(points.size(), 31u);

    // A spline meant to be 3,000 long, computed 2,999.9999999: 30 steps of
    // 100, so the points at 100 ... 2,900 and both ends, 31 points; the one
    // at 2,900 is kept.
    CQVCurve spline;
    spline.AddCurveSegment(new CQVCSBSpline2("s", CDblPointArray{{0, 0}, {2999.9999999, 0}}, {}, {}), "s", 1);
    SampleCurvePoints(spline, points, 0);
    ASSERT_EQ(points.size(), 31u);
    EXPECT_NEAR(points[29].x, 2900, 1e-6);
    EXPECT_NEAR(points[30].x, 2999.9999999, 1e-6);
}

TEST(SteelGeometryTools, DistanceAlongAPolyline) {
    const std::vector<CDblPoint3> bend{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
    const std::vector<CDblPoint3> single{{0, 0, 0}, {10, 0, 0}};
    struct Row {
        const std::vector<CDblPoint3>* polyline;
        CDblPoint3 point;
        double expected;
    } rows[] = {
        // Within sin(theta) h < 2.5 of the second segment: on it, measured
        // straight from its start: 1000 + sqrt(2^2 + 400^2).
        {&bend, {1002, 400, 0}, 1000 + std::sqrt(4.0 + 160000.0)},
        // 3 off the line: the nearest segment, along it: 1000 + 400.
        {&bend, {1003, 400, 0}, 1400},
        // 2 beyond the end of a segment of 10: still on it.
        {&single, {12, 0, 0}, 12},
        // Far before the start: 0; far beyond the end: the whole length.
        {&single, {-50, 0, 0}, 0},
        {&single, {60, 0, 0}, 10},
        {&bend, {500, 0, 0}, 500},
    };
    for (const Row& row : rows) {
        double distance = -1;
        EXPECT_EQ(GetDistanceAlongPolyline(*row.polyline, row.point, distance), 1);
        EXPECT_NEAR(distance, row.expected, 1e-6) << row.point.x << "," << row.point.y;
    }
    double untouched = -7;
    EXPECT_EQ(GetDistanceAlongPolyline({}, {0, 0, 0}, untouched), 0);
    EXPECT_EQ(untouched, -7);
    EXPECT_NEAR(PolylineLength3D(bend), 2000, 1e-12);
    EXPECT_EQ(PolylineLength3D({{1, 2, 3}}), 0);
}

TEST(SteelGeometryTools, PointsAgainstASegment) {
    const CDblPoint3 p0(0, 0, 0), p1(100, 0, 0);
    EXPECT_EQ(ClassifyPointOnSegment(p0, p1, {50, 0, 0}), 0);
    EXPECT_EQ(ClassifyPointOnSegment(p0, p1, {102, 1, 0}), 0);   // near the end
    EXPECT_EQ(ClassifyPointOnSegment(p0, p1, {150, 0, 0}), 1);
    EXPECT_EQ(ClassifyPointOnSegment(p0, p1, {-50, 0, 0}), -1);
    EXPECT_EQ(ClassifyPointOnSegment(p0, p1, {50, 10, 0}), -2);
    EXPECT_EQ(ClassifyPointOnSegment(p0, p0, {50, 0, 0}), -2);
    EXPECT_NEAR(DistanceToSegment3D(p0, p1, {50, 3, 4}), 5, 1e-12);
    EXPECT_NEAR(DistanceToSegment3D(p0, p1, {-3, 4, 0}), 5, 1e-12);
    EXPECT_NEAR(AlongSegmentDistance3D(p0, p1, {50, 3, 4}), 50, 1e-9);
    EXPECT_NEAR(DistanceToSegment2D({0, 0}, {0, 0}, {3, 4}), 5, 1e-12);
    EXPECT_NEAR(DistanceToSegment2D({0, 0}, {10, 0}, {13, 4}), 5, 1e-12);
}

TEST(SteelGeometryTools, SpatialPointsTakeYFromTheElevationAndZFromThePlan) {
    const CQVCurve elevation = Polyline({{0, 100}, {1000, 200}});
    const CQVCurve plan = Polyline({{0, -50}, {1000, -50}});
    CDblPoint3 point;
    ASSERT_TRUE(GetSpatialPoint(elevation, plan, 500, point));
    EXPECT_NEAR(point.y, 150, 1e-9);
    EXPECT_NEAR(point.z, -50, 1e-9);
    // Within 1.0 beyond the end the end's value stands.
    ASSERT_TRUE(GetSpatialPoint(elevation, plan, 1000.5, point));
    EXPECT_NEAR(point.y, 200, 1e-9);
    EXPECT_FALSE(GetSpatialPoint(elevation, plan, 1002, point));
}

TEST(SteelGeometryTools, MergingKeepsArcsAndJoinsStraightRuns) {
    CQVCurve curve = Polyline({{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 20}});
    curve.SetName("ZJ");
    MergeCurveLineSegments(curve);
    ASSERT_EQ(curve.GetSegmentCount(), 2);
    EXPECT_EQ(curve.GetName(), CString("ZJ"));
    EXPECT_EQ(curve.GetSegment(0)->EndPoint(), CDblPoint(20, 0));
    // A repeated point inside a sloped run neither breaks nor stays.
    curve = Polyline({{0, 0}, {10, 10}, {10, 10}, {20, 20}});
    MergeCurveLineSegments(curve);
    ASSERT_EQ(curve.GetSegmentCount(), 1);
    EXPECT_EQ(curve.EndPoint(), CDblPoint(20, 20));

    // Copying merges chains by height: one height gives one "line".
    CQVCurve source = Polyline({{0, 0}, {10, 0}, {30, 0}, {40, 0}});
    CQVCurve copy;
    CopyCurveMergingLines(source, copy);
    ASSERT_EQ(copy.GetSegmentCount(), 1);
    EXPECT_EQ(copy.GetSegment(0)->GetName(), CString("line"));
    EXPECT_EQ(copy.EndPoint(), CDblPoint(40, 0));
    // A sloped chain joins the points on one segment (within 0.01).
    source = Polyline({{0, 0}, {10, 10}, {20, 20.005}, {30, 20}, {40, 20}});
    CopyCurveMergingLines(source, copy);
    ASSERT_EQ(copy.GetSegmentCount(), 2);
    EXPECT_EQ(copy.GetSegment(0)->EndPoint(), CDblPoint(20, 20.005));

    std::vector<std::unique_ptr<CQVCSLine2>> lines;
    lines.push_back(std::make_unique<CQVCSLine2>("a", CDblPoint(0, 0), CDblPoint(1, 1)));
    lines.push_back(std::make_unique<CQVCSLine2>("b", CDblPoint(5, 0), CDblPoint(6, 0)));
    MergeCollinearLines(lines);
    ASSERT_EQ(lines.size(), 2u);   // no run: unchanged, names kept
    EXPECT_EQ(lines[1]->GetName(), CString("b"));
}

TEST(SteelGeometryTools, CurvePartsBetweenTwoXAndAtTheEnds) {
    const CQVCurve curve = Polyline({{0, 0}, {100, 0}, {200, 100}});
    CQVCurve part;
    CopyCurvePartByX(curve, 150, 50, part);
    EXPECT_EQ(part.StartPoint(), CDblPoint(50, 0));
    EXPECT_EQ(part.EndPoint(), CDblPoint(150, 50));
    CopyCurvePartByX(curve, -10, 300, part);
    EXPECT_EQ(part.GetSegmentCount(), 2);
    CopyCurvePartByX(curve, 300, 400, part);
    EXPECT_TRUE(part.IsEmpty());
    CopyCurvePartByX(curve, 10, 10.0005, part);
    EXPECT_TRUE(part.IsEmpty());

    CQVCurve shifted;
    ShiftCurveBySlope(shifted, curve, 100, 45);
    EXPECT_EQ(shifted.StartPoint(), CDblPoint(0, 100));

    const CQVCurve span = Polyline({{0, 0}, {100, 0}});
    EXPECT_TRUE(IsAtCurveEnd(span, 0.5, 1));
    EXPECT_FALSE(IsAtCurveEnd(span, 0.5, 0));
    EXPECT_TRUE(IsAtCurveEnd(span, 99.5, 0));
    EXPECT_FALSE(IsAtCurveEnd(span, 99.5, 1));
}

TEST(SteelGeometryTools, OffsetsFromReferenceLines) {
    const CQVCurve horizontal = Polyline({{0, 0}, {1000, 0}});
    // Above a line running along +x is its left: +30; with vertical clear
    // the offset is the negated signed distance.
    EXPECT_NEAR(SignedDistanceToCurve({500, 30}, horizontal, 0), 30, 1e-9);
    EXPECT_NEAR(CalcRefLineOffset({500, 30}, horizontal, 1, 1, 0), 30, 1e-9);
    EXPECT_NEAR(CalcRefLineOffset({500, 30}, horizontal, 0, 1, 0), -30, 1e-9);
    EXPECT_NEAR(CalcRefLineOffset({500, -20}, horizontal, 1, 0, 0), -20, 1e-9);
    EXPECT_EQ(CalcRefLineOffset({500, -20}, horizontal, 0, 0, 0), 0);   // parallel: no crossing
    EXPECT_EQ(SignedDistanceToCurve({500, 0.001}, horizontal, 0), 0);   // on the line

    // Beyond a corner the distance is the one to the corner.
    EXPECT_NEAR(DistanceToPolyline2D({1003, -4}, {{0, 0}, {1000, 0}}), 5, 1e-9);
    EXPECT_NEAR(DistanceToPolyline2D({1003, 4}, {{0, 0}, {1000, 0}, {1000, 1000}}), 3, 1e-9);

    CString name;
    double offset = 0;
    const CQVCurve top = Polyline({{0, 100}, {1000, 100}});
    EXPECT_TRUE(FindNearestRefLine({500, 70}, {{"底", &horizontal}, {"顶", &top}}, 1, name, offset));
    EXPECT_EQ(name, CString("顶"));
    EXPECT_NEAR(offset, -30, 1e-9);
    const CQVCurve empty;
    name = "x";
    EXPECT_FALSE(FindNearestRefLine({0, 0}, {{"空", &empty}}, 1, name, offset));
    EXPECT_EQ(name, CString("x"));
}

TEST(SteelGeometryTools, RenamedLinesCarryTheirOffset) {
    const std::map<CString, CString> renames{{"L1", "L2@$& 25"}, {"L3", "L4"}, {"L5", ""}};
    struct Row {
        const char* name;
        const char* renamed;
        double offset;
    } rows[] = {{"L1", "L2", 35}, {"L3", "L4", 10}, {"L5", "L5", 10}, {"L9", "L9", 10}};
    for (const Row& row : rows) {
        CString name = row.name;
        double offset = 10;
        ReplaceRefLineName(name, offset, renames);
        EXPECT_EQ(name, CString(row.renamed));
        EXPECT_NEAR(offset, row.offset, 1e-12) << row.name;
    }
}

TEST(SteelGeometryTools, CurvesCrossEvenFarBeyondTheirEnds) {
    std::vector<CDblPoint> points;
    ASSERT_TRUE(IntersectCurves(Polyline({{0, 0}, {100, 0}}), Polyline({{500100, 50}, {500100, 150}}), points));
    EXPECT_NEAR(points.front().x, 500100, 1e-6);
    EXPECT_NEAR(points.front().y, 0, 1e-6);
    // Plain crossings come first, an extension of one toward the other next.
    ASSERT_TRUE(IntersectCurves(Polyline({{0, 0}, {100, 100}}), Polyline({{0, 100}, {100, 0}}), points));
    EXPECT_EQ(points.front(), CDblPoint(50, 50));
    ASSERT_TRUE(IntersectCurves(Polyline({{0, 0}, {100, 0}}), Polyline({{300, -50}, {300, 50}}), points));
    EXPECT_EQ(points.front(), CDblPoint(300, 0));
    EXPECT_FALSE(IntersectCurves(Polyline({{0, 0}, {100, 0}}), Polyline({{0, 10}, {100, 10}}), points));

    CDblPoint crossing;
    // The horizontal moved up by 20, the vertical moved right by 30.
    ASSERT_TRUE(IntersectOffsetCurves(Polyline({{0, 0}, {0, 100}}), Polyline({{-50, 0}, {50, 0}}), 30, 20, false,
                                      crossing));
    EXPECT_EQ(crossing, CDblPoint(30, 20));
}

TEST(SteelGeometryTools, CurvesBuiltFromPoints) {
    std::unique_ptr<CQVCurve> polyline(NewPolylineCurve({{0, 0}, {1, 0}, {1, 1}}));
    ASSERT_TRUE(polyline);
    EXPECT_EQ(polyline->GetSegment(1)->GetName(), CString("1"));
    EXPECT_EQ(NewPolylineCurve({{0, 0}}), nullptr);
    std::unique_ptr<CQVCurve> line(NewLineCurve({0, 0}, {3, 4}, "PHB"));
    EXPECT_EQ(line->GetName(), CString("PHB"));
    EXPECT_EQ(line->GetSegment(0)->GetName(), CString("A"));
    EXPECT_NEAR(line->Length(), 5, 1e-12);

    CQVCurve extended;
    ExtendCurveByTangent(extended, *line, 10, 1);
    ASSERT_EQ(extended.GetSegmentCount(), 2);
    EXPECT_EQ(extended.GetSegment(0)->GetName(), CString("EX"));
    EXPECT_EQ(extended.StartPoint(), CDblPoint(-6, -8));
    ExtendCurveByTangent(extended, *line, 10, 0);
    EXPECT_EQ(extended.EndPoint(), CDblPoint(9, 12));
    EXPECT_EQ(extended.GetName(), CString("PHB"));
}

TEST(SteelGeometryTools, FormatTextOfAnyLength) {
    const std::string long_text(5000, 'x');
    EXPECT_EQ(FormatText("%s|%d", long_text.c_str(), 7).GetLength(), 5002);
    EXPECT_EQ(FormatText("安装钢筋<%s>", "ZJ0"), CString("安装钢筋<ZJ0>"));
    EXPECT_EQ(FormatText("%s", ""), CString());
}

}  // namespace
