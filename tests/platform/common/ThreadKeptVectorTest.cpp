#include "platform/common/ThreadKeptVector.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A distinct item type, so that no other user of the thread's vector
// interferes.
struct KeptItem {
    int value = 0;
};

TEST(ThreadKeptVector, TheNextUseOnTheThreadFindsTheItemsAndStorageTheLastLeft) {
    const KeptItem* storage = nullptr;
    {
        ThreadKeptVector<KeptItem> first;
        first.Items().assign(100, KeptItem{7});
        storage = first.Items().data();
    }
    ThreadKeptVector<KeptItem> second;
    ASSERT_EQ(second.Items().size(), 100u);
    EXPECT_EQ(second.Items().front().value, 7);
    EXPECT_EQ(second.Items().data(), storage);
}

TEST(ThreadKeptVector, AUseInsideAnotherOrOnAnotherThreadStartsEmpty) {
    { ThreadKeptVector<KeptItem>().Items().assign(3, KeptItem{1}); }
    ThreadKeptVector<KeptItem> outer;
    ASSERT_EQ(outer.Items().size(), 3u);
    {
        ThreadKeptVector<KeptItem> inner;
        EXPECT_TRUE(inner.Items().empty());
        inner.Items().push_back(KeptItem{2});
    }
    // The inner use does not touch the outer one's items.
    EXPECT_EQ(outer.Items().size(), 3u);
    std::size_t otherThread = 99;
    std::thread([&otherThread] { otherThread = ThreadKeptVector<KeptItem>().Items().size(); }).join();
    EXPECT_EQ(otherThread, 0u);
}

}  // namespace
