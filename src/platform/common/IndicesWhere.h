#pragma once
// The places in a list that pass a test, found on several threads at once:
// a walk along a list of objects built on other threads is a chain of
// cache misses, which a few threads wait out together.
#include <cstddef>
#include <functional>
#include <vector>

// The indexes below count, in order, for which passes (reading only what
// belongs to that index) is true. Each task tests perTask indexes. Waiting
// for them, the caller takes on none of the longer work other threads may
// have queued.
std::vector<std::size_t> IndicesWhere(std::size_t count, const std::function<bool(std::size_t)>& passes,
                                      std::size_t perTask = 256);
