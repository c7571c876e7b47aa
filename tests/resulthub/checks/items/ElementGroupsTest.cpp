#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// Which group each element was stepped in, and how often, and which groups
// were titled.
struct GroupLog {
    std::mutex lock;
    std::map<const CVNF_Element*, std::vector<int>> groupsOf;
    std::multiset<int> titled;

    VnData::ElementGroupTitle Title() {
        return [this](int group) {
            const std::lock_guard<std::mutex> guard(lock);
            titled.insert(group);
            return CString("group");
        };
    }
    std::function<VnData::ElementGroupStep(int)> Steps() {
        return [this](int group) {
            return [this, group](CVNF_Element* element) {
                const std::lock_guard<std::mutex> guard(lock);
                groupsOf[element].push_back(group);
            };
        };
    }
};

std::vector<CVNF_Element*> Pointers(std::array<CVNF_Element, 10>& elements, std::size_t count) {
    std::vector<CVNF_Element*> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(&elements[i]);
    return out;
}

// 10 elements in 4 groups: each element stepped once, by one of the
// groups, and every group titled once.
TEST(ElementGroups, EveryElementStepsOnceInOneOfTheGroups) {
    std::array<CVNF_Element, 10> elements;
    CVnResultHub hub;
    GroupLog log;
    VnData::RunElementGroupsWith(hub, Pointers(elements, 10), 4, log.Title(), log.Steps());
    ASSERT_EQ(log.groupsOf.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        ASSERT_EQ(log.groupsOf[&elements[i]].size(), 1u) << i;
        EXPECT_GE(log.groupsOf[&elements[i]].front(), 1) << i;
        EXPECT_LE(log.groupsOf[&elements[i]].front(), 4) << i;
    }
    EXPECT_EQ(log.titled, (std::multiset<int>{1, 2, 3, 4}));
}

// Fewer elements than groups: every group still runs and is titled, and
// every element is stepped once, a null one included.
TEST(ElementGroups, EveryGroupRunsAndANullElementIsHandedOn) {
    std::array<CVNF_Element, 10> elements;
    std::vector<CVNF_Element*> listed = Pointers(elements, 2);
    listed.push_back(nullptr);
    CVnResultHub hub;
    GroupLog log;
    int plainSteps = 0;
    std::mutex plainLock;
    VnData::RunElementGroups(hub, listed, 4, log.Title(), [&](CVNF_Element*) {
        const std::lock_guard<std::mutex> guard(plainLock);
        ++plainSteps;
    });
    EXPECT_EQ(plainSteps, 3);
    VnData::RunElementGroupsWith(hub, listed, 4, log.Title(), log.Steps());
    EXPECT_EQ(log.groupsOf[nullptr].size(), 1u);
    EXPECT_EQ(log.groupsOf[&elements[0]].size(), 1u);
    EXPECT_EQ(log.groupsOf[&elements[1]].size(), 1u);
    EXPECT_EQ(log.titled, (std::multiset<int>{1, 1, 2, 2, 3, 3, 4, 4}));
}

// A group held up on a costly element does not keep its neighbours
// waiting: while the first element's step is held, the other group steps
// every other element, where a fixed cut gave the first group the first
// half of them and the held step kept them unstepped. The hold ends after
// a while whatever happens, so that a fault fails and never hangs.
TEST(ElementGroups, AGroupHeldOnOneElementLeavesTheRestToTheOthers) {
    if (tbb::this_task_arena::max_concurrency() < 2) GTEST_SKIP() << "one core: the groups run one after the other";
    std::array<CVNF_Element, 10> elements;
    CVnResultHub hub;
    std::mutex lock;
    std::condition_variable stepped;
    int others = 0;
    bool allOthersWhileHeld = false;
    VnData::RunElementGroups(hub, Pointers(elements, 10), 2, [](int) { return CString(); },
                             [&](CVNF_Element* element) {
                                 std::unique_lock<std::mutex> guard(lock);
                                 if (element != &elements[0]) {
                                     ++others;
                                     stepped.notify_all();
                                     return;
                                 }
                                 allOthersWhileHeld = stepped.wait_for(guard, std::chrono::seconds(20),
                                                                       [&] { return others == 9; });
                             });
    EXPECT_TRUE(allOthersWhileHeld);
    EXPECT_EQ(others, 9);
}

// The messages the elements' steps print arrive in the elements' order
// whatever order the groups finish in: the first element's step prints
// only once every other element has printed, so that text in the order of
// finishing puts element 1 last.
TEST(ElementGroups, MessagesOfTheStepsArriveInTheElementsOrder) {
    if (tbb::this_task_arena::max_concurrency() < 2) GTEST_SKIP() << "one core: the groups run one after the other";
    std::array<CVNF_Element, 10> elements;
    std::vector<CVNF_Element*> listed = Pointers(elements, 10);
    CVnResultHub hub;
    std::mutex lock;
    std::condition_variable printed;
    int others = 0;
    CString collected;
    {
        VnMsgFileDirect collect;
        VnData::RunElementGroups(hub, listed, 4, [](int) { return CString(); }, [&](CVNF_Element* element) {
            const int number = static_cast<int>(std::find(listed.begin(), listed.end(), element) - listed.begin()) + 1;
            std::unique_lock<std::mutex> guard(lock);
            if (number == 1) printed.wait_for(guard, std::chrono::seconds(20), [&] { return others == 9; });
            VnPrint("element %d", number);
            ++others;
            printed.notify_all();
        });
        collected = VnMsgFileDirect::m_strOutputText;
    }
    CString expected;
    for (int number = 1; number <= 10; ++number) expected.AppendFormat("\nelement %d", number);
    EXPECT_EQ(collected.str(), expected.str());
}

TEST(ElementGroups, AStoppedRunStepsNoElement) {
    std::array<CVNF_Element, 10> elements;
    CVnResultHub hub;
    int steps = 0;
    vn_global_parameters::request_stop_calculate();
    VnData::RunElementGroups(
        hub, Pointers(elements, 10), 3, [](int) { return CString(); }, [&](CVNF_Element*) { ++steps; });
    vn_global_parameters::clear_stop_calculate();
    EXPECT_EQ(steps, 0);
}

// The loops' clock counts the time at least one loop runs: loops nested in
// another's steps, on several groups at once, add nothing of their own. A
// clock that summed every loop's own time would give about three times
// the wall time here (the outer loop and two inner loops side by side).
TEST(ElementGroups, NestedLoopsCountOnceInTheLoopClock) {
    if (tbb::this_task_arena::max_concurrency() < 2) GTEST_SKIP() << "one core: the inner loops run one after the other";
    const auto pause = std::chrono::milliseconds(40);
    const double before = VnData::ElementGroupLoopSeconds();
    const auto start = std::chrono::steady_clock::now();
    VnData::RunUntitledPositionGroups(2, 2, [&](int) {
        VnData::RunUntitledPositionGroups(1, 1, [&](int) { std::this_thread::sleep_for(pause); });
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double counted = VnData::ElementGroupLoopSeconds() - before;
    EXPECT_GE(counted, std::chrono::duration<double>(pause).count());
    EXPECT_LE(counted, wall);
    // An in-place loop of a single group counts as one too.
    const double beforeScope = VnData::ElementGroupLoopSeconds();
    {
        const VnData::ElementGroupLoopScope timed;
        std::this_thread::sleep_for(pause);
    }
    EXPECT_GE(VnData::ElementGroupLoopSeconds() - beforeScope, std::chrono::duration<double>(pause).count());
}

}  // namespace
