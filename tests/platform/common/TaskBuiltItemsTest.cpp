#include "platform/common/TaskBuiltItems.h"

#include <gtest/gtest.h>

#include <tbb/parallel_for.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

// Counts the items alive, so that a test sees which were destroyed.
struct CountedItem {
    static inline std::atomic<int> alive{0};
    CountedItem() { ++alive; }
    ~CountedItem() { --alive; }
    int value = 5;
    std::string text = "slot";
};

TEST(TaskBuiltItems, ItemsBuiltOnManyThreadsAreDefaultItemsAndAllAreDestroyed) {
    {
        TaskBuiltItems<CountedItem> items(1000);
        EXPECT_EQ(items.size(), 1000u);
        EXPECT_EQ(CountedItem::alive, 0);
        tbb::parallel_for(std::size_t{0}, items.size(),
                          [&](std::size_t k) { items.Build(k).value += static_cast<int>(k); });
        EXPECT_EQ(CountedItem::alive, 1000);
        for (std::size_t k = 0; k < items.size(); ++k) {
            ASSERT_EQ(items[k].value, 5 + static_cast<int>(k));
            ASSERT_EQ(items[k].text, "slot");
        }
    }
    EXPECT_EQ(CountedItem::alive, 0);
}

// A task that fails leaves items unbuilt: the list destroys the others and
// never one that was not built.
TEST(TaskBuiltItems, AFailedFillingLeavesOnlyTheBuiltItemsToDestroy) {
    EXPECT_THROW(
        {
            TaskBuiltItems<CountedItem> items(10);
            for (std::size_t k = 0; k < items.size(); k += 2) items.Build(k);
            EXPECT_EQ(CountedItem::alive, 5);
            throw std::runtime_error("task failed");
        },
        std::runtime_error);
    EXPECT_EQ(CountedItem::alive, 0);
    const TaskBuiltItems<CountedItem> none(0);
    EXPECT_EQ(none.size(), 0u);
}

}  // namespace
