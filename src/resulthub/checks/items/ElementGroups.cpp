#include "resulthub/checks/items/ElementGroups.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <numeric>

#include "modelkeeper/cases/VnMsgHold.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

// The wall time during which at least one loop runs: a loop that starts
// while another runs (beside it or inside one of its steps) adds nothing
// of its own, so that the figure is the time the process spent inside
// these loops, whatever their nesting.
class ElementGroupLoopClock {
public:
    static ElementGroupLoopClock& Instance() {
        static ElementGroupLoopClock clock;
        return clock;
    }
    void Enter() {
        const std::lock_guard lock(m_mutex);
        if (m_running++ == 0) m_since = std::chrono::steady_clock::now();
    }
    void Leave() {
        const std::lock_guard lock(m_mutex);
        if (--m_running == 0) m_total += std::chrono::steady_clock::now() - m_since;
    }
    double Seconds() {
        const std::lock_guard lock(m_mutex);
        std::chrono::duration<double> total = m_total;
        if (m_running > 0) total += std::chrono::steady_clock::now() - m_since;
        return total.count();
    }

private:
    std::mutex m_mutex;
    int m_running = 0;
    std::chrono::steady_clock::time_point m_since;
    std::chrono::duration<double> m_total{0.0};
};

// The positions the groups of one loop take, each once and in their order,
// and what each position's step printed, held apart until the loop is over
// and then sent on in the positions' order, whichever group finished
// first, so that the log and the terminal read the same on any number of
// groups.
class HeldGroupPositions {
public:
    explicit HeldGroupPositions(std::size_t count) : m_held(count) {}

    // The next position no group has taken; false once all are taken or
    // the run is stopped.
    bool Take(std::size_t& at) {
        if (!CVnResultHub::IsCaculationContinue()) return false;
        at = m_next++;
        return at < m_held.size();
    }
    // Steps a taken position with its messages held apart.
    template <class Step>
    void StepHeld(std::size_t at, const Step& step) {
        const VnMsgHold hold(m_held[at]);
        step(at);
    }
    void ReleaseInOrder() {
        for (VnHeldMessages& messages : m_held) messages.Release();
    }

private:
    std::atomic<std::size_t> m_next{0};
    std::vector<VnHeldMessages> m_held;
};

// Runs the groups, each as one task given its index from 0 and the
// positions to take; the messages are sent on also when a step throws.
template <class Group>
void RunHeldPositionGroups(std::size_t count, int groupCount, const Group& group) {
    const ElementGroupLoopScope timed;
    HeldGroupPositions positions(count);
    try {
        tbb::parallel_for(0, std::max(groupCount, 1), [&](int index) { group(index, positions); });
    } catch (...) {
        positions.ReleaseInOrder();
        throw;
    }
    positions.ReleaseInOrder();
}

// Each group is one task that takes the next item not yet taken, so that
// a group whose items cost more (the elements over a support, the check
// points where the bars are dense) does not keep the others waiting; its
// progress bar counts an even share of the items.
template <class Item>
void RunItemGroupsWith(CVnResultHub& hub, const std::vector<Item>& items, int groupCount,
                       const ElementGroupTitle& titleOf, const std::function<std::function<void(Item)>(int)>& stepOf) {
    const int groups = std::max(groupCount, 1);
    hub.BeginTasks();
    RunHeldPositionGroups(items.size(), groups, [&](int group, HeldGroupPositions& positions) {
        const std::size_t share = items.size() / static_cast<std::size_t>(groups);
        const std::size_t shown = group + 1 == groups ? items.size() - share * static_cast<std::size_t>(groups - 1) : share;
        hub.BeginProgress(titleOf(group + 1), static_cast<int>(shown));
        const std::function<void(Item)> step = stepOf(group + 1);
        for (std::size_t at = 0; positions.Take(at);) {
            positions.StepHeld(at, [&](std::size_t taken) { step(items[taken]); });
            hub.StepProgress();
        }
        hub.EndProgress();
    });
}

}  // namespace

double ElementGroupLoopSeconds() { return ElementGroupLoopClock::Instance().Seconds(); }

ElementGroupLoopScope::ElementGroupLoopScope() { ElementGroupLoopClock::Instance().Enter(); }

ElementGroupLoopScope::~ElementGroupLoopScope() { ElementGroupLoopClock::Instance().Leave(); }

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

void RunUntitledPositionGroups(int count, int groupCount, const PositionGroupStep& step) {
    RunHeldPositionGroups(static_cast<std::size_t>(std::max(count, 0)), groupCount, [&](int, HeldGroupPositions& positions) {
        for (std::size_t at = 0; positions.Take(at);)
            positions.StepHeld(at, [&](std::size_t taken) { step(static_cast<int>(taken)); });
    });
}

void RunElementGroups(CVnResultHub& hub, const std::vector<CVNF_Element*>& elements, int groupCount,
                      const ElementGroupTitle& titleOf, const ElementGroupStep& step) {
    RunElementGroupsWith(hub, elements, groupCount, titleOf, [&step](int) { return step; });
}

}  // namespace VnData
