// The quantities of a component element: the volume between its end
// sections, its self-weight and the force its cable is given.
#include <cmath>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/common/CompareTools.h"

namespace {

// Square millimetres in a square metre, millimetres in a metre.
constexpr double kMm2PerM2 = 1e6;
constexpr double kMmPerM = 1000.0;

// The volume of a frustum with end areas a and b and length length.
double Frustum(double a, double b, double length) { return length * (a + b + std::sqrt(a * b)) / 3.0; }

double NetArea(const CVND_SectionInst& section) {
    double outer = 0.0;
    double inner = 0.0;
    section.GetArea2(outer, inner);
    return outer - inner;
}

double NetArea(const CVND_SubSection& part) {
    double outer = 0.0;
    double inner = 0.0;
    part.GetArea2(outer, inner);
    return outer - inner;
}

struct ElementEnds {
    const CVND_CompNode* left = nullptr;
    const CVND_CompNode* right = nullptr;
    const CVND_SectionInst* start = nullptr;
    const CVND_SectionInst* end = nullptr;
};

// Both end nodes and both end sections, or false.
bool GetEnds(const CVND_CompElement& element, ElementEnds& ends) {
    ends = {element.GetLeftCompNode(), element.GetRightCompNode(), element.GetSectionInst(1), element.GetSectionInst(0)};
    return ends.left && ends.right && ends.start && ends.end;
}

// The owner refreshes itself with every option off, which rebuilds a
// component marked modified and may replace all its elements, the asking
// one among them: the element is looked up again by its id afterwards, so
// nothing the refresh deleted is read. Without an owner there is nothing to
// refresh.
const CVND_CompElement* RefreshedElement(const CVND_CompElement& element) {
    CVND_Component* owner = element.GetComponent();
    if (!owner) return &element;
    const unsigned id = element.GetID();
    owner->Install(VnModelPreprocessingOptions());
    return owner->GetCompElement(id);
}

double ElementVolume(const CVND_CompElement& element) {
    ElementEnds ends;
    if (!GetEnds(element, ends)) return 0.0;
    return Frustum(NetArea(*ends.start), NetArea(*ends.end), std::fabs(ends.right->m_xStart - ends.left->m_xStart));
}

double ElementSubVolume(const CVND_CompElement& element, size_t index) {
    ElementEnds ends;
    if (!GetEnds(element, ends)) return 0.0;
    if (index >= ends.start->m_vecSubSection.size() || index >= ends.end->m_vecSubSection.size()) return 0.0;
    const CVND_SubSection* first = ends.start->m_vecSubSection[index].get();
    const CVND_SubSection* second = ends.end->m_vecSubSection[index].get();
    if (!first || !second) return 0.0;
    return Frustum(NetArea(*first), NetArea(*second), std::fabs(ends.right->m_xStart - ends.left->m_xStart));
}

// What the end nodes deduct from the element: a node gives its whole
// deduction to the element on the side its side value points to, half to
// each for a side value of 0.
double Deduction(const CVND_CompNode& left, const CVND_CompNode& right) {
    double deduction = 0.0;
    const VnCompNodeData& start = left.m_data;
    if (start.m_dWeightSide > 0 && compare_tools::is_not_equal(start.m_dWeightSide, 0.0)) {
        deduction -= start.m_dWeightDeduct;
    } else if (IsEqualEps(start.m_dWeightSide, 0.0)) {
        deduction -= start.m_dWeightDeduct / 2;
    }
    const VnCompNodeData& end = right.m_data;
    if (end.m_dWeightSide < 0 && compare_tools::is_not_equal(end.m_dWeightSide, 0.0)) {
        deduction -= end.m_dWeightDeduct;
    } else if (IsEqualEps(end.m_dWeightSide, 0.0)) {
        deduction -= end.m_dWeightDeduct / 2;
    }
    return deduction;
}

}  // namespace

double CVND_CompElement::GetVolume() const {
    const CVND_CompElement* refreshed = RefreshedElement(*this);
    return refreshed ? ElementVolume(*refreshed) : 0.0;
}

double CVND_CompElement::GetSubVolume(size_t index) const {
    const CVND_CompElement* refreshed = RefreshedElement(*this);
    return refreshed ? ElementSubVolume(*refreshed, index) : 0.0;
}

double CVND_CompElement::GetWeight() const {
    CVNM_SynModel* model = m_pComponent ? m_pComponent->GetModel() : nullptr;
    ElementEnds ends;
    if (!model || !GetEnds(*this, ends)) return 0.0;
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(m_pComponent);
    const double factor = curve ? curve->m_General.m_dWeightFactor : 1.0;
    const double deduction = Deduction(*ends.left, *ends.right);
    const double length = (IsEqualEps(ends.left->m_xStart, ends.right->m_xStart)
                               ? std::sqrt(std::pow(ends.right->m_x - ends.left->m_x, 2) +
                                           std::pow(ends.right->m_y - ends.left->m_y, 2) +
                                           std::pow(ends.right->m_z - ends.left->m_z, 2))
                               : std::fabs(ends.left->m_xStart - ends.right->m_xStart)) /
                          kMmPerM;
    const auto& first = ends.start->m_vecSubSection;
    const auto& second = ends.end->m_vecSubSection;
    double weight = 0.0;
    if (first.size() == second.size()) {
        for (size_t index = 0; index < first.size(); ++index) {
            if (!first[index] || !second[index]) continue;
            const CVND_Material* material = first[index]->GetMaterial(model);
            if (!material) continue;
            const double a1 = NetArea(*first[index]) / kMm2PerM2;
            const double a2 = NetArea(*second[index]) / kMm2PerM2;
            weight += Frustum(a1, a2, length) * material->m_fGama * factor;
        }
        return weight + deduction;
    }
    // Unequal counts: the start section's parts as prisms. The deduction
    // belongs to the element, so it enters once, as with equal counts.
    for (const auto& part : first) {
        if (!part) continue;
        const CVND_Material* material = part->GetMaterial(model);
        if (!material) continue;
        weight += part->GetArea(true) / kMm2PerM2 * material->m_fGama * length * factor;
    }
    return weight + deduction;
}

double CVND_CompElement::GetF() const {
    const CVND_Component* owner = GetComponent();
    const CVNM_SynModel* model = owner ? owner->GetModel() : nullptr;
    if (!model) return 0.0;
    const CVNM_ConstructStageTable& stages = model->m_ConsStageTable;
    for (int position = stages.size() - 1; position >= 0; --position) {
        const CVNM_ConstructStage* stage = stages.GetConstructStageAt(position);
        if (!stage) continue;
        const CVND_CableForce& forces = stage->GetVNDConstructStage().m_StageCableForce;
        if (forces.IsExisted(m_strCableGroup, m_strCableNumber)) return forces.GetForce(m_strCableGroup, m_strCableNumber);
    }
    return 0.0;
}
