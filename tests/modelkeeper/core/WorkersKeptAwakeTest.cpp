// While a keeper lives the idle workers spin in an arena of their own, and
// a parallel loop of the caller's still runs on several threads; on one
// thread nothing spins.
#include <gtest/gtest.h>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "modelkeeper/core/WorkersKeptAwake.h"

namespace {

// The threads that ran a loop of tasks that each take a millisecond.
std::set<std::thread::id> ThreadsOfALoop() {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    tbb::parallel_for(0, 64, [&](int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    return threads;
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
                EXPECT_GT(ThreadsOfALoop().size(), 1u) << threads << " threads, round " << round;
            }
            outer.reset();
            {
                const WorkersKeptAwake again;
                EXPECT_GT(ThreadsOfALoop().size(), 1u) << threads << " threads";
            }
            EXPECT_GT(ThreadsOfALoop().size(), 1u) << threads << " threads, no keeper";
        });
    }
}

}  // namespace
