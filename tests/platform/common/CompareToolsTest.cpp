#include "platform/common/CompareTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>

namespace {

TEST(CompareTools, TolerantComparisons) {
    struct Case {
        double a;
        double b;
        double precision;
        bool equal, less, great, lessEqual, greatEqual;
    };
    const Case cases[] = {
        {1.0, 1.0, 0.0, true, false, false, true, true},
        {1.0, 1.05, 0.1, true, false, false, true, true},
        {1.0, 1.2, 0.1, false, true, false, true, false},
        {1.2, 1.0, 0.1, false, false, true, false, true},
        {-99.91, -99.9100000001, 1e-6, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(compare_tools::is_equal(c.a, c.b, c.precision), c.equal);
        EXPECT_EQ(compare_tools::is_not_equal(c.a, c.b, c.precision), !c.equal);
        EXPECT_EQ(compare_tools::is_less(c.a, c.b, c.precision), c.less);
        EXPECT_EQ(compare_tools::is_great(c.a, c.b, c.precision), c.great);
        EXPECT_EQ(compare_tools::is_less_equal(c.a, c.b, c.precision), c.lessEqual);
        EXPECT_EQ(compare_tools::is_great_equal(c.a, c.b, c.precision), c.greatEqual);
    }
    EXPECT_FALSE(compare_tools::is_equal(1.0, std::nan(""), 1.0));
}

TEST(CompareTools, PrecisionIsPerThreadAndScoped) {
    const double common = compare_tools::m_precision;
    EXPECT_TRUE(compare_tools::is_equal(1.0, 1.0 + common / 2));
    EXPECT_FALSE(compare_tools::is_equal(1.0, 1.0 + common * 2));
    {
        compare_tools::precision_guard guard(0.5);
        EXPECT_TRUE(compare_tools::is_equal(1.0, 1.4));
        double seenByOtherThread = 0.0;
        std::thread([&seenByOtherThread] { seenByOtherThread = compare_tools::m_precision; }).join();
        EXPECT_EQ(seenByOtherThread, common);
    }
    EXPECT_EQ(compare_tools::m_precision, common);
}

struct EpsCase {
    double a;
    double b;
    double eps;
    bool equal;
    bool greater;
    bool greaterEqual;
    bool less;
    bool lessEqual;
};

TEST(CompareTools, ToleranceComparisonsFollowTheirBoundaries) {
    const EpsCase cases[] = {
        // A difference equal to the tolerance counts as a difference.
        {1.0, 1.5, 0.5, false, false, false, true, true},
        {1.5, 1.0, 0.5, false, true, true, false, false},
        // The default tolerance of 1e-6.
        {1.0, 1.0000005, -1, true, false, true, false, true},
        {1.0, 1.000002, -1, false, false, false, true, true},
        {1.0000005, 1.0, -1, true, false, true, false, true},
        // An explicit zero makes equality impossible.
        {2.0, 2.0, 0.0, false, false, true, false, true},
        {2.0, 1.0, 0.0, false, true, true, false, false},
    };
    for (const EpsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " eps " << c.eps);
        EXPECT_EQ(IsEqualEps(c.a, c.b, c.eps), c.equal);
        EXPECT_EQ(IsGreaterEps(c.a, c.b, c.eps), c.greater);
        EXPECT_EQ(IsGreaterEqualEps(c.a, c.b, c.eps), c.greaterEqual);
        EXPECT_EQ(IsLessEps(c.a, c.b, c.eps), c.less);
        EXPECT_EQ(IsLessEqualEps(c.a, c.b, c.eps), c.lessEqual);
    }
}

TEST(CompareTools, ExactlyOneOfLessEqualGreaterHolds) {
    const double values[] = {0.0, 1e-7, 1e-6, 2e-6, -1e-6, 1.0, -3.5};
    for (double a : values) {
        for (double b : values) {
            const int holds = IsLessEps(a, b, -1) + IsEqualEps(a, b, -1) + IsGreaterEps(a, b, -1);
            EXPECT_EQ(holds, 1) << a << " vs " << b;
        }
    }
}

}  // namespace
