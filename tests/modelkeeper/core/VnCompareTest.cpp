#include "modelkeeper/core/VnCompare.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
