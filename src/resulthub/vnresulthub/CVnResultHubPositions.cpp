// Where an element lies in its component (position, span, effective span,
// key sections) and the shared read-only data that the checks take from the
// hub: the previous stage's stress sections, the anchorage loads and the
// longitudinal bar and tendon table.
#include <algorithm>
#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"
#include "platform/common/StringTools.h"
#include "codes/rules/CGuiFanMat.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/checks/items/_FemModelFilter.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/checks/tendons/AnchorLoadData.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/checks/sections/CVnCheckSection.h"
#include "resulthub/log/ShardedSharedMutex.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// Guards the long-bar-and-tendon table and its ready flag together: a call
// reads the flag shared, the one-time build sets it exclusively.
ShardedSharedMutex s_mutexLongiSteel;

// Millimetres to metres.
constexpr double kCVnResultHubPositionsMetresPerMillimetre = 0.001;
// An effective span reaches 0.2 of each neighbouring span past an inner
// support.
constexpr double kSupportZoneShare = 0.2;
// A span below this (mm) is no span.
constexpr double kNoSpan = 1e-30;

std::vector<const CVND_CompNode*> SupportsInOrder(const CVND_Component& component) {
    std::vector<const CVND_CompNode*> supports;
    for (const auto& node : component.m_vecCompNode) {
        if (node->IsZZ()) supports.push_back(node.get());
    }
    std::stable_sort(supports.begin(), supports.end(),
                     [](const CVND_CompNode* a, const CVND_CompNode* b) { return a->m_xStart < b->m_xStart; });
    return supports;
}

// The zone boundaries of the effective spans: the end supports, and each
// inner support widened by 0.2 of the spans on either side.
std::vector<double> SpanZoneBoundaries(const std::vector<const CVND_CompNode*>& supports) {
    std::vector<double> boundaries{supports.front()->m_xStart};
    for (std::size_t index = 1; index + 1 < supports.size(); ++index) {
        const double at = supports[index]->m_xStart;
        const double before = at - supports[index - 1]->m_xStart;
        const double after = supports[index + 1]->m_xStart - at;
        boundaries.push_back(at - kSupportZoneShare * before);
        boundaries.push_back(at + kSupportZoneShare * after);
    }
    boundaries.push_back(supports.back()->m_xStart);
    return boundaries;
}

// The id of the node whose position lies nearest the target; 0 without
// nodes. Of equally near nodes the first in the component's order.
unsigned NearestNode(const CVND_Component& component, double target) {
    unsigned nearest = 0;
    double distance = 0;
    for (const auto& node : component.m_vecCompNode) {
        const double gap = std::fabs(node->m_xStart - target);
        if (nearest == 0 || gap < distance) {
            nearest = node->m_nID;
            distance = gap;
        }
    }
    return nearest;
}

// The stage model's id of the first component element, in the component's
// order, that starts (or ends) at the node; 0 when there is none.
int KeyElement(const _CompFemModel& model, unsigned node, bool starts) {
    if (node == 0) return 0;
    for (const auto& element : model.m_pComponent->m_vecCompElement) {
        if ((starts ? element->m_LeftNode : element->m_RightNode) != node) continue;
        for (const CVNF_Element* femElement : model.m_vecElement) {
            if (femElement->GetCompElementID() == element->GetID()) return static_cast<int>(femElement->GetFemID());
        }
        return 0;
    }
    return 0;
}

// The check types of the design code's check table that these queries read.
constexpr int kCheckMasonryShear = 2;
constexpr int kCheckConnector = 10;
constexpr int kCheckMasonryBias = 30;
// Option codes of connector rows: the shear-reduction setting and the
// plastic method, which needs shear-span zones.
constexpr int kOptionConnectorShear = 6;
constexpr int kOptionShearSpanZone = 7;

// The leading number of the text, 0 when it starts with none.
double LeadingNumber(const CString& text) { return std::strtod(text.GetString(), nullptr); }

// The second item of "name,value", when the text is exactly that.
bool SecondItem(const CString& text, double& value, bool exactlyTwo) {
    const std::vector<CString> items = string_tools::split_string(text, ",");
    if (exactlyTwo ? items.size() != 2 : items.size() < 2) return false;
    value = LeadingNumber(items[1]);
    return true;
}

}  // namespace

double CVnResultHub::GetElementPosition(const CVNF_Element* element, bool left) const {
    const CVNF_Node* node = element ? element->GetNode(left) : nullptr;
    if (!node) return -1;
    const CVND_Component* component = element->GetComponent();
    if (!component || !component->IsKindOf(RUNTIME_CLASS(CVND_CurveComponent)) || !component->GetModel()) return -1;
    CVNF_CompNodeData data;
    if (!node->FindCompNode(element->GetComponentName(), element->GetCompNodeId(left), data)) return -1;
    return data.m_xStart;
}

bool CVnResultHub::IsCantilever(const CVNF_Element* element, bool) const {
    const CVND_Component* component = element ? element->GetComponent() : nullptr;
    if (!component) return false;
    bool cantilever = false;
    component->GetSpan(element->GetCompElement(), &cantilever);
    return cantilever;
}

double CVnResultHub::GetElementSpanHeightRation(const CVNF_Element* element, bool left) const {
    const CVND_Component* component = element ? element->GetComponent() : nullptr;
    if (!component) return 0;
    const double span = component->GetSpan(element->GetCompElement(), nullptr);
    if (std::fabs(span) < kNoSpan) return -1;
    const CVnCheckSection* section = GetCheckSection(element->GetFemID(), left, 0, false);
    const double height = section ? section->GetHeight(true) : 0.0;
    if (height == 0) return 0;
    return span / height;
}

double CVnResultHub::GetElementValidSpan(const CVNF_Element* element, bool left) const {
    const CVND_Component* component = element ? element->GetComponent() : nullptr;
    if (!component) return 0;
    const std::vector<const CVND_CompNode*> supports = SupportsInOrder(*component);
    if (supports.size() < 2) {
        VnWarn("构件[%s]没有定义跨径分界线，不能验算挠度", component->GetName().GetString());
        return 0;
    }
    if (supports.size() == 2) return (supports[1]->m_xStart - supports[0]->m_xStart) * kCVnResultHubPositionsMetresPerMillimetre;
    if (!element->GetNode(left)) return 0;
    const double position = std::max(GetElementPosition(element, left), 0.0);
    const std::vector<double> boundaries = SpanZoneBoundaries(supports);
    for (std::size_t index = 1; index < boundaries.size(); ++index) {
        // Inclusive at both ends: a point on a boundary belongs to the earlier zone.
        if (boundaries[index - 1] <= position && position <= boundaries[index]) {
            return (boundaries[index] - boundaries[index - 1]) * kCVnResultHubPositionsMetresPerMillimetre;
        }
    }
    return 0;
}

const VnData::AnchorLoadData* CVnResultHub::GetAnchorLoad(unsigned stage, int selector) const {
    CVnDataIndex path;
    path.SetAnchorLoadPath(stage, selector, 0);
    return dynamic_cast<const VnData::AnchorLoadData*>(m_ResultFile.ReadResult(path, -1));
}

void CVnResultHub::LoadPreStageSection(int stage) {
    if (stage < 2) return;
    CVnDataIndex path;
    path.SetStressSectionPath(static_cast<unsigned>(stage - 1));
    m_pPreStageStressSection = dynamic_cast<VnData::SubStageStressSection*>(m_ResultFile.ReadResult(path, stage));
}

void CVnResultHub::UnLoadPreStageSection(int stage) {
    m_pPreStageStressSection = nullptr;
    if (stage < 2) return;
    CVnDataIndex path;
    path.SetStressSectionPath(static_cast<unsigned>(stage - 1));
    m_ResultFile.ClearAsBuffer(path);
}

// One record per tendon material of the model, by its number, with the
// design code's strand where the code knows the grade. The bar records need
// the bar items of the model's ordinary reinforcement, which the
// reinforcement model does not hold yet: until it does the bar table stays
// empty, and so do the tendon fields the tendon materials do not carry yet
// (type name, duct area, external limit and flags, constant id).
void CVnResultHub::BuildLongiSteelAndTendon(Vn::VnLongitudinalSteelAndTendon& table) const { table.From(m_pModel); }

const Vn::VnLongitudinalSteelAndTendon* CVnResultHub::GetLongiSteelAndTendon() const {
    {
        std::shared_lock reading(s_mutexLongiSteel);
        if (m_bLongiSteelReady) return &m_LongiSteelAndTendon;
    }
    std::unique_lock building(s_mutexLongiSteel);
    if (!m_bLongiSteelReady) {
        BuildLongiSteelAndTendon(m_LongiSteelAndTendon);
        m_bLongiSteelReady = true;
    }
    return &m_LongiSteelAndTendon;
}

bool CVnResultHub::IsHaveConcreteFillTube() const {
    if (!m_pModel) return false;
    const CVNM_ComponentTable& components = m_pModel->GetComponentTable();
    for (int position = 0; position < components.size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Component*>(components[position]);
        const CVND_Component* component = entry ? entry->GetComponent() : nullptr;
        if (component && component->IsKindOf(RUNTIME_CLASS(CVND_CFTComponent))) return true;
    }
    return false;
}

void CVnResultHub::CalcKeyPosition() {
    _FemModelFilter filter;
    filter.m_nStageType = Vn::STAGE_OPERATION;
    std::map<CString, _CompFemModel> components;
    FilterGetFemModel(filter, components, false);
    for (const auto& [name, model] : components) {
        // Only a component along a line has a length to find its middle by.
        if (!model.m_pComponent || !model.m_pComponent->IsKindOf(RUNTIME_CLASS(CVND_CurveComponent))) continue;
        const auto& curve = static_cast<const CVND_CurveComponent&>(*model.m_pComponent);
        const double length = curve.GetLength(COMP_LENGTH_CONTROL_LINE);
        _KeySection key;
        key.m_nStart = KeyElement(model, NearestNode(curve, 0), true);
        key.m_nMiddle = KeyElement(model, NearestNode(curve, length * 0.5), true);
        key.m_nEnd = KeyElement(model, NearestNode(curve, length), false);
        m_mapKeyPosition[name] = key;
    }
}

bool CVnResultHub::FindKeyPosition(const CString& component, _KeySection& out) const {
    const auto found = m_mapKeyPosition.find(component);
    if (found != m_mapKeyPosition.end()) out = found->second;
    return true;
}

const CGuiFanYansuanBase* CVnResultHub::FindCheckRow(int checkType, Vn::STAGE_TYPE type, const CString& compType,
                                                     const CString& comb) const {
    if (!m_pGuiFan) return nullptr;
    const std::vector<CGuiFanYansuanBase>* rows =
        m_pGuiFan->m_YansuanColl.Get(static_cast<GuiFanConst::EYansuanType>(checkType));
    if (!rows) return nullptr;
    const GuiFanConst::EGongkuangType condition = CCodeSettings::TranStageType(type);
    for (const CGuiFanYansuanBase& row : *rows) {
        if (row.m_eGongkuang == condition && row.m_strCompName == compType && row.m_strZuHeName == comb) return &row;
    }
    return nullptr;
}

bool CVnResultHub::GetConnectorShearSetting(Vn::STAGE_TYPE type, const CString& checkType, const CString& comb,
                                            int& option, double& value) const {
    const CGuiFanYansuanBase* row = FindCheckRow(kCheckConnector, type, checkType, comb);
    if (!row) return false;
    option = row->m_nSubKind == kOptionConnectorShear ? 1 : 0;
    value = LeadingNumber(row->m_strValue1);
    return true;
}

bool CVnResultHub::IsNeedShearSpanZone(Vn::STAGE_TYPE type) const {
    if (!m_pGuiFan) return false;
    const std::vector<CGuiFanYansuanBase>* rows =
        m_pGuiFan->m_YansuanColl.Get(static_cast<GuiFanConst::EYansuanType>(kCheckConnector));
    if (!rows) return false;
    const GuiFanConst::EGongkuangType condition = CCodeSettings::TranStageType(type);
    return std::any_of(rows->begin(), rows->end(), [condition](const CGuiFanYansuanBase& row) {
        return row.m_eGongkuang == condition && row.m_nSubKind == kOptionShearSpanZone;
    });
}

bool CVnResultHub::GetMosonryPressComb(Vn::STAGE_TYPE type, const CString& checkType, const CString& comb,
                                       CString& pressComb) const {
    const CGuiFanYansuanBase* row = FindCheckRow(kCheckMasonryShear, type, checkType, comb);
    if (!row) return false;
    pressComb = row->ZuHeName2();
    if (pressComb.IsEmpty()) {
        VnWarn("圬工构件的抗剪计算压力组合没有填写");
        pressComb = comb;
    }
    return true;
}

bool CVnResultHub::GetMosonryBiasFactor(Vn::STAGE_TYPE type, const CString& checkType, const CString& comb,
                                        double& factor) const {
    const CGuiFanYansuanBase* row = FindCheckRow(kCheckMasonryBias, type, checkType, comb);
    if (!row) return false;
    // "name,value", or two such pairs joined by ";" of which the first counts.
    const std::vector<CString> parts = string_tools::split_string(row->m_strValue1, ";");
    if (parts.size() == 1) return SecondItem(parts[0], factor, true);
    if (parts.size() == 2) return SecondItem(parts[0], factor, false);
    factor = LeadingNumber(row->m_strValue1);
    return false;
}

void CVnResultHub::GetEdgeStress(const CVnCheckSection* section, unsigned element, bool left, double& top,
                                 double& bottom) const {
    const bool total = !m_pGuiFan || m_pGuiFan->m_nPreStressEffect == 1;
    const char* const names[2] = {total ? "预应力总效应_施工阶段" : "预应力主效应_施工阶段",
                                  total ? "预应力总效应_运营阶段" : "预应力主效应_运营阶段"};
    const Vn::STAGE_TYPE types[2] = {Vn::STAGE_CONSTRUCTION, Vn::STAGE_OPERATION};
    CString topName;
    CString bottomName;
    int topId = 0;
    int bottomId = 0;
    // The section's own edge points, those of the whole section.
    if (section) {
        section->GetBotAndTopStressPoint(topName, bottomName, topId, bottomId,
                                         GetStressPointSection(element, left, false, 0), 0);
    }
    const unsigned stages = m_pModel ? static_cast<unsigned>(m_pModel->GetConsStageTable().size()) : 0;
    top = 0;
    bottom = 0;
    for (int index = 0; index < 2; ++index) {
        Vn::LoadCase loadCase;
        loadCase.m_strName = names[index];
        loadCase.m_strSubName = names[index];
        loadCase.m_eLoadProp = total ? Vn::LOAD_PRESTRESS_TOTAL : Vn::LOAD_PRESTRESS_PRIMARY;
        loadCase.m_eStageType = types[index];
        loadCase.m_nStageNo = stages;
        VnData::Stress stress;
        if (ReadSectionPointStress(element, loadCase, 1, topName, left, stress)) top += stress.SigmaX();
        stress = VnData::Stress();
        if (ReadSectionPointStress(element, loadCase, 1, bottomName, left, stress)) bottom += stress.SigmaX();
    }
}
