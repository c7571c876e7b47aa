// The span chain of a curve component: the supports and free cantilever
// ends of the components of its group, laid end to end.
#include <algorithm>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_CompTemplate.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/base/MutiCompSpanInfo.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/CompareTools.h"

namespace {

constexpr int kSupport = 1;
constexpr int kFreeEnd = 2;

struct Boundary {
    double position;
    int kind;
};

// The components of the group, in the order of the component table; the
// component alone outside any group. A group's list of names is matched
// name by name, so that a name the table lacks never draws other
// components into the chain.
std::vector<const CVND_Component*> GroupMembers(CVNM_SynModel& model, const CVND_CurveComponent& self) {
    CString group;
    std::vector<CString> names;
    model.GetSynModelGeneral().m_General.GetComponentGroup(group, names, self.GetName());
    if (names.empty()) return {&self};
    std::vector<CVNM_Component*> entries;
    model.GetComponentTable().GetComponentList(entries, names);
    std::vector<const CVND_Component*> members;
    for (const CVNM_Component* entry : entries) {
        const CVND_Component* design = entry->GetComponent();
        if (std::find(names.begin(), names.end(), design->GetName()) == names.end()) continue;
        members.push_back(design->GetName() == self.GetName() ? &self : design);
    }
    return members;
}

bool IsSelf(const CVND_Component& member, const CVND_Component& self) { return member.GetName() == self.GetName(); }

}  // namespace

void CVND_CurveComponent::GetSpan(MutiCompSpanInfo& record) const {
    record = MutiCompSpanInfo();
    if (!m_pModel) return;
    std::vector<Boundary> boundaries;
    double passed = 0;
    bool firstNode = true;
    for (const CVND_Component* member : GroupMembers(*m_pModel, *this)) {
        for (const auto& node : member->m_vecCompNode) {
            const double position = passed + node->m_xStart;
            if (IsSelf(*member, *this)) {
                if (firstNode) record.m_dCompStart = position;
                firstNode = false;
                record.m_dCompEnd = position;
            }
            if (node->IsZZ()) {
                boundaries.push_back({position, kSupport});
            } else if (node->IsXB()) {
                boundaries.push_back({position, kFreeEnd});
            }
        }
        passed += member->GetLength(COMP_LENGTH_CONTROL_LINE);
    }
    bool first = true;
    for (std::size_t index = 1; index < boundaries.size(); ++index) {
        const Boundary& before = boundaries[index - 1];
        const Boundary& after = boundaries[index];
        const double length = after.position - before.position;
        // A boundary at or behind the one before it (the nodes of a member
        // reaching past its length) closes no span.
        if (!IsGreaterEps(length, 0)) continue;
        if (first) record.m_dSpanStart = before.position;
        first = false;
        record.m_vecSpanLength.push_back(length);
        if (before.kind == kFreeEnd || after.kind == kFreeEnd)
            record.m_vecXBSpan.push_back(static_cast<int>(record.m_vecSpanLength.size()));
    }
    record.m_dSpanEnd = record.m_dSpanStart;
    for (double length : record.m_vecSpanLength) record.m_dSpanEnd += length;
}

double CVND_CurveComponent::GetSpan(const CVND_CompElement* element, bool* cantilever) const {
    if (cantilever) *cantilever = false;
    if (!element || !m_pModel) return 0.0;
    const CVND_CompNode* left = GetCompNode(element->m_LeftNode);
    const CVND_CompNode* right = GetCompNode(element->m_RightNode);
    if (!left || !right) return 0.0;
    std::vector<double> supports;
    double passed = 0;
    double ownOffset = 0;
    for (const CVND_Component* member : GroupMembers(*m_pModel, *this)) {
        if (IsSelf(*member, *this)) ownOffset = passed;
        for (const auto& node : member->m_vecCompNode) {
            if (node->IsZZ()) supports.push_back(passed + node->m_xStart);
        }
        passed += member->GetLength(COMP_LENGTH_CONTROL_LINE);
    }
    if (supports.empty()) return 0.0;
    const double start = left->m_xStart + ownOffset;
    const double end = right->m_xStart + ownOffset;
    const double first = supports.front();
    const double last = supports.back();
    if (IsGreaterEqualEps(start, first) && IsLessEqualEps(end, last)) {
        for (std::size_t index = 1; index < supports.size(); ++index) {
            const double gap = supports[index] - supports[index - 1];
            if (IsGreaterEps(gap, 0) && IsLessEqualEps(supports[index - 1], start) &&
                IsGreaterEqualEps(supports[index], end)) {
                return gap;
            }
        }
        return 0.0;
    }
    if (IsEqualEps(first, last)) return 0.0;
    if (IsLessEqualEps(start, first)) {
        if (cantilever) *cantilever = true;
        return 2 * (first - (m_vecCompNode.front()->m_xStart + ownOffset));
    }
    if (IsGreaterEqualEps(end, last)) {
        if (cantilever) *cantilever = true;
        return 2 * ((m_vecCompNode.back()->m_xStart + ownOffset) - last);
    }
    return 0.0;
}

bool CVND_CurveComponent::IsCompositeBeam() const {
    if (m_General.m_strCompTemplate.IsEmpty() || !m_pModel) return false;
    const CVNM_CompTemplate* component = m_pModel->m_CompTemplateTable.GetCompTemplate(m_General.m_strCompTemplate, GetName());
    return component != nullptr && component->m_bCompositeBeam != 0;
}
