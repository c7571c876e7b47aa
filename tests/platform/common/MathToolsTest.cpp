#include <gtest/gtest.h>

#include "platform/common/MathTools.h"

namespace {

TEST(GetValueByLinear, FollowsTheLineThroughBothPointsAlsoBeyondThem) {
    struct Case {
        double x, x1, x2, y1, y2, value;
    };
    const Case cases[] = {
        {0.5, 0, 1, 10, 20, 15},    // between
        {2, 0, 1, 10, 20, 30},      // beyond the second point
        {-1, 0, 1, 10, 20, 0},      // before the first
        {3, 4, 2, 1, 5, 3},         // points in either order
        {5, 0, 0, 1, 1, 1},         // no interval: the first value
    };
    for (const Case& row : cases)
        EXPECT_DOUBLE_EQ(math_tools::GetValueByLinear(row.x, row.x1, row.x2, row.y1, row.y2), row.value) << row.x;
}

}  // namespace
