// Whole steps counted from a quotient that rounding may leave a hair short.
#include <gtest/gtest.h>

#include <limits>

#include "platform/numerics/NumericsCount.h"

TEST(NumericsCount, TruncatesAfterForgivingARoundingShortfall) {
    const struct {
        double quotient;
        int count;
    } rows[] = {
        {29999.9999 / 500.0, 60},  // a 30 m member measured 0.1 µm short
        {59.99999999999999, 60},  // 60° read back from radians
        {59.5, 59},
        {59.999, 59},  // a real shortfall of a thousandth of a step
        {60.0, 60},
        {0.0, 0},
        {-2.9999999, -3},
        {-2.5, -2},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e300, std::numeric_limits<int>::max()},
    };
    for (const auto& row : rows) EXPECT_EQ(TruncatedCount(row.quotient), row.count) << row.quotient;
}
