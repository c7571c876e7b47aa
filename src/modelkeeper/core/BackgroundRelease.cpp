#include "modelkeeper/core/BackgroundRelease.h"

#include <algorithm>

#include <tbb/blocked_range.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

namespace {

// Whether the caller may use only its own thread.
bool OnOneThread() {
    const std::size_t allowed = tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism);
    return std::min<std::size_t>(allowed, static_cast<std::size_t>(tbb::this_task_arena::max_concurrency())) <= 1;
}

}  // namespace

struct BackgroundRelease::Tasks {
    tbb::task_group group;
};

BackgroundRelease::BackgroundRelease() : m_pTasks(std::make_unique<Tasks>()) {}

BackgroundRelease::~BackgroundRelease() { Wait(); }

void BackgroundRelease::Wait() { m_pTasks->group.wait(); }

void BackgroundRelease::Start(std::size_t count, std::size_t perTask,
                              std::function<void(std::size_t, std::size_t)> releaseRange) {
    // Alone, the caller frees at once: freed first, the memory is reused hot
    // by what it makes next instead of being taken anew.
    if (OnOneThread()) {
        releaseRange(0, count);
        return;
    }
    m_pTasks->group.run([count, perTask, releaseRange = std::move(releaseRange)] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, perTask),
                          [&](const tbb::blocked_range<std::size_t>& part) { releaseRange(part.begin(), part.end()); });
    });
}
