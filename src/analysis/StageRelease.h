#pragma once
// What a stage takes away from the system of the stage before it, and the
// loads that release it. A support direction, a master-slave restraint or
// an element that the stage before had and this stage does not list
// carried a force at the end of the stage before; the new system takes that
// force, reversed, as a load of the stage, and the removed item's own total
// goes to zero: a removed bearing shows no reaction, a removed element no
// forces, and an element takes its own loads away with it (they reached the
// structure only through its end forces). What a stage adds starts
// unstressed. Units N, N·m, m, global axes.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/FrameResult.h"

namespace solver {

using StageDirections = std::array<bool, 6>;

// One thing released in a stage, under the name of its release case
// ("拆除支座 Z1", "释放约束 R1", "拆除单元 临时支撑", "拆除连接 节点 3-12"):
// the directions of support nodes that are no longer held, the restraints'
// directions no longer coupled, the elements and the springs between nodes
// (node connections) no longer present.
struct StageReleaseItem {
    std::string name;
    std::vector<std::pair<int, StageDirections>> supports;
    std::vector<FrameRestraint> restraints;
    std::vector<int> elements;
    std::vector<FrameSpring> springs{};
};

// The names the stage before gives its supports (by node) and its
// restraints (by master and slave node).
struct StageReleaseNames {
    std::map<int, std::string> supports;
    std::map<std::pair<int, int>, std::string> restraints;
};

// What the frame after lacks of the frame before: one item per support
// node that loses a direction, per restraint that loses one, per spring
// between two nodes that is gone, and per component whose elements are gone (with the unnamed support directions
// of the nodes that leave with them, as the global constraints give them).
// Empty when nothing is taken away.
std::vector<StageReleaseItem> FindStageReleases(const FrameModel& before, const FrameModel& after,
                                                const StageReleaseNames& names);

// The nodal loads on the frame after that release the items from a case's
// total at the end of the stage before: a released support's reaction
// reversed, a removed element's end forces on its nodes (what it took from
// them, its own loads with it), a released restraint's or removed spring's
// force on each of its nodes reversed. applied holds the nodal loads the case has put on each
// node so far (N, N·m), which the restraint's force is found beside. Loads
// on nodes the frame after does not hold are left out: they leave with the
// elements.
LoadCase StageReleaseLoads(const std::vector<StageReleaseItem>& items, const FrameModel& before,
                           const FrameModel& after, const LoadCaseResult& total, const std::map<int, Six>& applied);

// The increments that take the items' own share out of the case's total:
// the reactions of the released support directions and the end forces of
// the removed elements, negated (their displacements kept as they were).
LoadCaseResult StageReleaseCancel(const std::vector<StageReleaseItem>& items, const LoadCaseResult& total);

}  // namespace solver
