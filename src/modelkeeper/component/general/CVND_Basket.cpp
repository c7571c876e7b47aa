#include "modelkeeper/component/general/CVND_Basket.h"

#include <cmath>
#include <map>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

IMPLEMENT_SERIAL(CVND_Basket, CVND_Component, 1)

namespace {

CString Formatted(const char* format, const CString& name) {
    CString text;
    text.Format(format, name.GetString());
    return text;
}

// The construction segments of a component, each by its first element's
// start and its last element's end.
std::vector<BasketSegment> ConstructionSegments(const CVND_Component& component) {
    std::vector<ConsElements> segments;
    component.GetConsElement(segments);
    std::vector<BasketSegment> answer;
    for (const ConsElements& segment : segments) {
        BasketSegment& entry = answer.emplace_back();
        if (segment.m_vecElement.empty()) continue;
        entry.m_dStart = segment.m_vecElement.front()->m_dLeftPos;
        entry.m_dEnd = segment.m_vecElement.back()->m_dRightPos;
        for (const CVND_CompElement* element : segment.m_vecElement) entry.m_vecElement.push_back(element->GetID());
    }
    return answer;
}

}  // namespace

double CVND_Basket::GetStation(int step) const {
    if (m_vecPosition.empty() || step < 0) return 0.0;
    const double sign = m_nDirection != 0 ? -1.0 : 1.0;
    double station = m_vecPosition.front();
    for (int position = 1; position <= step && position < static_cast<int>(m_vecPosition.size()); ++position)
        station += sign * std::fabs(m_vecPosition[static_cast<std::size_t>(position)]);
    return station;
}

bool CVND_Basket::CheckStep(const CString& workName, int step) const {
    if (workName.IsEmpty()) {
        VnHostMessage(hostlink::kMessageError, "挂蓝\"%s\"工作的构件名称为空。", m_strName.GetString());
        return false;
    }
    if (step < 0 || step >= static_cast<int>(m_vecPosition.size())) {
        VnHostMessage(hostlink::kMessageError, "挂蓝\"%s\"位置输入错误，无法平移%d次。", m_strName.GetString(), step);
        return false;
    }
    return true;
}

const CVND_Component* CVND_Basket::FindWorking(const CString& workName) const {
    const CVNMObject* entry = m_pModel->GetComponentTable().GetObjectA(workName);
    const auto* component = dynamic_cast<const CVNM_Component*>(entry);
    const CVND_Component* design = component ? component->GetComponent() : nullptr;
    if (!design)
        VnHostMessage(hostlink::kMessageError, "挂蓝\"%s\"工作的构件\"%s\"不存在。", m_strName.GetString(),
                      workName.GetString());
    return design;
}

int CVND_Basket::GetInsPoint(CDblPoint3& point, double& station, int step) const {
    station = 0.0;
    if (!m_pModel || !CheckStep(m_strWorkComponent, step)) return 0;
    const CVND_Component* working = FindWorking(m_strWorkComponent);
    if (!working) return 0;
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(working);
    if (!curve) {
        VnHostMessage(hostlink::kMessageError, "挂蓝\"%s\"工作的构件\"%s\"不是梁构件。", m_strName.GetString(),
                      m_strWorkComponent.GetString());
        return 0;
    }
    station = GetStation(step);
    point = curve->m_CenterLine.GetPointByDistance(station);
    point.z += m_dVerticalOffset;
    return 1;
}

std::vector<BasketSegment> CVND_Basket::OrderSegments(const std::vector<BasketSegment>& segments) {
    std::map<double, BasketSegment> byStart;
    for (const BasketSegment& segment : segments) {
        if (!segment.m_vecElement.empty()) byStart[segment.m_dStart] = segment;
    }
    std::vector<BasketSegment> ordered;
    ordered.reserve(byStart.size());
    for (auto& [start, segment] : byStart) ordered.push_back(std::move(segment));
    return ordered;
}

const BasketSegment* CVND_Basket::ChooseSegment(const std::vector<BasketSegment>& ordered, double station,
                                                bool towardsSmaller) {
    if (towardsSmaller) {
        for (auto segment = ordered.rbegin(); segment != ordered.rend(); ++segment) {
            if (IsLessEqualEps(segment->m_dEnd, station)) return &*segment;
        }
        return nullptr;
    }
    for (const BasketSegment& segment : ordered) {
        if (IsGreaterEqualEps(segment.m_dStart, station)) return &segment;
    }
    return nullptr;
}

void CVND_Basket::SegmentFemIds(const CVND_Component& working, const CVNF_Model* fem, int step,
                                std::vector<unsigned>& ids) const {
    const std::vector<BasketSegment> ordered = OrderSegments(ConstructionSegments(working));
    const BasketSegment* chosen = ChooseSegment(ordered, GetStation(step), m_nDirection != 0);
    if (!chosen || !fem) return;
    for (const unsigned element : chosen->m_vecElement) {
        if (const unsigned id = fem->GetFemElementID(working.GetName(), element)) ids.push_back(id);
    }
}

namespace {

// The working component's segments must exist before one can be chosen.
bool HasSegments(const CVND_Component& working, const CString& basketName, const CString& workName) {
    if (!ConstructionSegments(working).empty()) return true;
    VnHostMessage(hostlink::kMessageError, "挂蓝\"%s\"工作的构件\"%s\"未定义施工缝或未结构划分。",
                  basketName.GetString(), workName.GetString());
    return false;
}

}  // namespace

int CVND_Basket::GetElementScale(std::vector<unsigned>& ids, std::vector<double>& scales, const CVNF_Model* fem,
                                 int step) const {
    ids.clear();
    scales.clear();
    if (!m_pModel || !CheckStep(m_strWorkComponent, step)) return 0;
    const CVND_Component* working = FindWorking(m_strWorkComponent);
    if (!working || !HasSegments(*working, m_strName, m_strWorkComponent)) return 0;
    if (m_vecScaleCoeff.empty()) return 0;
    scales = m_vecScaleCoeff.front().FittedRows(m_vecPosition.size())[static_cast<std::size_t>(step)];
    SegmentFemIds(*working, fem, step, ids);
    return ids.empty() ? 0 : 1;
}

int CVND_Basket::GetElementScale(std::vector<ComponentFemEleScale>& out, const CVNF_Model* fem, int step) const {
    out.clear();
    if (!m_pModel || !CheckStep(m_strWorkComponent, step)) return 0;
    for (const CVND_BasketScaleCoeff& group : m_vecScaleCoeff) {
        const CVND_Component* component = FindWorking(group.m_strComponent);
        if (!component || !HasSegments(*component, m_strName, group.m_strComponent)) continue;
        ComponentFemEleScale answer;
        answer.m_strComponent = group.m_strComponent;
        answer.m_vecScale = group.FittedRows(m_vecPosition.size())[static_cast<std::size_t>(step)];
        SegmentFemIds(*component, fem, step, answer.m_vecFemElement);
        out.push_back(std::move(answer));
    }
    return out.empty() ? 0 : 1;
}

int CVND_Basket::GetBasketFemElement(std::vector<unsigned>& ids, const CVNF_Model* fem) const {
    ids.clear();
    if (!fem) return 0;
    std::vector<CVNF_Element*> elements;
    fem->GetComponentElements(m_strName, elements);
    for (const CVNF_Element* element : elements) ids.push_back(element->GetFemID());
    return ids.empty() ? 0 : 1;
}

int CVND_Basket::GetBasketFemNodes(unsigned& front, unsigned& rear, const CVNF_Model* fem) const {
    front = 0;
    rear = 0;
    if (!m_pModel || !fem) return 0;
    const CVNM_ComponentTable* table = &m_pModel->GetComponentTable();
    const CVND_CompNode* frontNode = m_FrontSupport.GetFirstNode(table, Formatted("挂蓝\"%s\"的前支点", m_strName));
    const CVND_CompNode* rearNode = m_RearSupport.GetFirstNode(table, Formatted("挂蓝\"%s\"的后支点", m_strName));
    if (!frontNode || !rearNode) return 0;
    front = fem->GetFemNodeID(m_strName, frontNode->id());
    rear = fem->GetFemNodeID(m_strName, rearNode->id());
    return 1;
}

int CVND_Basket::GetThrustFemNode(unsigned& id, const CVNF_Model* fem) const {
    id = 0;
    if (!m_pModel || !fem || m_ThrustPoint.m_strExpression.IsEmpty()) return 0;
    const CVND_CompNode* node =
        m_ThrustPoint.GetFirstNode(&m_pModel->GetComponentTable(), Formatted("挂蓝\"%s\"的止推点", m_strName));
    if (!node) return 0;
    id = fem->GetFemNodeID(m_strName, node->id());
    return 1;
}

CVND_Component* CVND_Basket::GetBeamComponent() const {
    const CVNM_Component* entry =
        m_pModel ? m_pModel->GetComponentTable().GetComponent(m_strBeamComponent, 0) : nullptr;
    return entry ? entry->GetComponent() : nullptr;
}

CVND_Component* CVND_Basket::GetWorkingComponent() const {
    const CVNM_Component* entry =
        m_pModel ? m_pModel->GetComponentTable().GetComponent(m_strWorkComponent, 0) : nullptr;
    return entry ? entry->GetComponent() : nullptr;
}

int CVND_Basket::GetRelationMoFlag(const CVNMObject* object) const {
    if (!m_pModel) return 0;
    const CVNM_ComponentTable& table = m_pModel->GetComponentTable();
    const CVNM_Component* beam = table.GetComponent(m_strBeamComponent, 0);
    const CVNM_Component* working = table.GetComponent(m_strWorkComponent, 0);
    const auto* entry = dynamic_cast<const CVNM_Component*>(object);
    if (entry && entry->GetComponent() &&
        ((beam && entry->GetComponent() == beam->GetComponent()) ||
         (working && entry->GetComponent() == working->GetComponent())))
        return 1;
    return (beam && beam->GetModifiedFlag()) || (working && working->GetModifiedFlag()) ? 1 : 0;
}
