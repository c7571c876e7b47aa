#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/afx/CArchive.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/calcpack/CQVMathLib2.h"
#include "platform/numerics/CDblRect.h"
#include "platform/numerics/CLine2.h"
#include "platform/shapes/CVnAxis3D.h"
#include "platform/shapes/CVnPoint3D.h"
#include "platform/shapes/PolygonServices.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

using Polygons = std::vector<CVnPolygon2D>;

CVnPolygon2D Box(double minX, double minY, double maxX, double maxY, bool solid = true) {
    return CVnPolygon2D({{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}, solid);
}

double SolidArea(const Polygons& polygons) {
    double outer = 0, inner = 0;
    area(polygons, outer, inner);
    return outer - inner;
}

CQVCurve Polyline(const std::vector<CDblPoint>& points) {
    CQVCurve curve;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        curve.AddCurveSegment(new CQVCSLine2(CString(), points[i], points[i + 1]), CString(), 1);
    return curve;
}

std::vector<CDblPoint> Corners(const CQVCurve& curve) {
    std::vector<CDblPoint> corners;
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        if (i == 0) corners.push_back(curve.GetSegment(i)->StartPoint());
        corners.push_back(curve.GetSegment(i)->EndPoint());
    }
    return corners;
}

TEST(LineEdits, ExTrimMovesAnEndOntoTheCrossingLine) {
    struct Case {
        const char* what;
        CLine2 line;
        bool start;
        bool moved;
        CLine2 expected;
    };
    const CLine2 wall(5, -10, 5, 10);
    const Case cases[] = {
        {"start extended", CLine2(8, 2, 20, 2), true, true, CLine2(5, 2, 20, 2)},
        {"start trimmed", CLine2(0, 0, 10, 0), true, true, CLine2(5, 0, 10, 0)},
        {"end extended", CLine2(0, 0, 2, 2), false, true, CLine2(0, 0, 5, 5)},
        {"parallel stays", CLine2(0, 0, 0, 9), true, false, CLine2(0, 0, 0, 9)},
    };
    for (const Case& row : cases) {
        CLine2 line = row.line;
        EXPECT_EQ(row.start ? line.ExTrimStart(wall) : line.ExTrimEnd(wall), row.moved) << row.what;
        EXPECT_EQ(line.m_pt1, row.expected.m_pt1) << row.what;
        EXPECT_EQ(line.m_pt2, row.expected.m_pt2) << row.what;
    }
    CDblPoint point;
    EXPECT_EQ(CLine2(0, 0, 1, 0).Intersection(CLine2(5, 1, 5, 2), point, 3), 1);
    EXPECT_EQ(point, CDblPoint(5, 0));
}

TEST(LineEdits, SetFormsLengthsMovesAndNormalize) {
    const double quarter = std::acos(0.0);
    const CLine2 up(quarter, CDblPoint(1, 1), 4);
    EXPECT_EQ(up.m_pt2, CDblPoint(1, 5));
    CLine2 same;
    same.Set(quarter, 4, CDblPoint(1, 1));
    EXPECT_EQ(same.m_pt2, up.m_pt2);

    CLine2 line(0, 0, 10, 0);
    line.Lengthen(2);
    EXPECT_EQ(line.m_pt1, CDblPoint(-2, 0));
    EXPECT_EQ(line.m_pt2, CDblPoint(12, 0));
    line.Shorten(1);
    line.ShortenEnd(1);
    EXPECT_EQ(line.m_pt1, CDblPoint(-1, 0));
    EXPECT_EQ(line.m_pt2, CDblPoint(10, 0));
    line.SelfMove(1, 3);
    EXPECT_EQ(line.m_pt1, CDblPoint(0, 3));

    CLine2 leftward(10, 0, 0, 5);
    leftward.Normalize();
    EXPECT_EQ(leftward.m_pt1, CDblPoint(0, 5));
    CLine2 downward(2, 9, 2, 1);
    downward.Normalize();
    EXPECT_EQ(downward.m_pt1, CDblPoint(2, 1));

    CLine2 stored(1, 2, 3, 4);
    const CLine2 loaded = ArchiveRoundTrip<CLine2>(stored, [](CLine2& value, CArchive& ar) {
        if (ar.IsStoring()) ar << value; else ar >> value;
    });
    EXPECT_EQ(loaded.m_pt1, stored.m_pt1);
    EXPECT_EQ(loaded.m_pt2, stored.m_pt2);
}

TEST(RectanglesAndVectors, InflateIntersectCentreAndCrossProducts) {
    CDblRect rect(0, 10, 20, 0);
    rect.InflateRect(1, 2);
    EXPECT_DOUBLE_EQ(rect.left, -1);
    EXPECT_DOUBLE_EQ(rect.right, 21);
    EXPECT_DOUBLE_EQ(rect.top, 12);
    EXPECT_DOUBLE_EQ(rect.bottom, -2);
    EXPECT_EQ(rect.CenterPoint(), CDblPoint(10, 5));
    CDblRect overlap;
    EXPECT_TRUE(overlap.IntersectRect(CDblRect(0, 10, 20, 0), CDblRect(15, 30, 40, 5)));
    EXPECT_EQ(overlap.CenterPoint(), CDblPoint(17.5, 7.5));
    EXPECT_FALSE(overlap.IntersectRect(CDblRect(0, 10, 20, 0), CDblRect(30, 10, 40, 0)));
    EXPECT_DOUBLE_EQ(overlap.Width(), 0);

    const CVnPoint3D z = CVnPoint3D(1, 0, 0) ^ CVnPoint3D(0, 1, 0);
    EXPECT_EQ(z, CVnPoint3D(0, 0, 1));
    CVnPoint3D sum = (CVnPoint3D(1, 2, 2) + CVnPoint3D(1, 2, 2)) * 0.5 - CVnPoint3D(0, 0, 0);
    EXPECT_DOUBLE_EQ(sum.Normalize(), 3);
    CVnAxis3D axis;
    axis.SetOrg(1, 2, 3);
    axis.SetXDir(0, 1, 0);
    EXPECT_EQ(axis.m_ptOrigin, CVnPoint3D(1, 2, 3));
    EXPECT_EQ(axis.m_ptAxisX, CVnPoint3D(0, 1, 0));

    CQVMathLib2::Vector3d vector(CDblPoint3(1, 1, 1), CDblPoint3(4, 5, 1));
    EXPECT_DOUBLE_EQ(vector.Length(), 5);
    vector.Normalize();
    EXPECT_DOUBLE_EQ(vector.X(), 0.6);
    EXPECT_DOUBLE_EQ((vector * 10).Dot(CQVMathLib2::Vector3d(0, 1, 0)), 8);
}

TEST(PolygonUnion, TouchingSolidsUniteAndHolesStay) {
    Polygons united;
    ASSERT_TRUE(bool_add({Box(0, 0, 2, 1)}, {Box(2, 0, 3, 1)}, united));
    ASSERT_EQ(united.size(), 1u);
    EXPECT_TRUE(united[0].m_bSolid);
    EXPECT_EQ(united[0].m_vecPoint.size(), 5u);   // a rectangle, closed: no seam is left
    EXPECT_DOUBLE_EQ(SolidArea(united), 3);

    // A solid over part of another list's hole fills that part only.
    ASSERT_TRUE(bool_add({Box(0, 0, 4, 4), Box(1, 1, 3, 3, false)}, {Box(1, 1, 2, 3)}, united));
    EXPECT_DOUBLE_EQ(SolidArea(united), 14);
    ASSERT_TRUE(bool_add({}, {Box(0, 0, 1, 1)}, united));
    EXPECT_DOUBLE_EQ(SolidArea(united), 1);
    ASSERT_TRUE(bool_add({}, {}, united));
    EXPECT_TRUE(united.empty());
    EXPECT_FALSE(bool_add({Box(0, 0, NAN, 1)}, {}, united));

    Polygons common;
    ASSERT_TRUE(BoolYu(Box(0, 0, 2, 2), Box(1, 1, 3, 3), common));
    EXPECT_DOUBLE_EQ(SolidArea(common), 1);
}

TEST(PolygonInsideTests, ToleranceWidensTheBoundary) {
    const CVnPolygon2D box = Box(0, 0, 10, 10);
    EXPECT_TRUE(IsInnerPolygonEx(box, CVnPoint2D(5, 5), 0));
    EXPECT_TRUE(IsInnerPolygonEx(box, CVnPoint2D(10.05, 5), 0.1));
    EXPECT_FALSE(IsInnerPolygonEx(box, CVnPoint2D(10.2, 5), 0.1));
    EXPECT_TRUE(contains(CVnRect2D(0, 0, 10, 10), CVnPoint2D(10, 0)));
    EXPECT_FALSE(contains(CVnRect2D(0, 0, 10, 10), CVnPoint2D(10.001, 0)));
}

TEST(CurveEdits, OffsetsOfAnLMeetAtMitres) {
    CQVCurve curve = Polyline({{0, 0}, {100, 0}, {100, 100}});
    CQVCurve left, right;
    ASSERT_EQ(curve.Offset(10, left), 1);
    ASSERT_EQ(curve.Offset(-10, right), 1);
    const std::vector<CDblPoint> expectedLeft{{0, 10}, {90, 10}, {90, 100}};
    const std::vector<CDblPoint> expectedRight{{0, -10}, {110, -10}, {110, 100}};
    EXPECT_EQ(Corners(left), expectedLeft);
    EXPECT_EQ(Corners(right), expectedRight);

    // Straight on needs no mitre; a counter-clockwise arc offset to its
    // left keeps its centre and shrinks its radius; a spline offsets to its
    // exact parallel but is not moved.
    ASSERT_EQ(Polyline({{0, 0}, {5, 0}, {10, 0}}).Offset(1, left), 1);
    EXPECT_EQ(Corners(left).back(), CDblPoint(10, 1));
    CQVCurve arc;
    arc.AddCurveSegment(new CQVCSArc2(CString(), CDblPoint(), 5, 0, 1), CString(), 1);
    ASSERT_EQ(arc.Offset(1, left), 1);
    EXPECT_EQ(left.StartPoint(), CDblPoint(4, 0));
    EXPECT_EQ(arc.SelfMove(1, 1), 1);
    EXPECT_EQ(arc.StartPoint(), CDblPoint(6, 1));
    CQVCurve spline;
    spline.AddCurveSegment(new CQVCSBSpline2(CString(), CDblPointArray{{0, 0}, {5, 2}, {10, 0}}, {}, {}), CString(), 1);
    ASSERT_EQ(spline.Offset(1, left), 1);
    CDblPoint nearest;
    EXPECT_NEAR(spline.ShortestDistance(left.GetSegment(0)->MiddlePoint(), nearest), 1, 1e-9);
    EXPECT_EQ(spline.SelfMove(1, 1), 1) << "a spline moves by its defining points";
    EXPECT_EQ(spline.StartPoint(), CDblPoint(1, 1));
}

TEST(CurveEdits, ExtendMoveAndMirrorInPlace) {
    CQVCurve curve = Polyline({{0, 0}, {10, 0}, {10, 10}});
    curve.SetName("等温线");
    ASSERT_EQ(curve.SelfTangentExtend(2), 1);
    EXPECT_EQ(Corners(curve), (std::vector<CDblPoint>{{-2, 0}, {10, 0}, {10, 12}}));
    EXPECT_DOUBLE_EQ(curve.Length(), 24);
    ASSERT_EQ(curve.SelfMove(1, -1), 1);
    EXPECT_EQ(curve.StartPoint(), CDblPoint(-1, -1));
    ASSERT_EQ(curve.SelfMirror(CQVCSLine2(CString(), CDblPoint(0, 0), CDblPoint(0, 1))), 1);
    EXPECT_EQ(Corners(curve), (std::vector<CDblPoint>{{1, -1}, {-11, -1}, {-11, 11}}));
    EXPECT_EQ(curve.GetName(), CString("等温线"));
}

TEST(CurveEdits, InnerCurvesBetweenPointsAndValues) {
    const CQVCurve curve = Polyline({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
    CQVCurve part;
    ASSERT_EQ(curve.InnerCurveBetweenPoints(CDblPoint(10, 5), CDblPoint(4, 1), part), 1);
    EXPECT_EQ(Corners(part), (std::vector<CDblPoint>{{4, 0}, {10, 0}, {10, 5}}));
    EXPECT_EQ(curve.InnerCurveBetweenPoints(CDblPoint(3, 0), CDblPoint(3, 0), part), 0);

    // The vertical leg lies on the band's edge and is kept whole.
    ASSERT_EQ(curve.InnerCurveX(5, 10, part), 1);
    EXPECT_EQ(Corners(part), (std::vector<CDblPoint>{{5, 0}, {10, 0}, {10, 10}}));
    ASSERT_EQ(curve.InnerCurveY(12, 2, part), 1);
    EXPECT_EQ(Corners(part), (std::vector<CDblPoint>{{10, 2}, {10, 10}, {20, 10}}));
    EXPECT_EQ(curve.InnerCurveX(30, 40, part), 0);
    EXPECT_TRUE(part.IsEmpty());
}

}  // namespace
