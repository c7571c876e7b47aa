#include "analysis/StageRelease.h"

#include <Eigen/Dense>
#include <algorithm>
#include <set>
#include <unordered_map>

#include "analysis/BeamElement.h"

namespace solver {

namespace {

// The directions each node of the frame is held in, by its supports and
// its grounded springs.
std::map<int, StageDirections> StageReleaseHeld(const FrameModel& frame) {
    std::map<int, StageDirections> held;
    for (const FrameSupport& support : frame.supports) {
        StageDirections& node = held[support.node];
        for (size_t d = 0; d < 6; ++d) node[d] = node[d] || support.fixed[d];
    }
    for (const FrameSpring& spring : frame.springs) {
        if (spring.other != 0) continue;
        StageDirections& node = held[spring.node];
        for (size_t d = 0; d < 6; ++d) node[d] = node[d] || spring.stiffness[d] != 0.0;
    }
    return held;
}

bool StageReleaseAny(const StageDirections& directions) {
    return std::any_of(directions.begin(), directions.end(), [](bool held) { return held; });
}

std::set<int> StageReleaseNodes(const FrameModel& frame) {
    std::set<int> nodes;
    for (const FrameNode& node : frame.nodes) nodes.insert(node.id);
    return nodes;
}

// The removed elements, one item per component in the order the frame
// before lists them.
std::vector<StageReleaseItem> StageReleaseElements(const FrameModel& before, const FrameModel& after) {
    std::set<int> kept;
    for (const FrameElement& element : after.elements) kept.insert(element.id);
    std::vector<StageReleaseItem> items;
    std::map<std::string, size_t> byComponent;
    for (const FrameElement& element : before.elements) {
        if (kept.count(element.id) != 0) continue;
        // An element of no component is released on its own, by its number
        // (kept apart from the components' names by a key no name has).
        const std::string shown = element.component.empty() ? std::to_string(element.id) : element.component;
        const std::string key = element.component.empty() ? '\n' + shown : shown;
        const auto found = byComponent.find(key);
        if (found != byComponent.end()) {
            items[found->second].elements.push_back(element.id);
            continue;
        }
        byComponent.emplace(key, items.size());
        StageReleaseItem item;
        item.name = "拆除单元 " + shown;
        item.elements.push_back(element.id);
        items.push_back(item);
    }
    return items;
}

std::vector<StageReleaseItem> StageReleaseRestraints(const FrameModel& before, const FrameModel& after,
                                                     const StageReleaseNames& names) {
    std::vector<StageReleaseItem> items;
    for (const FrameRestraint& restraint : before.restraints) {
        StageDirections released = restraint.coupled;
        for (const FrameRestraint& kept : after.restraints) {
            if (kept.master != restraint.master || kept.slave != restraint.slave) continue;
            for (size_t d = 0; d < 6; ++d) released[d] = released[d] && !kept.coupled[d];
        }
        if (!StageReleaseAny(released)) continue;
        StageReleaseItem item;
        const auto named = names.restraints.find({restraint.master, restraint.slave});
        item.name = "释放约束 " + (named != names.restraints.end() && !named->second.empty()
                                       ? named->second
                                       : "主节点 " + std::to_string(restraint.master) + " 从节点 " +
                                             std::to_string(restraint.slave));
        FrameRestraint part = restraint;
        part.coupled = released;
        item.restraints.push_back(part);
        items.push_back(item);
    }
    return items;
}

// Items of a list by their id, looked up once: a stage may remove a
// component of many elements from a model of many more.
template <class Item>
class StageReleaseIndex {
public:
    StageReleaseIndex(const std::vector<Item>& items, int Item::*key) {
        for (const Item& item : items) m_items.emplace(item.*key, &item);
    }
    const Item* Find(int id) const {
        const auto found = m_items.find(id);
        return found == m_items.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<int, const Item*> m_items;
};

// What the release reads of the frame before and of a case's total.
struct StageReleaseState {
    StageReleaseState(const FrameModel& frame, const LoadCaseResult& total)
        : frame(frame), nodes(frame.nodes, &FrameNode::id), elements(frame.elements, &FrameElement::id),
          results(total.elements, &ElementResult::element), supports(total.supports, &SupportResult::node) {}
    const FrameModel& frame;
    StageReleaseIndex<FrameNode> nodes;
    StageReleaseIndex<FrameElement> elements;
    StageReleaseIndex<ElementResult> results;
    StageReleaseIndex<SupportResult> supports;
};

// The forces that the element's two nodes exert on it, in global axes
// (left node first): its section forces turned back into the end forces
// they come from.
bool StageReleaseNodalForces(const StageReleaseState& state, const FrameElement& element, Vector12& global) {
    const FrameNode* left = state.nodes.Find(element.leftNode);
    const FrameNode* right = state.nodes.Find(element.rightNode);
    const ElementResult* result = state.results.Find(element.id);
    if (!left || !right || !result) return false;
    const Eigen::Vector3d start(left->x, left->y, left->z);
    const Eigen::Vector3d end(right->x, right->y, right->z);
    if (!((end - start).norm() > 0.0)) return false;
    const BeamElement beam =
        element.givenAxes
            ? BeamElement(start, end, element.stiffness,
                          Eigen::Map<const Eigen::Matrix<double, 3, 3, Eigen::RowMajor>>(element.axes.data()))
            : BeamElement(start, end, element.stiffness);
    // The inverse of the section-force signs: N, Qy, Qz and My of the left
    // end are its end forces, T and Mz their negatives; the right end the
    // other way round.
    constexpr double kLeftSigns[6] = {1, 1, 1, -1, 1, -1};
    Vector12 local;
    for (int k = 0; k < 6; ++k) {
        local(k) = kLeftSigns[k] * result->left.force[k];
        local(6 + k) = -kLeftSigns[k] * result->right.force[k];
    }
    global = beam.Transformation().transpose() * local;
    return true;
}

void StageReleaseAdd(std::map<int, Six>& loads, int node, const Six& values, double factor) {
    Six& at = loads[node];
    for (size_t k = 0; k < 6; ++k) at[k] += factor * values[k];
}

// A node's displacements in the total, from an element end or the support
// that holds it; zero when it has neither.
Six StageReleaseDisplacement(const StageReleaseState& state, int node) {
    for (const FrameElement& element : state.frame.elements) {
        if (element.leftNode != node && element.rightNode != node) continue;
        if (const ElementResult* result = state.results.Find(element.id))
            return element.leftNode == node ? result->left.displacement : result->right.displacement;
    }
    if (const SupportResult* support = state.supports.Find(node)) return support->displacement;
    return {};
}

// The force the restraint exerts on its slave node (N, N·m), from the
// slave's equilibrium in the frame before: what its elements take from it,
// less its loads, its support's reaction and its springs' forces.
Six StageReleaseRestraintForce(const StageReleaseState& state, const FrameRestraint& restraint,
                               const std::map<int, Six>& applied) {
    const int slave = restraint.slave;
    Six force{};
    for (const FrameElement& element : state.frame.elements) {
        if (element.leftNode != slave && element.rightNode != slave) continue;
        Vector12 global;
        if (!StageReleaseNodalForces(state, element, global)) continue;
        const int first = element.leftNode == slave ? 0 : 6;
        for (int k = 0; k < 6; ++k) force[k] += global(first + k);
    }
    if (const auto loads = applied.find(slave); loads != applied.end()) {
        for (size_t k = 0; k < 6; ++k) force[k] -= loads->second[k];
    }
    if (const SupportResult* support = state.supports.Find(slave)) {
        for (size_t k = 0; k < 6; ++k) force[k] -= support->force[k];
    }
    for (const FrameSpring& spring : state.frame.springs) {
        if (spring.other == 0 || (spring.node != slave && spring.other != slave)) continue;
        const Six here = StageReleaseDisplacement(state, slave);
        const Six there = StageReleaseDisplacement(state, spring.node == slave ? spring.other : spring.node);
        for (size_t k = 0; k < 6; ++k) force[k] -= spring.stiffness[k] * (there[k] - here[k]);
    }
    for (size_t k = 0; k < 6; ++k) {
        if (!restraint.coupled[k]) force[k] = 0.0;
    }
    return force;
}

// A spring between two nodes that the frame after lacks, by its nodes.
std::vector<StageReleaseItem> StageReleaseSprings(const FrameModel& before, const FrameModel& after) {
    std::set<std::pair<int, int>> kept;
    for (const FrameSpring& spring : after.springs) {
        if (spring.other != 0) kept.insert(std::minmax(spring.node, spring.other));
    }
    std::vector<StageReleaseItem> items;
    for (const FrameSpring& spring : before.springs) {
        if (spring.other == 0 || kept.count(std::minmax(spring.node, spring.other)) != 0) continue;
        StageReleaseItem item;
        item.name = "拆除连接 节点 " + std::to_string(spring.node) + "-" + std::to_string(spring.other);
        item.springs.push_back(spring);
        items.push_back(item);
    }
    return items;
}

// The spring pulls its node by k (u_other - u_node) and its other node back
// by as much; released, the nodes carry those forces reversed.
void StageReleaseSpring(const StageReleaseState& state, const FrameSpring& spring, std::map<int, Six>& loads) {
    const Six here = StageReleaseDisplacement(state, spring.node);
    const Six there = StageReleaseDisplacement(state, spring.other);
    Six onNode{};
    for (size_t k = 0; k < 6; ++k) onNode[k] = spring.stiffness[k] * (there[k] - here[k]);
    StageReleaseAdd(loads, spring.node, onNode, -1.0);
    StageReleaseAdd(loads, spring.other, onNode, 1.0);
}

void StageReleaseRestraint(const StageReleaseState& state, const FrameRestraint& restraint,
                           const std::map<int, Six>& applied, std::map<int, Six>& loads) {
    const FrameNode* master = state.nodes.Find(restraint.master);
    const FrameNode* slave = state.nodes.Find(restraint.slave);
    if (!master || !slave) return;
    const Six onSlave = StageReleaseRestraintForce(state, restraint, applied);
    // The restraint is a rigid body between its nodes: on the master it
    // exerts -F and -(M + d × F), d running from the master to the slave.
    const Eigen::Vector3d d(slave->x - master->x, slave->y - master->y, slave->z - master->z);
    const Eigen::Vector3d F(onSlave[0], onSlave[1], onSlave[2]);
    const Eigen::Vector3d arm = d.cross(F);
    const Six onMaster = {-onSlave[0],          -onSlave[1],          -onSlave[2],
                          -onSlave[3] - arm(0), -onSlave[4] - arm(1), -onSlave[5] - arm(2)};
    StageReleaseAdd(loads, restraint.slave, onSlave, -1.0);
    StageReleaseAdd(loads, restraint.master, onMaster, -1.0);
}

}  // namespace

std::vector<StageReleaseItem> FindStageReleases(const FrameModel& before, const FrameModel& after,
                                                const StageReleaseNames& names) {
    std::vector<StageReleaseItem> elements = StageReleaseElements(before, after);
    const StageReleaseIndex<FrameElement> beforeElements(before.elements, &FrameElement::id);
    std::unordered_map<int, size_t> leavingWith;
    for (size_t i = 0; i < elements.size(); ++i) {
        for (const int id : elements[i].elements) {
            const FrameElement* element = beforeElements.Find(id);
            leavingWith.emplace(element->leftNode, i);
            leavingWith.emplace(element->rightNode, i);
        }
    }
    const std::set<int> nodesAfter = StageReleaseNodes(after);
    const std::map<int, StageDirections> heldAfter = StageReleaseHeld(after);
    std::vector<StageReleaseItem> items;
    for (const auto& [node, held] : StageReleaseHeld(before)) {
        StageDirections released = held;
        if (const auto kept = heldAfter.find(node); kept != heldAfter.end()) {
            for (size_t d = 0; d < 6; ++d) released[d] = released[d] && !kept->second[d];
        }
        if (!StageReleaseAny(released)) continue;
        const auto named = names.supports.find(node);
        const bool hasName = named != names.supports.end() && !named->second.empty();
        // A node that leaves with its elements and that no named support
        // held goes with them.
        const auto with = leavingWith.find(node);
        if (!hasName && nodesAfter.count(node) == 0 && with != leavingWith.end()) {
            elements[with->second].supports.emplace_back(node, released);
            continue;
        }
        StageReleaseItem item;
        item.name = "拆除支座 " + (hasName ? named->second : "节点 " + std::to_string(node));
        item.supports.emplace_back(node, released);
        items.push_back(item);
    }
    for (StageReleaseItem& item : StageReleaseRestraints(before, after, names)) items.push_back(std::move(item));
    for (StageReleaseItem& item : StageReleaseSprings(before, after)) items.push_back(std::move(item));
    for (StageReleaseItem& item : elements) items.push_back(std::move(item));
    return items;
}

LoadCase StageReleaseLoads(const std::vector<StageReleaseItem>& items, const FrameModel& before,
                           const FrameModel& after, const LoadCaseResult& total, const std::map<int, Six>& applied) {
    const StageReleaseState state(before, total);
    std::map<int, Six> loads;
    for (const StageReleaseItem& item : items) {
        for (const auto& [node, directions] : item.supports) {
            const SupportResult* support = state.supports.Find(node);
            if (!support) continue;
            Six reversed{};
            for (size_t d = 0; d < 6; ++d) reversed[d] = directions[d] ? -support->force[d] : 0.0;
            StageReleaseAdd(loads, node, reversed, 1.0);
        }
        for (const FrameRestraint& restraint : item.restraints) StageReleaseRestraint(state, restraint, applied, loads);
        for (const FrameSpring& spring : item.springs) StageReleaseSpring(state, spring, loads);
        for (const int id : item.elements) {
            const FrameElement* element = state.elements.Find(id);
            Vector12 global;
            if (!element || !StageReleaseNodalForces(state, *element, global)) continue;
            // What the element's nodes gave it, they now carry themselves.
            Six left{}, right{};
            for (int k = 0; k < 6; ++k) {
                left[k] = global(k);
                right[k] = global(6 + k);
            }
            StageReleaseAdd(loads, element->leftNode, left, 1.0);
            StageReleaseAdd(loads, element->rightNode, right, 1.0);
        }
    }
    const std::set<int> nodesAfter = StageReleaseNodes(after);
    LoadCase release;
    for (const auto& [node, values] : loads) {
        if (nodesAfter.count(node) == 0) continue;
        if (std::all_of(values.begin(), values.end(), [](double value) { return value == 0.0; })) continue;
        release.nodalLoads.push_back({node, values});
    }
    return release;
}

LoadCaseResult StageReleaseCancel(const std::vector<StageReleaseItem>& items, const LoadCaseResult& total) {
    const StageReleaseIndex<ElementResult> elements(total.elements, &ElementResult::element);
    const StageReleaseIndex<SupportResult> supports(total.supports, &SupportResult::node);
    LoadCaseResult cancel;
    for (const StageReleaseItem& item : items) {
        for (const auto& [node, directions] : item.supports) {
            const SupportResult* support = supports.Find(node);
            if (!support) continue;
            SupportResult out;
            out.node = node;
            for (size_t d = 0; d < 6; ++d) out.force[d] = directions[d] ? -support->force[d] : 0.0;
            cancel.supports.push_back(out);
        }
        for (const int id : item.elements) {
            const ElementResult* element = elements.Find(id);
            if (!element) continue;
            ElementResult out;
            out.element = id;
            for (size_t k = 0; k < 6; ++k) {
                out.left.force[k] = -element->left.force[k];
                out.right.force[k] = -element->right.force[k];
            }
            cancel.elements.push_back(out);
        }
    }
    return cancel;
}

}  // namespace solver
