// The checking data of a curve component: what the design-code checks and
// the finite-element generation ask of its layout.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CheckComponentKinds.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnModelLink.h"
#include "modelkeeper/cases/records/VnSectionRecords.h"
#include "modelkeeper/cases/vndefine.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/common/CompareTools.h"
#include "platform/common/MathTools.h"
#include "platform/routines/QVAlgorTempl.h"
#include "codes/rules/CGuiFanP0.h"

namespace {

double Tolerance() { return QVAlgorTempl::GetQVAlgor_EPS(); }

// The first node the set names; null, after the set's own report, when it
// names none.
const CVND_CompNode* FirstNode(const CVND_NodeSet& set, const CVNM_ComponentTable& table, const CString& label) {
    std::vector<CVND_CompNode*> nodes;
    set.GetNodeList(nodes, &table, label);
    return nodes.empty() ? nullptr : nodes.front();
}

int ZoneKind(int cutKind) { return cutKind == 0 ? 1 : cutKind == 1 ? 2 : 3; }

// The finite-element id of the element beside the node on the side the end
// flag names (1 the element starting there, 0 the one ending there); 0 when
// there is none.
unsigned ElementAtNode(const CVND_CurveComponent& component, const CVND_CompNode& node, int end,
                       const CVNF_Model& model) {
    const CVND_CompElement* element = component.GetCompElement(node.GetID(), end != 0 ? 1 : 0);
    return element ? model.GetFemElementID(component.GetName(), element->GetID()) : 0;
}

// The value lists of the stability parameters, in their order; the first
// six also place a parameter.
std::array<const std::vector<CVND_Coeff>*, Vn::StabilityParam::kValueCount> StabilityLists(
    const CVND_CurveCompGeneral& general) {
    return {&general.m_vecStabilityCoeff1, &general.m_vecStabilityCoeff2, &general.m_vecStabilityCoeff3,
            &general.m_vecStabilityCoeff4, &general.m_vecStabilityCoeff5, &general.m_vecStabilityCoeff6,
            &general.m_vecStabilityCoeff7, &general.m_vecStabilityCoeff8};
}
constexpr std::size_t kPlacingLists = 6;

template <class Item>
void AddOnce(std::vector<Item>& items, const Item& item) {
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

template <class Pair>
void AddNameOnce(std::vector<Pair>& items, const Pair& item) {
    const auto sameName = [&item](const Pair& other) { return other.first == item.first; };
    if (std::none_of(items.begin(), items.end(), sameName)) items.push_back(item);
}

// Calls visit(section, plate) for every master plate of every folded-plate
// part of the component's sections, in order.
template <class Visit>
void ForEachMasterPlate(const CVND_Component& component, Visit visit) {
    for (const auto& [id, section] : component.m_mapCompSection) {
        if (!section) continue;
        for (const auto& part : section->m_vecSubSection) {
            const auto* folded = dynamic_cast<const CVND_SubSection_FoldedPlate*>(part.get());
            if (!folded) continue;
            for (const CVND_MasterPlate& plate : folded->m_vecMasterPlate) visit(*section, plate);
        }
    }
}

}  // namespace

bool CVND_CurveComponent::GetShearSpanZones(std::vector<Vn::ShearSpanZone>& zones, const CVNF_Model& model) const {
    if (!m_pModel) return false;
    const CVNM_ComponentTable& table = m_pModel->GetComponentTable();
    std::vector<CVND_CompNode*> nodes;
    GetNodeList(nodes);
    zones.clear();
    const CVND_CompNode* start = nodes.empty() ? nullptr : nodes.front();
    for (const CCrossCut& cut : m_General.m_vecCrossCut) {
        const CVND_CompNode* end = FirstNode(cut.m_EndNodeSet, table, "剪跨区终点");
        const CVND_CompNode* positive = FirstNode(cut.m_PositiveNodeSet, table, "正弯矩对应的截面");
        const CVND_CompNode* negative = FirstNode(cut.m_NegativeNodeSet, table, "负弯矩对应的截面");
        if (start && end && positive && negative) {
            Vn::ShearSpanZone zone;
            zone.m_nZoneKind = ZoneKind(cut.m_nType);
            for (const auto& element : m_vecCompElement) {
                if (IsGreaterEqualEps(element->m_dLeftPos, start->m_xStart, Tolerance()) &&
                    IsLessEqualEps(element->m_dRightPos, end->m_xStart, Tolerance()))
                    zone.m_vecElement.push_back(model.GetFemElementID(GetName(), element->GetID()));
            }
            zone.m_nPosElement = ElementAtNode(*this, *positive, cut.m_nPositiveEnd, model);
            zone.m_nPosSection = cut.m_nPositiveEnd;
            zone.m_nNegElement = ElementAtNode(*this, *negative, cut.m_nNegativeEnd, model);
            zone.m_nNegSection = cut.m_nNegativeEnd;
            zones.push_back(zone);
        }
        start = end;
    }
    return !zones.empty();
}

void CVND_CurveComponent::GetStabilityParams(std::vector<Vn::StabilityParam>& params) const {
    const auto lists = StabilityLists(m_General);
    std::size_t count = 0;
    for (std::size_t list = 0; list < kPlacingLists; ++list) count = std::max(count, lists[list]->size());
    if (count == 0 || !m_pModel) return;
    const CVNF_Model* whole = m_pModel->GetFemModel(FemModelIndex(Vn::STAGE_MODEL, 0, 0));
    if (!whole) return;
    const CVNM_ComponentTable& table = m_pModel->GetComponentTable();
    for (std::size_t row = 0; row < count; ++row) {
        Vn::StabilityParam param;
        const CVND_Coeff* placing = nullptr;
        for (std::size_t list = 0; list < lists.size(); ++list) {
            if (row >= lists[list]->size()) continue;
            param.m_dValue[list] = (*lists[list])[row].m_dValue;
            if (list < kPlacingLists) placing = &(*lists[list])[row];
        }
        const CVND_CompNode* node = placing ? FirstNode(placing->m_NodeSet, table, "") : nullptr;
        if (!node) continue;
        for (const int end : {1, 0}) {
            const CVND_CompElement* element = GetCompElement(node->GetID(), end);
            const unsigned id = element ? whole->GetFemElementID(GetName(), element->GetID()) : 0;
            if (id == 0) continue;
            param.m_nElementID = static_cast<int>(id);
            param.m_bEndElement = end == 1;
            params.push_back(param);
        }
    }
}

// The ids are the stage model's element ids: the pier checks look their
// check sections up by element and end.
bool CVND_CurveComponent::GetPierTopAndBottom(std::pair<unsigned, int>& top, std::pair<unsigned, int>& bottom,
                                              const CVNF_Model& model) const {
    if (GetECompType() != kPierComponentType || m_vecCompElement.empty()) return false;
    const CVND_CompElement& first = *m_vecCompElement.front();
    const CVND_CompElement& last = *m_vecCompElement.back();
    const CVND_CompNode* start = first.GetLeftCompNode();
    const CVND_CompNode* end = last.GetRightCompNode();
    if (!start || !end) return false;
    const std::pair<unsigned, int> firstEnd{model.GetFemElementID(GetName(), first.GetID()), 1};
    const std::pair<unsigned, int> lastEnd{model.GetFemElementID(GetName(), last.GetID()), 0};
    const bool startIsTop = IsGreaterEps(start->m_z, end->m_z, Tolerance());
    top = startIsTop ? firstEnd : lastEnd;
    bottom = startIsTop ? lastEnd : firstEnd;
    return true;
}

bool CVND_CurveComponent::GetPierEvenSection(std::pair<unsigned, int>& section, const CVNF_Model& model) const {
    if (m_vecCompElement.empty() || m_vecCompNode.empty()) return false;
    const double middle = m_vecCompNode.front()->m_data.m_dPos + GetLength(COMP_LENGTH_CONTROL_LINE) / 2;
    const CVND_CompNode* nearest = nullptr;
    double nearestDistance = 0;
    for (const auto& node : m_vecCompNode) {
        const double distance = std::fabs(node->m_data.m_dPos - middle);
        if (!nearest || distance <= nearestDistance) {
            nearest = node.get();
            nearestDistance = distance;
        }
    }
    for (const int end : {1, 0}) {
        if (const CVND_CompElement* element = GetCompElement(nearest->GetID(), end)) {
            section = {model.GetFemElementID(GetName(), element->GetID()), end};
            break;
        }
    }
    return true;
}

void CVND_CurveComponent::GetRangeElements(const CVNF_Model& model, double from, double to,
                                           std::vector<std::pair<int, bool>>& elements) const {
    const auto inside = [from, to](double position) { return position >= from && position <= to; };
    for (const auto& element : m_vecCompElement) {
        if (!inside(element->m_dLeftPos) && !inside(element->m_dRightPos)) continue;
        const int id = static_cast<int>(element->GetFemID(model));
        elements.emplace_back(id, true);
        elements.emplace_back(id, false);
    }
}

GuiFanConst::EComponentType CVND_CurveComponent::GetECompType() const {
    const CGuiFanP0* code = m_pModel ? VnGetModelDesignCode(m_pModel) : nullptr;
    const CGuiFanYansuanCompRow* row = code ? code->m_YansuanComp.Get(m_General.m_strCheckType) : nullptr;
    return row ? row->m_eCompType : GuiFanConst::COMP_None;
}

int CVND_CurveComponent::IsPreSteel() const { return AllowsPrestress(GetECompType()) ? 1 : 0; }

bool CVND_CurveComponent::CanReinforcingBar() const { return AllowsBars(GetECompType()); }

bool CVND_CurveComponent::CanReinforcingRib() const { return AllowsRibs(GetECompType()); }

bool CVND_CurveComponent::IsCircleSection() const {
    for (const auto& [id, section] : m_mapCompSection) {
        if (!section) continue;
        for (const auto& part : section->m_vecSubSection) {
            if (dynamic_cast<const CVND_SubSection_Circle*>(part.get()) && part->m_bMainSection) return true;
        }
    }
    return false;
}

bool CVND_CurveComponent::IsVerticalComponent() const { return m_General.m_strForceType.Find("柱") >= 0; }

// Mode 0 holds the axial force (moment at constant axial force), mode 1
// nothing (axial force at constant eccentricity), mode 2 the two moments;
// any other mode holds all three.
void CVND_CurveComponent::GetCheckFlag(int& axial, int& momentY, int& momentZ) const {
    static constexpr std::array<std::array<int, 3>, 4> kFixed{{{1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}}};
    const int mode = m_General.m_nStrengthCheckMode;
    const std::array<int, 3>& fixed = kFixed[mode >= 0 && mode <= 2 ? mode : 3];
    axial = fixed[0];
    momentY = fixed[1];
    momentZ = fixed[2];
}

void CVND_CurveComponent::GetCheckScale(double& first, double& second) const {
    const CGuiFanP0* code = m_pModel ? VnGetModelDesignCode(m_pModel) : nullptr;
    if (!code) return;
    if (code->m_dCheckScale2) first = *code->m_dCheckScale2;
    if (code->m_dCheckScale1) second = *code->m_dCheckScale1;
}

bool CVND_CurveComponent::GetSteelTubeKdFactor(double distance, double& factor) const {
    factor = 0;
    const double length = GetLength(COMP_LENGTH_CONTROL_LINE);
    const double half = length / 2;
    const double quarter = length / 4;
    const double x = IsGreaterEps(distance, half, Tolerance()) ? length - distance : distance;
    if (IsLessEqualEps(x, quarter, Tolerance()))
        factor = math_tools::GetValueByLinear(x, 0.0, quarter, 1.0, 0.95);
    else if (IsLessEqualEps(x, half, Tolerance()))
        factor = math_tools::GetValueByLinear(x, quarter, half, 0.95, 0.9);
    return true;
}

void CVND_CurveComponent::GetCROBDScope(std::vector<std::pair<double, double>>& ranges) const {
    ranges.clear();
    if (!m_pModel || !IsCompositeBeam()) return;
    for (const CVND_Scope& scope : m_General.m_vecCrackScope) {
        ranges.emplace_back(CalcPositionExpressionValue(scope.m_strStart) * 1000,
                            CalcPositionExpressionValue(scope.m_strEnd) * 1000);
    }
}

bool CVND_CurveComponent::IsCracking(double distance, const CString& subSectionName) const {
    // Only a composite beam has cracking scopes: without one, no element
    // along the component need be looked up (a search along all of them).
    if (!m_pModel || !IsCompositeBeam() || m_General.m_vecCrackScope.empty()) return false;
    double relative = 0;
    const CVND_CompElement* element = GetCompElement(relative, distance);
    const CVND_SectionInst* section = element ? element->GetSectionInst(1) : nullptr;
    const CVND_SubSection* part = section ? section->GetSubSection(subSectionName) : nullptr;
    if (!part || part->m_MatInfo.m_MatType != VND_MAT_CONCRETE) return false;
    if (section->GetSubSectionCount() >= 2) {
        const auto steel = std::find_if(section->m_vecSubSection.begin(), section->m_vecSubSection.end(),
                                        [](const auto& other) { return other && other->m_MatInfo.m_MatType == VND_MAT_STEEL; });
        if (steel != section->m_vecSubSection.end()) {
            double x = 0, steelY = 0, concreteY = 0;
            (*steel)->GetCentroid(x, steelY, true);
            part->GetCentroid(x, concreteY, true);
            if (steelY > concreteY) return false;
        }
    }
    std::vector<std::pair<double, double>> ranges;
    GetCROBDScope(ranges);
    return std::any_of(ranges.begin(), ranges.end(), [distance](const std::pair<double, double>& range) {
        return IsGreaterEps(distance, range.first, Tolerance()) && IsLessEps(distance, range.second, Tolerance());
    });
}

int CVND_CurveComponent::GetRelationMoFlag(CVNMObject* object) const {
    if (!object || !m_pModel) return 0;
    const CVNM_SectionTable& sections = m_pModel->GetSectionTable();
    const auto names = [&](const CString& name) { return !name.IsEmpty() && sections.GetSection(name) == object; };
    for (const VnCompNodeData& row : m_vecCompNodeData) {
        if (names(row.m_strLeftSection) || names(row.m_strRightSection)) return 1;
    }
    const auto* entry = dynamic_cast<const CVNM_Component*>(object);
    if (!entry || entry == m_pMComponent || !entry->GetComponent()) return 0;
    for (const auto& block : m_vecBlockInst) {
        if (block && !block->m_BlockName.IsEmpty() && block->GetBlockComp() == entry->GetComponent()) return 1;
    }
    return 0;
}

void CVND_CurveComponent::GetSteelSectionPlateNames(std::map<CString, std::vector<CString>>& names) const {
    names.clear();
    ForEachMasterPlate(*this, [&names](const CVND_SectionInst& section, const CVND_MasterPlate& plate) {
        AddOnce(names[section.m_Basic.GetName()], plate.m_strName);
    });
}

void CVND_CurveComponent::GetSteelSectionPlateNames(std::vector<std::pair<CString, unsigned>>& names) const {
    names.clear();
    ForEachMasterPlate(*this, [&names](const CVND_SectionInst&, const CVND_MasterPlate& plate) {
        AddOnce(names, std::pair<CString, unsigned>(plate.m_strName, static_cast<unsigned>(plate.m_nId)));
    });
}

void CVND_CurveComponent::GetSteelSectionPlateNamesEx(
    std::map<CString, std::vector<std::pair<CString, int>>>& names) const {
    names.clear();
    ForEachMasterPlate(*this, [&names](const CVND_SectionInst& section, const CVND_MasterPlate& plate) {
        AddNameOnce(names[section.m_Basic.GetName()], std::pair<CString, int>(plate.m_strName, plate.m_nType));
    });
}

void CVND_CurveComponent::GetSteelSectionPlateNamesEx(std::vector<std::pair<CString, int>>& names) const {
    names.clear();
    ForEachMasterPlate(*this, [&names](const CVND_SectionInst&, const CVND_MasterPlate& plate) {
        AddNameOnce(names, std::pair<CString, int>(plate.m_strName, plate.m_nType));
    });
}
