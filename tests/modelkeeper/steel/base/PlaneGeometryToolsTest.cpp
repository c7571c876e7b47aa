#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/hostlink/HostLink.h"
#include "platform/numerics/CArc2.h"
#include "support/CapturingSink.h"

namespace {

using std::numbers::pi;

void ExpectPoint(const CDblPoint& actual, double x, double y) {
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

void ExpectLine(const CLine2& line, double x1, double y1, double x2, double y2) {
    ExpectPoint(line.m_pt1, x1, y1);
    ExpectPoint(line.m_pt2, x2, y2);
}

const CLine2 kBase(CDblPoint(0, 0), CDblPoint(10, 0));

TEST(PlaneGeometry, PerpendicularLinesByType) {
    struct Row {
        int type;
        double x1, y1, x2, y2;
    };
    const Row rows[] = {{1, 5, 0, 5, 2}, {2, 5, 0, 5, -2}, {3, 5, 2, 5, -2}, {7, 5, 0, 5, 0}};
    for (const Row& row : rows) {
        CLine2 line;
        EXPECT_TRUE(CalPerpendicularLine(kBase, CDblPoint(5, 0), 2, line, row.type));
        ExpectLine(line, row.x1, row.y1, row.x2, row.y2);
    }
}

TEST(PlaneGeometry, PerpendicularLinesWithAGap) {
    std::vector<CLine2> lines{CLine2()};
    EXPECT_TRUE(CalPerpendicularLine2(kBase, CDblPoint(5, 0), 2, lines, 3, 1, 1));
    ASSERT_EQ(lines.size(), 2u);
    ExpectLine(lines[0], 5, 0.5, 5, 2.5);
    ExpectLine(lines[1], 5, -0.5, 5, -2.5);

    EXPECT_TRUE(CalPerpendicularLine2(kBase, CDblPoint(5, 0), 2, lines, 3, 2, 0));
    ASSERT_EQ(lines.size(), 1u);
    ExpectLine(lines[0], 5, 2, 5, -2);

    EXPECT_TRUE(CalPerpendicularLine2(kBase, CDblPoint(5, 0), 2, lines, 3, 1, 0));
    ASSERT_EQ(lines.size(), 2u);
    ExpectLine(lines[0], 5, 0, 5, 2);
    ExpectLine(lines[1], 5, 0, 5, -2);

    EXPECT_TRUE(CalPerpendicularLine2(kBase, CDblPoint(5, 0), 2, lines, 2, 1, 0));
    ASSERT_EQ(lines.size(), 1u);
    ExpectLine(lines[0], 5, 0, 5, -2);
    EXPECT_TRUE(CalPerpendicularLine2(kBase, CDblPoint(5, 0), 2, lines, 9, 1, 0));
    EXPECT_TRUE(lines.empty());
}

TEST(PlaneGeometry, PerpendicularOffThePlateIsRefused) {
    CapturingSink sink;
    CLine2 line(CDblPoint(1, 1), CDblPoint(2, 2));
    std::vector<CLine2> lines{line};
    EXPECT_FALSE(CalPerpendicularLine(kBase, CDblPoint(5, 0.02), 2, line, 1));
    EXPECT_FALSE(CalPerpendicularLine2(kBase, CDblPoint(5, 0.02), 2, lines, 1, 1, 0));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), (std::vector<CString>{"布置加劲肋不在母板上", "布置加劲肋不在母板上"}));
    ExpectLine(line, 1, 1, 2, 2);
    EXPECT_TRUE(lines.empty());

    sink.Clear();
    const CLine2 point(CDblPoint(3, 3), CDblPoint(3, 3));
    EXPECT_FALSE(CalPerpendicularLine(point, CDblPoint(3, 3), 2, line, 1));
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_TRUE(CalPerpendicularLine(kBase, CDblPoint(5, 0.01), 2, line, 1));
}

TEST(PlaneGeometry, EqualDivisionOfLines) {
    std::vector<CDblPoint> points{CDblPoint(-1, -1)};
    EXPECT_TRUE(EqualDistLine2Points(kBase, 1, points));
    ASSERT_EQ(points.size(), 3u);
    ExpectPoint(points[0], -1, -1);
    ExpectPoint(points[1], 0, 0);
    ExpectPoint(points[2], 10, 0);
    points.clear();
    EXPECT_TRUE(EqualDistLine2Points(kBase, 4, points));
    ASSERT_EQ(points.size(), 5u);
    ExpectPoint(points[1], 2.5, 0);
    ExpectPoint(points[4], 10, 0);
    EXPECT_FALSE(EqualDistLine2Points(kBase, 0, points));
    EXPECT_EQ(points.size(), 5u);
}

TEST(PlaneGeometry, DivisionOfArcs) {
    const CArc2 quarter(CDblPoint(1, 1), 2, 0, pi / 2);
    std::vector<CDblPoint> points;
    EXPECT_TRUE(GetDivArc2(quarter, points, 2));
    ASSERT_EQ(points.size(), 3u);
    ExpectPoint(points[0], 3, 1);
    ExpectPoint(points[1], 1 + std::sqrt(2.0), 1 + std::sqrt(2.0));
    ExpectPoint(points[2], 1, 3);

    const CQVCSArc2 clockwise(CString(), CDblPoint(0, 0), 1, pi, -pi);
    points.clear();
    EXPECT_TRUE(GetDivArc2(clockwise, points, 4));
    ASSERT_EQ(points.size(), 5u);
    ExpectPoint(points[0], -1, 0);
    ExpectPoint(points[2], 0, 1);
    ExpectPoint(points[4], 1, 0);

    // Fewer than one piece divides nothing.
    for (int count : {0, -3}) {
        EXPECT_FALSE(GetDivArc2(quarter, points, count));
        EXPECT_FALSE(GetDivArc2(clockwise, points, count));
    }
    EXPECT_EQ(points.size(), 5u);
}

TEST(PlaneGeometry, FilletArcInACorner) {
    struct Row {
        CDblPoint p0, p1, p2, p3;
        double cx, cy;
    };
    // Legs up and to the right of the corner; the second moved by (5, 5).
    const Row rows[] = {
        {{0, 0}, {0, 10}, {0, 0}, {10, 0}, 2, 2},
        {{0, 0}, {5, 15}, {5, 5}, {15, 5}, 7, 7},
    };
    for (const Row& row : rows) {
        CDblPoint p1 = row.p1, p2 = row.p2, p3 = row.p3, center;
        double start = 0, end = 0;
        EXPECT_TRUE(GetArcParameter(row.p0, p1, p2, p3, 2, center, start, end));
        ExpectPoint(center, row.cx, row.cy);
        EXPECT_NEAR(start, pi, 1e-12);
        EXPECT_NEAR(end, 3 * pi / 2, 1e-12);
        ExpectPoint(p2, row.p2.x, row.p2.y);
    }
    // A leg below the reference line takes its angle from the far side.
    CDblPoint center;
    double start = 0, end = 0;
    EXPECT_TRUE(GetArcParameter({0, 0}, {10, 0}, {0, 0}, {0, -10}, 1, center, start, end));
    ExpectPoint(center, 1, -1);
    EXPECT_NEAR(start, pi / 2, 1e-12);
    EXPECT_NEAR(end, pi, 1e-12);

    // Parallel legs or a leg of no length have no fillet.
    center = CDblPoint(9, 9);
    EXPECT_FALSE(GetArcParameter({0, 0}, {5, 0}, {0, 0}, {10, 0}, 1, center, start, end));
    EXPECT_FALSE(GetArcParameter({0, 0}, {0, 0}, {0, 0}, {10, 0}, 1, center, start, end));
    ExpectPoint(center, 9, 9);
}

TEST(PlaneGeometry, SortsKeepTheOrderOfEqualValues) {
    std::vector<CDblPoint> points{{3, 0}, {1, 5}, {1, 2}};
    SortNodesOnQVCurveByXValue(points);
    ExpectPoint(points[0], 1, 5);
    ExpectPoint(points[1], 1, 2);
    ExpectPoint(points[2], 3, 0);
    SortNodesOnQVCurveByYValue(points);
    ExpectPoint(points[0], 3, 0);
    ExpectPoint(points[2], 1, 5);
    EXPECT_DOUBLE_EQ(Get2PntsDist({0, 0}, {3, 4}), 5);
}

TEST(PlaneGeometry, TextToCharacterArray) {
    std::unique_ptr<char[]> array(CStringToCharArray("钢筋 A1"));
    EXPECT_STREQ(array.get(), CString("钢筋 A1").GetString());
    std::unique_ptr<char[]> empty(CStringToCharArray(""));
    EXPECT_STREQ(empty.get(), "");
}

CQVCurve LineArcLine() {
    CQVCurve curve;
    curve.AddCurveSegment(new CQVCSLine2("a", {0, 0}, {10, 0}), "", 1);
    curve.AddCurveSegment(new CQVCSArc2("b", {10, 5}, 5, -pi / 2, pi / 2), "", 1);
    curve.AddCurveSegment(new CQVCSLine2("c", {15, 5}, {15, 20}), "", 1);
    return curve;
}

TEST(CurveHelpers, LinePointsAndLinesOfAMixedCurve) {
    const CQVCurve curve = LineArcLine();
    std::vector<CDblPoint> points{{7, 7}};
    EXPECT_EQ(GetCurveLinePoints(curve, points), 3);
    ASSERT_EQ(points.size(), 3u);
    ExpectPoint(points[0], 0, 0);
    ExpectPoint(points[1], 10, 0);
    ExpectPoint(points[2], 15, 20);

    std::vector<CLine2> lines{CLine2()};
    GetCurveLines(curve, lines);
    ASSERT_EQ(lines.size(), 2u);
    ExpectLine(lines[1], 15, 5, 15, 20);

    CQVCurve joined = LineArcLine();
    AppendCurveSegments(joined, curve);
    EXPECT_EQ(joined.GetSegmentCount(), 6);
    EXPECT_NEAR(joined.Length(), 2 * curve.Length(), 1e-9);
}

TEST(CurveHelpers, PolylinesAndTheirMerging) {
    CQVCurve curve = LineArcLine();
    MakePolylineCurve(curve, {{0, 0}});
    EXPECT_TRUE(curve.IsEmpty());

    const std::vector<CDblPoint> points{{0, 0}, {1, 0}, {3, 0}, {3, 2}, {3, 5}, {1, 7}};
    SetCurvePoints(curve, points, false);
    EXPECT_EQ(curve.GetSegmentCount(), 5);
    SetCurvePoints(curve, points, true);
    std::vector<CLine2> lines;
    GetCurveLines(curve, lines);
    ASSERT_EQ(lines.size(), 3u);
    ExpectLine(lines[0], 0, 0, 3, 0);
    ExpectLine(lines[1], 3, 0, 3, 5);
    ExpectLine(lines[2], 3, 5, 1, 7);

    // A straight line that turns back is no continuation.
    SetCurvePoints(curve, {{0, 0}, {4, 0}, {2, 0}}, true);
    EXPECT_EQ(curve.GetSegmentCount(), 2);

    // Repeated points neither break a run nor stay; points that never move
    // leave one segment of no length; the curve keeps its name.
    struct Case {
        std::vector<CDblPoint> points;
        std::vector<CLine2> merged;
        double length;
    };
    const Case cases[] = {
        {{{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 3}, {10, 3}}, {CLine2({0, 0}, {10, 0}), CLine2({10, 0}, {10, 3})}, 13},
        {{{2, 2}, {2, 2}, {2, 2}}, {CLine2({2, 2}, {2, 2})}, 0},
        {{{2, 2}, {2, 2}}, {CLine2({2, 2}, {2, 2})}, 0},
        {{{1, 1}}, {}, 0},
        {{{0, 0}, {3, 4}, {3, 4}, {0, 0}}, {CLine2({0, 0}, {3, 4}), CLine2({3, 4}, {0, 0})}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points.size());
        curve.SetName("ZJ");
        SetCurvePoints(curve, c.points, true);
        EXPECT_EQ(curve.GetName(), CString("ZJ"));
        GetCurveLines(curve, lines);
        ASSERT_EQ(lines.size(), c.merged.size());
        for (std::size_t k = 0; k < lines.size(); ++k)
            ExpectLine(lines[k], c.merged[k].m_pt1.x, c.merged[k].m_pt1.y, c.merged[k].m_pt2.x, c.merged[k].m_pt2.y);
        EXPECT_DOUBLE_EQ(curve.Length(), c.length);
    }
    // On a long line of straight runs, repeats and turns the points give
    // the curve that merging the unmerged polyline gives, station by station.
    std::vector<CDblPoint> wavy;
    for (int k = 0; k < 300; ++k) wavy.emplace_back(10.0 * k, k % 7 == 3 ? 0.0 : 0.5 * (k / 9));
    wavy.insert(wavy.begin() + 40, wavy[40]);
    CQVCurve stepwise;
    MakePolylineCurve(stepwise, wavy);
    MergeCurveLineSegments(stepwise);
    SetCurvePoints(curve, wavy, true);
    ASSERT_EQ(curve.GetSegmentCount(), stepwise.GetSegmentCount());
    for (int k = 0; k < curve.GetSegmentCount(); ++k) {
        EXPECT_EQ(curve.GetSegment(k)->StartPoint(), stepwise.GetSegment(k)->StartPoint()) << k;
        EXPECT_EQ(curve.GetSegment(k)->EndPoint(), stepwise.GetSegment(k)->EndPoint()) << k;
    }
    EXPECT_EQ(curve.Length(), stepwise.Length());

    // Arcs stay in their place between the merged runs.
    CQVCurve mixed;
    mixed.AddCurveSegment(new CQVCSLine2("", {0, 0}, {5, 0}), "", 1);
    mixed.AddCurveSegment(new CQVCSLine2("", {5, 0}, {10, 0}), "", 1);
    mixed.AddCurveSegment(new CQVCSArc2("", {10, 5}, 5, -pi / 2, pi / 2), "", 1);
    mixed.AddCurveSegment(new CQVCSLine2("keep", {15, 5}, {15, 20}), "", 1);
    const double length = mixed.Length();
    MergeCurveLineSegments(mixed);
    ASSERT_EQ(mixed.GetSegmentCount(), 3);
    EXPECT_NE(dynamic_cast<const CQVCSArc2*>(mixed.GetSegment(1)), nullptr);
    EXPECT_EQ(mixed.GetSegment(2)->GetName(), CString("keep"));
    EXPECT_NEAR(mixed.Length(), length, 1e-9);
}

TEST(CurveHelpers, CurveFromLines) {
    CQVCurve curve = LineArcLine();
    SetCurveLines(curve, {CLine2({0, 0}, {0, 4}), CLine2({1, 1}, {2, 1})});
    ASSERT_EQ(curve.GetSegmentCount(), 2);
    EXPECT_EQ(curve.GetSegment(0)->GetName(), CString("line"));
    EXPECT_NEAR(curve.Length(), 5, 1e-12);
}

}  // namespace
