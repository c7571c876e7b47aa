// The common part of bars and tendons: the applied components, flags and
// lookups, and the stored form.
#include "modelkeeper/steel/base/CVnSteel.h"

#include <algorithm>
#include <memory>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"
#include "platform/routines/QVAlgorTempl.h"

const unsigned CVnSteel::m_sVersion = 1;

namespace {

void LineNames(const ConstructionLineMap& lines, int across, std::vector<CString>& names) {
    const int direction = across ? kDirectionAcross : kDirectionHeight;
    for (const auto& [name, line] : lines) {
        if (line.m_nDirection == direction) names.push_back(name);
    }
}

}  // namespace

const auto& CVnSteel::FieldTable() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_bDirty", &CVnSteel::m_bDirty), Field("m_bRefDataDirty", &CVnSteel::m_bRefDataDirty),
        Field("m_bReadOnly", &CVnSteel::m_bReadOnly), Field("m_nPointLocationType", &CVnSteel::m_nPointLocationType),
        Field("m_RefComList", &CVnSteel::m_RefComList));
    return table;
}

void CVnSteel::Serialize(CArchive& ar) {
    const int newest = static_cast<int>(m_sVersion);
    steel_entry_forms::SerializeEntryVersion(ar, newest, newest);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable());
}

void CVnSteel::GetComponentList(std::vector<CString>& names) const { names = m_RefComList.m_vecCompName; }

void CVnSteel::GetComponentPathList(std::vector<CString>& paths) const { paths = m_RefComList.m_vecCompPath; }

bool CVnSteel::SetComponent(const CString& name, bool) {
    m_bRefDataDirty = 1;
    m_RefComList.SetComponentList(m_pModel, {name});
    return true;
}

bool CVnSteel::SetComponentList(const std::vector<CString>& names, bool) {
    m_bRefDataDirty = 1;
    m_RefComList.SetComponentList(m_pModel, names);
    return !names.empty();
}

int CVnSteel::UpdateComponentNameAndPath() { return m_RefComList.UpdateCompnentNameAndPath(m_pModel); }

int CVnSteel::IsCompnentValidate() const {
    if (!m_pModel) return 0;
    const CVNM_ComponentTable& table = m_pModel->m_ComponentTable;
    for (int position = 0; position < table.size(); ++position) {
        const CVNMObject* entry = table[position];
        if (entry && m_RefComList.IsContainCompnent(entry->GetName())) return 1;
    }
    return 0;
}

int CVnSteel::UpdateFrameRefLines() {
    if (!m_pModel) return 0;
    m_RefComList.UpdateFrameRefLines(m_pModel);
    return 1;
}

void CVnSteel::UpdateFrameRefLinesAndElements(int) {
    const int mirror = m_RefComList.GetMirror();
    m_RefComList.SetMirror(0);
    std::unique_ptr<CVnSteel> before(Clone());
    before->m_pModel = m_pModel;
    before->m_RefComList = m_RefComList;
    before->m_RefComList.m_mapOldRefLineNameLM.clear();
    before->m_RefComList.m_mapOldRefLineNamePM.clear();
    ApplyComp(before.get(), before->m_RefComList, 0);
    m_RefComList.SetMirror(mirror);
    m_bRefDataDirty = 0;
}

bool CVnSteel::FindRefLine(const CString& name, int plane, CConstructionLine& line, bool) const {
    if (plane != kPlaneElevation && plane != kPlanePlan && plane != kPlaneSection) return false;
    return m_RefComList.FindRefLine(name, plane, line) != 0;
}

ConstructionLineMap CVnSteel::GetDMRefPlaneList(double& x) const {
    ConstructionLineMap lines;
    if (!m_pModel || (x < 0 && !IsEqualEps(x, 0, QVAlgorTempl::GetQVAlgor_EPS()))) return lines;
    m_RefComList.GetSectionLinesAt(m_pModel->m_ComponentTable, x, lines);
    return lines;
}

void CVnSteel::GetLMEleSecShape(const CString& section, std::vector<CQVCurve>& shapes) const {
    shapes.clear();
    const auto found = m_RefComList.m_mapSecTemplateLine.find(section);
    if (found != m_RefComList.m_mapSecTemplateLine.end()) shapes = found->second;
}

void CVnSteel::GetLMRefLineName(std::vector<CString>& names, int across) const {
    LineNames(m_RefComList.m_mapRefLineLM, across, names);
}

void CVnSteel::GetPMRefLineName(std::vector<CString>& names, int across) const {
    LineNames(m_RefComList.m_mapRefLinePM, across, names);
}

void CVnSteel::GetSubSecNameList(double x, int concreteOnly, std::vector<CString>& names) const {
    std::vector<CVND_CompElement*> elements;
    m_RefComList.GetElementList(m_pModel, elements);
    const double eps = QVAlgorTempl::GetQVAlgor_EPS();
    for (const CVND_CompElement* element : elements) {
        const CVND_CompNode* left = element->GetLeftCompNode();
        const CVND_CompNode* right = element->GetRightCompNode();
        if (!left || !right || !IsLessEqualEps(left->m_xStart, x, eps) || !IsGreaterEqualEps(right->m_xStart, x, eps))
            continue;
        const CVND_SectionInst* section = element->GetSectionInst(1);
        if (!section) continue;
        for (const auto& sub : section->m_vecSubSection) {
            if (!sub || sub->IsMainSection()) continue;
            if (concreteOnly && sub->m_MatInfo.m_MatType != VND_MAT_CONCRETE) continue;
            names.push_back(sub->m_strName);
        }
    }
}

void CVnSteel::ClearElementInfo(int kind) const {
    if (m_pModel) m_RefComList.ClearElementInfo(m_pModel, kind);
}

void CVnSteel::ClearElementInfoEx(unsigned id, int kind) {
    if (m_pModel) m_RefComList.ClearElementInfoEx(m_pModel, id, kind);
}

void CVnSteel::UpdateInstalledSteel(const std::vector<unsigned>& ids, int) { m_RefComList.m_vecInstallID = ids; }
