#include "curveworks/section/SectionCalcProp.h"

#include <gtest/gtest.h>

#include <algorithm>

using SectionCalcProp::Bound;

namespace
{

struct Props
{
    bool ok;
    double area, xc, yc, mx, my, ix, iy, ixy;
};

Props Calc(const std::vector<Bound>& bounds)
{
    Props p{};
    p.ok = SectionCalcProp::CalculateGenerSecProps(bounds, p.area, p.xc, p.yc, p.mx, p.my, p.ix, p.iy, p.ixy);
    return p;
}

// A closed rectangle, counter-clockwise unless reversed.
Bound Rect(double x0, double y0, double x1, double y1, bool solid, bool reversed = false)
{
    Bound b;
    b.m_vecPoint = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    if (reversed)
        std::reverse(b.m_vecPoint.begin(), b.m_vecPoint.end());
    b.m_bSolid = solid;
    return b;
}

}  // namespace

TEST(SectionCalcProp, UnitSquareInEitherOrder)
{
    for (bool reversed : {false, true})
    {
        const Props p = Calc({Rect(0, 0, 1, 1, true, reversed)});
        ASSERT_TRUE(p.ok);
        EXPECT_DOUBLE_EQ(p.area, 1.0);
        EXPECT_DOUBLE_EQ(p.xc, 0.5);
        EXPECT_DOUBLE_EQ(p.yc, 0.5);
        EXPECT_DOUBLE_EQ(p.mx, 0.5);
        EXPECT_DOUBLE_EQ(p.my, 0.5);
        EXPECT_DOUBLE_EQ(p.ix, 1.0 / 3.0);
        EXPECT_DOUBLE_EQ(p.iy, 1.0 / 3.0);
        EXPECT_DOUBLE_EQ(p.ixy, 0.25);
    }
}

TEST(SectionCalcProp, SquareWithAHoleWhateverTheOrders)
{
    for (bool outerReversed : {false, true})
    {
        for (bool holeReversed : {false, true})
        {
            const Props p = Calc({Rect(0, 0, 2, 2, true, outerReversed), Rect(0.5, 0.5, 1.5, 1.5, false, holeReversed)});
            ASSERT_TRUE(p.ok);
            EXPECT_DOUBLE_EQ(p.area, 3.0);
            EXPECT_DOUBLE_EQ(p.xc, 1.0);
            EXPECT_DOUBLE_EQ(p.yc, 1.0);
            EXPECT_DOUBLE_EQ(p.ix, 4.25);
            EXPECT_DOUBLE_EQ(p.iy, 4.25);
            // Centroidal second moment: (2^4 - 1^4) / 12.
            EXPECT_DOUBLE_EQ(p.ix - p.yc * p.yc * p.area, 15.0 / 12.0);
        }
    }
}

TEST(SectionCalcProp, RejectedBoundariesLeaveThePartialSums)
{
    // A hole alone: net area -1.
    Props p = Calc({Rect(0, 0, 1, 1, false)});
    EXPECT_FALSE(p.ok);
    EXPECT_DOUBLE_EQ(p.area, -1.0);
    EXPECT_EQ(p.mx, 0.0);
    EXPECT_EQ(p.my, 0.0);

    // A second boundary that is not closed: the first one's sums stay.
    Bound open = Rect(5, 5, 6, 6, true);
    open.m_vecPoint.back().x += 2e-6;
    p = Calc({Rect(0, 0, 1, 1, true), open});
    EXPECT_FALSE(p.ok);
    EXPECT_DOUBLE_EQ(p.area, 1.0);
    EXPECT_DOUBLE_EQ(p.xc, 0.5);  // still the raw first moment
    EXPECT_EQ(p.mx, 0.0);

    EXPECT_FALSE(Calc({}).ok);
}

TEST(SectionCalcProp, ClosureAndPointCount)
{
    Bound triangle;
    triangle.m_vecPoint = {{0, 0}, {2, 0}, {0, 2}, {0, 0}};
    Props p = Calc({triangle});
    ASSERT_TRUE(p.ok);
    EXPECT_DOUBLE_EQ(p.area, 2.0);
    EXPECT_DOUBLE_EQ(p.xc, 2.0 / 3.0);

    triangle.m_vecPoint.pop_back();
    EXPECT_FALSE(Calc({triangle}).ok);

    Bound nearlyClosed = Rect(0, 0, 1, 1, true);
    nearlyClosed.m_vecPoint.back().x = 5e-7;
    p = Calc({nearlyClosed});
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.area, 1.0, 1e-6);

    // A flat boundary adds nothing and is not refused by itself.
    Bound flat;
    flat.m_vecPoint = {{0, 0}, {1, 1}, {2, 2}, {0, 0}};
    p = Calc({Rect(0, 0, 1, 1, true), flat});
    ASSERT_TRUE(p.ok);
    EXPECT_DOUBLE_EQ(p.area, 1.0);
}
