#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "platform/arcs/CQVCSBSpline2.h"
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
