// While a keeper lives the idle workers spin in an arena of their own, and
// a parallel loop of the caller's still runs on several threads; on one
// thread nothing spins.
#include <gtest/gtest.h>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "modelkeeper/core/WorkersKeptAwake.h"

namespace {

// Whether a thread other than the caller takes part in a loop of the
// caller's. The caller's first task waits for one, so that a busy machine
// only makes the answer come later: the answer is no only when no other
// thread took any of the loop's tasks in all of 20 s.
bool AnotherThreadJoinsALoop() {
    const std::thread::id caller = std::this_thread::get_id();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::atomic<bool> joined{false};
    tbb::parallel_for(0, 64, [&](int) {
        if (std::this_thread::get_id() != caller) joined = true;
        while (!joined && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    return joined;
}

TEST(WorkersKeptAwake, SpinsOnlyWithMoreThanOneThread) {
    const struct {
        int threads;
        bool active;
    } rows[] = {{1, false}, {2, true}, {4, true}};
    for (const auto& row : rows) {
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, row.threads);
        tbb::task_arena arena(row.threads);
        arena.execute([&] {
            const WorkersKeptAwake keeper;
            EXPECT_EQ(keeper.Active(), row.active) << row.threads << " threads";
        });
    }
}

TEST(WorkersKeptAwake, TheCallersLoopsStillRunOnSeveralThreads) {
    for (const int threads : {2, 4}) {
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        tbb::task_arena arena(threads);
        arena.execute([threads] {
            // Nested and overlapping keepers, and loops after the last is gone.
            std::optional<WorkersKeptAwake> outer(std::in_place);
            ASSERT_TRUE(outer->Active());
            for (int round = 0; round < 3; ++round) {
                const WorkersKeptAwake inner;
                EXPECT_TRUE(AnotherThreadJoinsALoop()) << threads << " threads, round " << round;
            }
            outer.reset();
            {
                const WorkersKeptAwake again;
                EXPECT_TRUE(AnotherThreadJoinsALoop()) << threads << " threads";
            }
            EXPECT_TRUE(AnotherThreadJoinsALoop()) << threads << " threads, no keeper";
        });
    }
}

}  // namespace
