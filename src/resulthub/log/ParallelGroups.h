#pragma once
// Cuts a list into the groups that the parallel loops run one task each
// on: every group but the last holds size / groups items, the last one the
// rest. 10 items in 4 groups give 2, 2, 2 and 4; 3 items in 4 groups give
// three empty groups and one of 3; an empty list gives empty groups. A
// group count below 1 makes one group. The groups are appended to out.
#include <cstddef>
#include <vector>

template <class Item>
void SplitIntoParallelGroups(const std::vector<Item>& items, int groupCount, std::vector<std::vector<Item>>& out) {
    const std::size_t groups = groupCount < 1 ? 1 : static_cast<std::size_t>(groupCount);
    const std::size_t each = items.size() / groups;
    auto next = items.begin();
    for (std::size_t group = 0; group + 1 < groups; ++group, next += static_cast<std::ptrdiff_t>(each)) {
        out.emplace_back(next, next + static_cast<std::ptrdiff_t>(each));
    }
    out.emplace_back(next, items.end());
}
