#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/numerics/CArc2.h"
#include "platform/numerics/CDblRect.h"
#include "platform/numerics/CLine2.h"
#include "platform/numerics/NumericsTolerance.h"

namespace {

TEST(LineAndPoint, IntersectionsBySegmentAndByLine) {
    struct Case {
        const char* what;
        CLine2 first;
        CLine2 second;
        int mode;
        int found;
        CDblPoint point;
    };
    const Case cases[] = {
        {"crossing", CLine2(0, 0, 10, 10), CLine2(0, 10, 10, 0), 0, 1, {5, 5}},
        {"at an end", CLine2(0, 0, 10, 0), CLine2(10, -5, 10, 5), 0, 1, {10, 0}},
        {"short of the other", CLine2(0, 0, 10, 0), CLine2(5, 1, 5, 5), 0, 0, {}},
        {"the other's line", CLine2(0, 0, 10, 0), CLine2(5, 1, 5, 5), 2, 1, {5, 0}},
        {"beyond this segment", CLine2(0, 0, 4, 0), CLine2(5, 1, 5, 5), 2, 0, {}},
        {"parallel", CLine2(0, 0, 10, 0), CLine2(0, 1, 10, 1), 0, 0, {}},
        {"zero length", CLine2(3, 3, 3, 3), CLine2(0, 0, 10, 10), 2, 0, {}},
        {"mode 1 is not offered", CLine2(0, 0, 10, 10), CLine2(0, 10, 10, 0), 1, 0, {}},
    };
    for (const Case& row : cases) {
        CDblPoint point(-99, -99);
        EXPECT_EQ(row.first.Intersection(row.second, point, row.mode), row.found) << row.what;
        if (row.found) {
            EXPECT_EQ(point, row.point) << row.what;
        }
    }
}

TEST(LineAndPoint, EndsWithinTheToleranceOfTheCallersChoice) {
    const CLine2 first(0, 0, 10, 0);
    const CLine2 second(10.0005, -5, 10.0005, 5);
    CDblPoint point;
    EXPECT_EQ(first.Intersection(second, point, 0), 0);
    {
        ScopedTolerance guard(EqualDistance, 0.001);
        EXPECT_EQ(first.Intersection(second, point, 0), 1);
        double seen = 0;
        std::thread other([&] { seen = EqualDistance; });
        other.join();
        EXPECT_DOUBLE_EQ(seen, 1e-6);
    }
    EXPECT_DOUBLE_EQ(EqualDistance, 1e-6);
}

TEST(LineAndPoint, ConstructionMidPointAndOffsets) {
    CLine2 line;
    line.Set(0, 0, 10, 0);
    EXPECT_EQ(line.MidPoint(), CDblPoint(5, 0));
    EXPECT_DOUBLE_EQ(line.Length(), 10);
    EXPECT_DOUBLE_EQ(Distance(CDblPoint(0, 0), CDblPoint(3, 4)), 5);
    const CLine2 left = line.OffsetLeft(2);
    EXPECT_EQ(left.m_pt1, CDblPoint(0, 2));
    EXPECT_EQ(left.m_pt2, CDblPoint(10, 2));
    const CLine2 right = line.OffsetRight(2);
    EXPECT_EQ(right.m_pt1, CDblPoint(0, -2));
    line.SelfOffsetRight(-1);
    EXPECT_EQ(line.m_pt2, CDblPoint(10, 1));
    CLine2 point(1, 1, 1, 1);
    point.SelfOffsetLeft(5);
    EXPECT_EQ(point.m_pt1, CDblPoint(1, 1));
}

TEST(LineAndPoint, RunsInXAndMirrorImages) {
    const CLine2 slope(1.0, 1.0, 4.0, 5.0);
    EXPECT_DOUBLE_EQ(slope.Dx(), 3.0);
    EXPECT_DOUBLE_EQ(CLine2(4.0, 0.0, 1.0, 0.0).Dx(), -3.0);

    struct Case { CLine2 axis; CDblPoint point, image; };
    const Case cases[] = {
        {CLine2(0, 0, 10, 0), {3, 2}, {3, -2}},     // about the x axis
        {CLine2(5, -1, 5, 7), {2, 4}, {8, 4}},      // about x = 5
        {CLine2(0, 0, 1, 1), {2, 0}, {0, 2}},       // about y = x
        {CLine2(0, 1, 2, 1), {7, 1}, {7, 1}},       // a point on the axis stays
        {CLine2(3, 3, 3, 3), {1, 2}, {1, 2}},       // a null axis mirrors nothing
    };
    for (const Case& c : cases) {
        const CDblPoint image = c.axis.MirrorPoint(c.point);
        EXPECT_NEAR(image.x, c.image.x, 1e-12);
        EXPECT_NEAR(image.y, c.image.y, 1e-12);
    }
}

TEST(LineAndPoint, PointInRectangleWithItsTolerance) {
    const CDblRect rect(0, 10, 20, 0);
    EXPECT_NE(rect.PtInRect(CDblPoint(5, 5)), 0);
    EXPECT_NE(rect.PtInRect(CDblPoint(20, 10)), 0);
    EXPECT_EQ(rect.PtInRect(CDblPoint(20.005, 5)), 0);
    {
        ScopedTolerance guard(CDblRect::s_epsilon, 0.01);
        EXPECT_NE(rect.PtInRect(CDblPoint(20.005, 5)), 0);
    }
    EXPECT_EQ(rect.PtInRect(CDblPoint(-1, 5)), 0);
    EXPECT_NE(CDblRect(20, 0, 0, 10).PtInRect(CDblPoint(5, 5)), 0);
}

TEST(LineAndPoint, TheAngleBetweenTwoLinesIsTheUnsignedDeflection) {
    constexpr double pi = 3.14159265358979323846;
    const CLine2 east(0, 0, 10, 0);
    const struct {
        const char* what;
        CLine2 other;
        double angle;
    } rows[] = {
        {"straight on", CLine2(10, 0, 30, 0), 0},
        {"a left quarter turn", CLine2(10, 0, 10, 5), pi / 2},
        {"a right quarter turn, the same", CLine2(10, 0, 10, -5), pi / 2},
        {"30 degrees to the right", CLine2(10, 0, 10 + std::sqrt(3.0), -1), pi / 6},
        {"turning back", CLine2(10, 0, 0, 0), pi},
        {"a null line", CLine2(10, 0, 10, 0), 0},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(east.Angle(row.other), row.angle, 1e-12) << row.what;
        EXPECT_NEAR(row.other.Angle(east), row.angle, 1e-12) << row.what << ", the other way round";
    }
}

TEST(LineAndPoint, RotateTurnsAboutTheStart) {
    constexpr double quarter = 1.5707963267948966;
    const CLine2 line(1, 1, 4, 5);
    const CLine2 right = line.Rotate(-quarter);
    EXPECT_EQ(right.m_pt1, CDblPoint(1, 1));
    EXPECT_EQ(right.m_pt2, CDblPoint(5, -2));
    EXPECT_EQ(line.Rotate(quarter).m_pt2, CDblPoint(-3, 4));
    CLine2 turned = line;
    turned.SelfRotate(-quarter);
    EXPECT_EQ(turned.m_pt2, right.m_pt2);
    EXPECT_NEAR(turned.Length(), 5, 1e-12);
}

TEST(LineAndPoint, TheFilletArcTouchesBothLinesInsideTheBend) {
    constexpr double pi = 3.14159265358979323846;
    const struct {
        const char* what;
        CLine2 first, second;
        CDblPoint center;
        double start, sweep;
    } rows[] = {
        {"left turn", CLine2(0, 0, 10, 0), CLine2(10, 0, 10, 10), {8, 2}, -pi / 2, pi / 2},
        {"right turn", CLine2(0, 0, 10, 0), CLine2(10, 0, 10, -10), {8, -2}, pi / 2, -pi / 2},
        // The lines are taken infinite: the second need not start where the
        // first ends.
        {"lines apart", CLine2(0, 0, 5, 0), CLine2(10, 3, 10, 10), {8, 2}, -pi / 2, pi / 2},
    };
    for (const auto& row : rows) {
        const CArc2 arc(row.first, row.second, 2);
        EXPECT_EQ(arc.m_ptCenter, row.center) << row.what;
        EXPECT_DOUBLE_EQ(arc.m_dRadius, 2) << row.what;
        EXPECT_NEAR(arc.StartAngle(), row.start, 1e-12) << row.what;
        EXPECT_NEAR(arc.Sweep(), row.sweep, 1e-12) << row.what;
    }

    // A bend of 60 degrees: the centre on the bisector at r / cos(phi / 2)
    // from the corner, the arc's ends on the lines.
    const CLine2 first(0, 0, 10, 0);
    const CLine2 second(10, 0, 10 + 5, 5 * std::sqrt(3.0));
    const CArc2 arc(first, second, 3);
    EXPECT_NEAR(arc.m_ptCenter.DistanceTo(CDblPoint(10, 0)), 3 / std::cos(pi / 6), 1e-9);
    EXPECT_NEAR(first.Distance(arc.m_ptCenter), 3, 1e-9);
    EXPECT_NEAR(arc.m_ptCenter.y, 3, 1e-9);
    EXPECT_NEAR(first.Distance(arc.StartPoint()), 0, 1e-9);
    EXPECT_NEAR(CLine2(10, 0, 20, 10 * std::sqrt(3.0)).Distance(arc.EndPoint()), 0, 1e-9);

    const CArc2 straight(first, CLine2(10, 0, 20, 0), 3);
    EXPECT_EQ(straight.m_ptCenter, CDblPoint(10, 0)) << "parallel lines have no fillet";
    EXPECT_EQ(straight.m_dRadius, 0);
    EXPECT_EQ(straight.Sweep(), 0);
}

TEST(BSpline, ValidityNeedsTwoDistinctFinitePoints) {
    const CDblPoint zero;
    EXPECT_TRUE(CQVCSBSpline2("B样条", CDblPointArray{{0, 0}, {1, 1}}, zero, zero).CheckValidity());
    EXPECT_FALSE(CQVCSBSpline2("B样条", CDblPointArray{{1, 1}, {1, 1}}, zero, zero).CheckValidity());
    EXPECT_FALSE(CQVCSBSpline2("B样条", CDblPointArray{{1, 1}}, zero, zero).CheckValidity());
    EXPECT_FALSE(CQVCSBSpline2("B样条", CDblPointArray{}, zero, zero).CheckValidity());
    EXPECT_FALSE(
        CQVCSBSpline2("B样条", CDblPointArray{{0, 0}, {1, std::nan("")}, {2, 1}}, zero, zero).CheckValidity());
}

}  // namespace
