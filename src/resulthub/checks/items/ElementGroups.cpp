#include "resulthub/checks/items/ElementGroups.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <numeric>

#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

// Each group is one task that takes the next item not yet taken, so that
// a group whose items cost more (the elements over a support, the check
// points where the bars are dense) does not keep the others waiting; its
// progress bar counts an even share of the items.
template <class Item>
void RunItemGroupsWith(CVnResultHub& hub, const std::vector<Item>& items, int groupCount,
                       const ElementGroupTitle& titleOf, const std::function<std::function<void(Item)>(int)>& stepOf) {
    const int groups = std::max(groupCount, 1);
    std::atomic<std::size_t> next{0};
    hub.BeginTasks();
    tbb::parallel_for(0, groups, [&](int group) {
        const std::size_t share = items.size() / static_cast<std::size_t>(groups);
        const std::size_t shown = group + 1 == groups ? items.size() - share * static_cast<std::size_t>(groups - 1) : share;
        hub.BeginProgress(titleOf(group + 1), static_cast<int>(shown));
        const std::function<void(Item)> step = stepOf(group + 1);
        for (std::size_t at = next++; at < items.size(); at = next++) {
            if (!CVnResultHub::IsCaculationContinue()) break;
            step(items[at]);
            hub.StepProgress();
        }
        hub.EndProgress();
    });
}

}  // namespace

void RunElementGroupsWith(CVnResultHub& hub, const std::vector<CVNF_Element*>& elements, int groupCount,
                          const ElementGroupTitle& titleOf, const std::function<ElementGroupStep(int)>& stepOf) {
    RunItemGroupsWith<CVNF_Element*>(hub, elements, groupCount, titleOf, stepOf);
}

void RunPositionGroupsWith(CVnResultHub& hub, int count, int groupCount, const ElementGroupTitle& titleOf,
                           const std::function<PositionGroupStep(int)>& stepOf) {
    std::vector<int> positions(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(positions.begin(), positions.end(), 0);
    RunItemGroupsWith<int>(hub, positions, groupCount, titleOf, stepOf);
}

void RunElementGroups(CVnResultHub& hub, const std::vector<CVNF_Element*>& elements, int groupCount,
                      const ElementGroupTitle& titleOf, const ElementGroupStep& step) {
    RunElementGroupsWith(hub, elements, groupCount, titleOf, [&step](int) { return step; });
}

}  // namespace VnData
