#include "platform/common/MapStretches.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The ids the stretches walk, in order, and how many stretches there are.
std::vector<unsigned> Walked(std::map<unsigned, int>& map, std::size_t perStretch, std::size_t& count) {
    const auto bounds = MapStretches(map, perStretch);
    count = bounds.empty() ? 0 : bounds.size() - 1;
    std::vector<unsigned> ids;
    for (std::size_t k = 0; k < count; ++k)
        for (auto entry = bounds[k]; entry != bounds[k + 1]; ++entry) ids.push_back(entry->first);
    return ids;
}

TEST(MapStretches, EveryEntryIsWalkedOnceInIdOrder) {
    struct Case {
        std::vector<unsigned> ids;
        std::size_t perStretch;
        std::size_t stretches;
    };
    // 1,000 dense ids by 100: ten stretches; three ids by one: one stretch
    // per id; ids far apart: stretches by span, some of them empty; fewer
    // entries than a stretch holds: one.
    std::vector<unsigned> dense;
    for (unsigned id = 1; id <= 1000; ++id) dense.push_back(id);
    const Case cases[] = {
        {dense, 100, 10},
        {{5, 6, 7}, 1, 3},
        {{1, 2, 3, 4000000000u}, 1, 4},
        {{10, 20}, 100, 1},
    };
    for (const Case& c : cases) {
        std::map<unsigned, int> map;
        for (unsigned id : c.ids) map[id] = 0;
        std::size_t count = 0;
        EXPECT_EQ(Walked(map, c.perStretch, count), c.ids);
        EXPECT_EQ(count, c.stretches);
    }
}

TEST(MapStretches, AnEmptyMapHasNoStretch) {
    std::map<unsigned, int> map;
    EXPECT_TRUE(MapStretches(map, 10).empty());
    const std::map<unsigned, int>& constant = map;
    EXPECT_TRUE(MapStretches(constant, 10).empty());
}

}  // namespace
