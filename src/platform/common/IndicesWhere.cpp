#include "platform/common/IndicesWhere.h"

#include <algorithm>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

std::vector<std::size_t> IndicesWhere(std::size_t count, const std::function<bool(std::size_t)>& passes,
                                      std::size_t perTask) {
    perTask = std::max<std::size_t>(perTask, 1);
    const std::size_t stretches = (count + perTask - 1) / perTask;
    std::vector<std::vector<std::size_t>> found(stretches);
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(std::size_t{0}, stretches, [&](std::size_t stretch) {
            const std::size_t end = std::min(count, (stretch + 1) * perTask);
            for (std::size_t k = stretch * perTask; k < end; ++k)
                if (passes(k)) found[stretch].push_back(k);
        });
    });
    std::vector<std::size_t> indices;
    for (const std::vector<std::size_t>& stretch : found) indices.insert(indices.end(), stretch.begin(), stretch.end());
    return indices;
}
