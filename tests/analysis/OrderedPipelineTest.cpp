#include "analysis/OrderedPipeline.h"

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Items made out of order on several threads (later ones sooner) reach
// consume in their order, one at a time, never more than the window
// ahead, on one thread or on eight.
TEST(OrderedPipelineTest, HandsItemsOnInOrderWithinTheWindow) {
    for (const int threads : {1, 8}) {
        tbb::global_control control(tbb::global_control::max_allowed_parallelism, threads);
        constexpr size_t count = 200, window = 5;
        std::vector<int> made(count, 0);
        std::vector<size_t> order;
        std::atomic<size_t> started{0}, consumedCount{0}, inConsume{0};
        std::atomic<size_t> widest{0};
        bool overlapped = false;
        const auto make = [&](size_t j) {
            const size_t ahead = ++started - consumedCount.load();
            if (ahead > window) widest = ahead;  // a failure only; read after the run
            std::this_thread::sleep_for(std::chrono::microseconds(j % 7 == 0 ? 300 : 20));
            made[j] = static_cast<int>(j) * 3;
            return true;
        };
        const auto consume = [&](size_t j) {
            if (inConsume++ != 0) overlapped = true;
            EXPECT_EQ(made[j], static_cast<int>(j) * 3);  // made before it is handed on
            order.push_back(j);
            ++consumedCount;
            --inConsume;
            return true;
        };
        ASSERT_TRUE(solver::RunOrdered(count, window, make, consume)) << threads;
        ASSERT_EQ(order.size(), count);
        for (size_t j = 0; j < count; ++j) EXPECT_EQ(order[j], j) << threads;
        EXPECT_EQ(widest.load(), 0u) << "more than the window started ahead of the consumed, threads " << threads;
        EXPECT_FALSE(overlapped) << threads;
    }
}

// A make or a consume that fails stops the run: false, nothing handed on
// after the failure, no item started long after it.
TEST(OrderedPipelineTest, AFailureStopsTheRun) {
    tbb::global_control control(tbb::global_control::max_allowed_parallelism, 4);
    constexpr size_t count = 500, window = 4, failing = 37;
    for (const bool inMake : {true, false}) {
        std::atomic<size_t> highest{0};
        std::vector<size_t> consumed;
        const auto make = [&](size_t j) {
            size_t seen = highest.load();
            while (j > seen && !highest.compare_exchange_weak(seen, j)) {
            }
            return !(inMake && j == failing);
        };
        const auto consume = [&](size_t j) {
            consumed.push_back(j);
            return inMake || j != failing;
        };
        EXPECT_FALSE(solver::RunOrdered(count, window, make, consume)) << inMake;
        // Consumed in order and never past the failure: a failed make stops
        // the handing on at once, so items made before it may stay unhanded
        // (how many depends on the threads); a failed consume is the last.
        for (size_t j = 0; j < consumed.size(); ++j) ASSERT_EQ(consumed[j], j) << inMake;
        if (inMake) {
            EXPECT_LE(consumed.size(), failing);
        } else {
            EXPECT_EQ(consumed.size(), failing + 1);
        }
        // The window bounds what was started past the last consumed item.
        EXPECT_LE(highest.load(), failing + window) << inMake;
    }
}

}  // namespace
