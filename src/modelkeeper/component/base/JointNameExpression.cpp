#include "modelkeeper/component/base/JointNameExpression.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"

namespace {

using NodeList = std::vector<CVND_CompNode*>;

const CString& JointName(const CVND_CompNode& node) { return node.m_data.m_sConsStageName; }

bool IsJointName(const NodeList& nodes, const CString& name) {
    return std::ranges::any_of(nodes, [&](const CVND_CompNode* node) { return node && JointName(*node) == name; });
}

// Where the expression splits into two joint names: its only "-", or else
// the first "-" with a joint name on either side; none when there is no
// "-" or no such one.
std::optional<int> SplitPosition(const CString& expression, const NodeList& nodes) {
    const int first = expression.Find('-');
    if (first < 0) return std::nullopt;
    if (expression.Find('-', first + 1) < 0) return first;
    for (int dash = first; dash >= 0; dash = expression.Find('-', dash + 1)) {
        if (IsJointName(nodes, expression.Left(dash)) && IsJointName(nodes, expression.Mid(dash + 1))) return dash;
    }
    return std::nullopt;
}

std::optional<std::size_t> LastPosition(const NodeList& nodes) {
    if (nodes.empty()) return std::nullopt;
    return nodes.size() - 1;
}

// One name: from its joint (or the end "L" or "R" names) in the joint's
// construction direction, up to and with the first joint of another name.
std::unordered_set<unsigned> WalkFromJoint(const CString& name, const NodeList& nodes) {
    std::optional<std::size_t> start;
    for (std::size_t index = 0; index < nodes.size() && !start; ++index) {
        if (nodes[index] && JointName(*nodes[index]) == name) start = index;
    }
    if (!start && name == "L" && !nodes.empty()) start = 0;
    if (!start && name == "R") start = LastPosition(nodes);
    std::unordered_set<unsigned> ids;
    if (!start) return ids;
    const CVND_CompNode* joint = nodes[*start];
    const int step = !joint || joint->m_data.m_nConsDirection == 0 ? 1 : -1;
    for (auto index = static_cast<std::ptrdiff_t>(*start);
         index >= 0 && index < static_cast<std::ptrdiff_t>(nodes.size()); index += step) {
        const CVND_CompNode* node = nodes[static_cast<std::size_t>(index)];
        if (!node) continue;
        ids.insert(node->m_nID);
        if (!JointName(*node).IsEmpty() && JointName(*node) != name) break;
    }
    return ids;
}

// Two names: every node from the one joint to the other, either way round;
// "L" and "R" stand for the ends when no joint bears them.
std::unordered_set<unsigned> NodesBetweenJoints(const CString& from, const CString& to, const NodeList& nodes) {
    std::optional<std::size_t> a;
    std::optional<std::size_t> z;
    for (std::size_t index = 0; index < nodes.size() && !(a && z); ++index) {
        const CVND_CompNode* node = nodes[index];
        if (!node || JointName(*node).IsEmpty()) continue;
        if (JointName(*node) == from) a = index;
        if (JointName(*node) == to) z = index;
    }
    if (!a && from == "L" && !nodes.empty()) a = 0;
    if (!z && to == "R") z = LastPosition(nodes);
    std::unordered_set<unsigned> ids;
    if (!a || !z) return ids;
    for (std::size_t index = std::min(*a, *z); index <= std::max(*a, *z); ++index) {
        if (nodes[index]) ids.insert(nodes[index]->m_nID);
    }
    return ids;
}

}  // namespace

void SelectElementsByJointExpression(const CString& expression, const std::vector<CVND_CompNode*>& nodes,
                                     const std::vector<CVND_CompElement*>& elements,
                                     std::vector<CVND_CompElement*>& selected) {
    selected.clear();
    const std::optional<int> split = SplitPosition(expression, nodes);
    const std::unordered_set<unsigned> ids =
        split ? NodesBetweenJoints(expression.Left(*split), expression.Mid(*split + 1), nodes)
              : WalkFromJoint(expression, nodes);
    if (ids.empty()) return;
    for (CVND_CompElement* element : elements) {
        if (element && ids.contains(element->m_LeftNode) && ids.contains(element->m_RightNode))
            selected.push_back(element);
    }
}
