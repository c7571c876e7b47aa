#pragma once
// The places of the items of a list of pointers that pass a test, found on
// several threads at once: a walk along a list of objects built on other
// threads is a chain of cache misses, which a few threads wait out
// together.
#include <algorithm>
#include <algorithm>
#include <cstddef>
#include <vector>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

// The indexes, in list order, of the items that are not null and pass the
// test, which reads only its item. Each task tests perTask items.
template <class Pointer, class Test>
std::vector<std::size_t> IndicesWhere(const std::vector<Pointer>& items, const Test& test, std::size_t perTask = 256) {
    const std::size_t stretches = (items.size() + perTask - 1) / perTask;
    std::vector<std::vector<std::size_t>> found(stretches);
    // Isolated: waiting for the stretches, the caller takes on none of the
    // longer work other threads may have queued.
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(std::size_t{0}, stretches, [&](std::size_t stretch) {
            const std::size_t end = std::min(items.size(), (stretch + 1) * perTask);
            for (std::size_t k = stretch * perTask; k < end; ++k)
                if (items[k] && test(*items[k])) found[stretch].push_back(k);
        });
    });
    std::vector<std::size_t> indices;
    for (const std::vector<std::size_t>& stretch : found) indices.insert(indices.end(), stretch.begin(), stretch.end());
    return indices;
}
