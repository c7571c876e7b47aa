#include <gtest/gtest.h>

#include <vector>

#include "platform/common/IndicesWhere.h"

namespace {

// Lists shorter than, as long as, and several times a task's share, with
// none, some and all passing: the indexes come in list order.
TEST(IndicesWhereTest, FindsThePassingIndexesInOrder) {
    struct Case {
        std::size_t count;
        std::size_t perTask;
    };
    for (const Case& test : {Case{0, 4}, Case{3, 4}, Case{4, 4}, Case{37, 4}, Case{1000, 7}, Case{5, 0}}) {
        SCOPED_TRACE(test.count);
        std::vector<std::size_t> wanted;
        for (std::size_t k = 0; k < test.count; ++k)
            if (k % 5 != 3 && k % 2 == 0) wanted.push_back(k);
        const auto passes = [](std::size_t k) { return k % 5 != 3 && k % 2 == 0; };
        EXPECT_EQ(IndicesWhere(test.count, passes, test.perTask), wanted);
        EXPECT_TRUE(IndicesWhere(test.count, [](std::size_t) { return false; }, test.perTask).empty());
        EXPECT_EQ(IndicesWhere(test.count, [](std::size_t) { return true; }, test.perTask).size(), test.count);
    }
}

}  // namespace
