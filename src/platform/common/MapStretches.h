#pragma once
// A map keyed by unsigned ids cut into stretches of about equal id span, for
// walking it on several threads at once: a walk along a large map is a
// chain of cache misses, while finding where a stretch begins is a few
// steps down the tree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The first entry of each stretch and, last, the map's end: one stretch per
// perStretch entries (at least one, at most one per id), so that stretch k
// runs from bounds[k] to bounds[k + 1]. None for an empty map.
template <class Map>
std::vector<decltype(std::declval<Map&>().begin())> MapStretches(Map& map, std::size_t perStretch) {
    std::vector<decltype(map.begin())> bounds;
    if (map.empty()) return bounds;
    const std::uint64_t first = map.begin()->first;
    const std::uint64_t span = std::uint64_t{map.rbegin()->first} - first + 1;
    const auto stretches =
        static_cast<std::size_t>(std::min<std::uint64_t>(span, std::max<std::size_t>(1, map.size() / perStretch)));
    bounds.reserve(stretches + 1);
    bounds.push_back(map.begin());
    for (std::size_t k = 1; k < stretches; ++k)
        bounds.push_back(map.lower_bound(static_cast<unsigned>(first + span * k / stretches)));
    bounds.push_back(map.end());
    return bounds;
}
