#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/common/IndicesWhere.h"

namespace {

// Lists shorter than, as long as, and several times a task's share, with
// null items, none passing and all passing: the indexes come in list order.
TEST(IndicesWhereTest, FindsThePassingItemsInOrder) {
    struct Case {
        std::size_t count;
        std::size_t perTask;
    };
    for (const Case& test : {Case{0, 4}, Case{3, 4}, Case{4, 4}, Case{37, 4}, Case{1000, 7}}) {
        SCOPED_TRACE(test.count);
        std::vector<std::unique_ptr<int>> items;
        std::vector<std::size_t> even;
        for (std::size_t k = 0; k < test.count; ++k) {
            items.push_back(k % 5 == 3 ? nullptr : std::make_unique<int>(static_cast<int>(k)));
            if (k % 5 != 3 && k % 2 == 0) even.push_back(k);
        }
        EXPECT_EQ(IndicesWhere(items, [](int value) { return value % 2 == 0; }, test.perTask), even);
        EXPECT_TRUE(IndicesWhere(items, [](int) { return false; }, test.perTask).empty());
        EXPECT_EQ(IndicesWhere(items, [](int) { return true; }, test.perTask).size(), test.count - (test.count + 1) / 5);
    }
}

}  // namespace
