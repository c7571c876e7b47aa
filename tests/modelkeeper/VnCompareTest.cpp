#include "modelkeeper/core/VnCompare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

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

TEST(VnCompare, ToleranceComparisonsFollowTheirBoundaries) {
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

TEST(VnCompare, ExactlyOneOfLessEqualGreaterHolds) {
    const double values[] = {0.0, 1e-7, 1e-6, 2e-6, -1e-6, 1.0, -3.5};
    for (double a : values) {
        for (double b : values) {
            const int holds = IsLessEps(a, b, -1) + IsEqualEps(a, b, -1) + IsGreaterEps(a, b, -1);
            EXPECT_EQ(holds, 1) << a << " vs " << b;
        }
    }
}

TEST(VnCompare, EqualityHelpersCountTheToleranceAsSame) {
    EXPECT_TRUE(IsSameDouble(1.0, 1.5, 0.5));
    EXPECT_FALSE(IsSameDouble(1.0, 1.6, 0.5));
    EXPECT_TRUE(IsSameString("桥梁", "桥梁"));
    EXPECT_FALSE(IsSameString("Beam", "beam"));
    EXPECT_TRUE(IsSamePoint3({1, 2, 3}, {1 + 1e-6, 2 - 1e-6, 3}));
    EXPECT_FALSE(IsSamePoint3({1, 2, 3}, {1, 2, 3 + 2e-6}));
}

TEST(VnCompare, RemoveDuplicatesKeepsFirstOccurrences) {
    std::vector<CString> texts = {"b", "a", "b", "c", "a", "A"};
    RemoveDuplicatesKeepOrder(texts);
    EXPECT_EQ(texts, (std::vector<CString>{"b", "a", "c", "A"}));

    std::vector<int> numbers = {3, -1, 3, 7, -1};
    RemoveDuplicatesKeepOrder(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{3, -1, 7}));

    std::vector<int> empty;
    RemoveDuplicatesKeepOrder(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
