#include "modelkeeper/core/BackgroundRelease.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include "modelkeeper/core/AllowedThreads.h"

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
    if (AllowedThreads() <= 1) {
        releaseRange(0, count);
        return;
    }
    m_pTasks->group.run([count, perTask, releaseRange = std::move(releaseRange)] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, perTask),
                          [&](const tbb::blocked_range<std::size_t>& part) { releaseRange(part.begin(), part.end()); });
    });
}
