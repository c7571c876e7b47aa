#include "modelkeeper/core/AllowedThreads.h"

#include <algorithm>

#include <tbb/global_control.h>
#include <tbb/task_arena.h>

std::size_t AllowedThreads() {
    const std::size_t allowed = tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism);
    return std::min(allowed, static_cast<std::size_t>(tbb::this_task_arena::max_concurrency()));
}
