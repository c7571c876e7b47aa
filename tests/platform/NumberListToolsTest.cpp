#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/CString.h"
#include "platform/common/NumberListTools.h"

namespace {

TEST(NumberListTools, NumbersAndRangesInTextOrder) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    } const cases[] = {
        {"", {}},
        {"3,1,3", {3, 1, 3}},
        {"1 2\t3", {1, 2, 3}},
        {"5-8", {5, 6, 7, 8}},
        {"8-5", {8, 7, 6, 5}},
        {"10-20/5,2", {10, 15, 20, 2}},
        {"10-21/5", {10, 15, 20}},
        {"1,,2", {1, 2}},
        // Pieces of another form are skipped.
        {"a,-3,4-,1-2/0,1.5,7", {7}},
        {"1-2000000", {}},
        {"12345678901", {}},
    };
    for (const Case& row : cases) EXPECT_EQ(string_tools::CalQVNumber(row.text), row.numbers) << row.text;
}

}  // namespace
