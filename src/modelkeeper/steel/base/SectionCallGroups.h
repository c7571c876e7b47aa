#pragma once
// Storing a stretch's bar or tendon records into their sections on every
// thread: one section's calls run on one thread in their order (adjacent
// elements may share a section, where the later record of an instance
// replaces the earlier), the sections side by side.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

class CVND_SectionInst;

namespace steel_install {

// Runs `run(group)` for every group below `count`, the groups side by side
// on every core.
void RunGroupsSideBySide(std::size_t count, const std::function<void(std::size_t)>& run);

// Runs `store(call)` for every call of every plan (`callsOf(plan)` lists a
// plan's calls) that has a section and that `keep` takes.
template <class Call, class Plans, class CallsOf, class Keep, class Store>
void StoreBySection(Plans& plans, CallsOf callsOf, Keep keep, Store store) {
    std::vector<std::vector<Call*>> bySection;
    std::unordered_map<const CVND_SectionInst*, std::size_t> slots;
    for (auto& plan : plans) {
        for (Call& call : callsOf(plan)) {
            if (!call.section || !keep(call)) continue;
            const auto [slot, added] = slots.try_emplace(call.section, bySection.size());
            if (added) bySection.emplace_back();
            bySection[slot->second].push_back(&call);
        }
    }
    RunGroupsSideBySide(bySection.size(), [&](std::size_t group) {
        for (Call* call : bySection[group]) store(*call);
    });
}

}  // namespace steel_install
