// The tendon entry: its owned objects, finders, component events, checks
// and the calculated copy.
#include "modelkeeper/tendon/CVNM_Tendon.h"

#include "modelkeeper/fem/model/NameIDStruc.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/SteelEntryComponents.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/application_interface.h"

IMPLEMENT_SERIAL(CVNM_Tendon, CVNMObject, 1)

CVNM_Tendon::CVNM_Tendon() { m_Basic.AttachTo(this); }

CVNM_Tendon::~CVNM_Tendon() { Clear(); }

void CVNM_Tendon::Clear() {
    m_pTendon.reset();
    m_pCalcTendon.reset();
    m_pVerTendon.reset();
}

int CVNM_Tendon::IsEmpty() const {
    const bool noVertical = !m_pVerTendon || m_pVerTendon->m_vecItem.empty();
    // Bends without tendon items laid along them hold no tendon.
    return noVertical && (!m_pTendon || m_pTendon->m_mapItemTable.empty()) ? 1 : 0;
}

void CVNM_Tendon::SetRelationPointer() {
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    if (m_pTendon) m_pTendon->SetModel(model);
    if (m_pCalcTendon) m_pCalcTendon->SetModel(model);
}

void CVNM_Tendon::AddVerTendon(const CVnVerticalTendon& tendons) {
    if (!m_pVerTendon) m_pVerTendon = std::make_unique<CVnVerticalTendon>();
    if (m_pVerTendon.get() != &tendons) m_pVerTendon->m_vecItem = tendons.m_vecItem;
    m_pVerTendon->m_bReadOnly = tendons.m_bReadOnly;
    m_pVerTendon->SetModel(tendons.GetModel());
    m_pVerTendon->SetModel(GetModel());
}

int CVNM_Tendon::FindVerTendon(const CString& component, CVnVerticalTendon& out) const {
    out.m_vecItem.clear();
    if (!m_pTendon || !m_pVerTendon) return 0;
    std::vector<CString> names;
    m_pTendon->GetComponentList(names);
    if (names.size() == 1) {
        out = *m_pVerTendon;
        return 1;
    }
    double start = 0.0, end = 0.0;
    if (!steel_entry_components::SliceOfComponent(*m_pTendon, component, start, end)) return 0;
    m_pVerTendon->GetSubItem(start, end, out.m_vecItem);
    return 1;
}

int CVNM_Tendon::IsContainComponent(const CString& component) const {
    return steel_entry_components::HoldsComponent(m_pTendon.get(), component);
}

int CVNM_Tendon::IsContainComponentEx(const CString& path) const {
    return steel_entry_components::HoldsComponentPath(m_pTendon.get(), path);
}

void CVNM_Tendon::SetReadOnly(int readOnly) {
    if (m_pTendon) m_pTendon->SetReadOnly(readOnly);
    if (m_pVerTendon) m_pVerTendon->m_bReadOnly = readOnly;
}

void CVNM_Tendon::UpdateMatIDName() {
    if (m_pTendon) m_pTendon->UpdateMatIDName();
    if (m_pVerTendon) m_pVerTendon->UpdateMatNameID(GetModel());
}

void CVNM_Tendon::ReplaceRefLine(const std::map<CString, CString>& renames) {
    if (!m_pVerTendon) return;
    for (CVnVerticalTendonItem& item : m_pVerTendon->m_vecItem) item.ReplaceRefLine(renames);
}

int CVNM_Tendon::UpdateComponentNameAndPath() {
    return steel_entry_components::FollowComponents(*this, m_pTendon.get(),
                                                    {RefComponentManager::GetTendonRefComponentManager(GetModel())});
}

int CVNM_Tendon::IsRelationObject(const CVNMObject* other) const {
    auto* self = const_cast<CVNM_Tendon*>(this);
    return steel_entry_components::RelationToEntry(m_pTendon.get(), other, self->m_bInvalid,
                                                   [self] { self->UpdateComponentNameAndPath(); });
}

void CVNM_Tendon::UpdateVerTendon() {
    if (!m_pTendon || !m_pVerTendon) return;
    std::map<CString, double> positions;
    for (const CVnVerticalTendonItem& item : m_pVerTendon->m_vecItem) positions.emplace(item.GetName(), item.m_dStartPos);
    const RefComList& list = m_pTendon->GetCurComponentInfo();
    for (CVnVerticalTendonItem& item : m_pVerTendon->m_vecItem) item.ApplyLocationOffset(list, positions);
}

void CVNM_Tendon::DataCheck() const {
    if (m_pTendon) m_pTendon->DataCheck();
    if (!m_pVerTendon) return;
    for (const CVnVerticalTendonItem& item : m_pVerTendon->m_vecItem) {
        NameIDStruc material = item.m_Material;
        if (SyncMaterialNameID(material, 1, GetModel())) continue;
        vn_print_info(hostlink::kMessageError, "构件<%s>的竖向预应力<%s>的材料信息<%s>有误", GetName().GetString(),
                      item.GetName().GetString(), item.m_Material.m_strName.GetString());
    }
}

void CVNM_Tendon::PostCalc() {
    m_pCalcTendon.reset();
    if (m_pTendon) m_pCalcTendon = std::make_unique<CVnTendon>(*m_pTendon);
    application_interface* application = get_application_instance();
    host_current_object* current = application ? application->get_current_object() : nullptr;
    if (current && current->get_name() == "钢束") current->do_command_text("tendon.ReFreshGraph");
}

bool CVNM_Tendon::FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const {
    return m_pCalcTendon && m_pCalcTendon->FindTendonProp(id, material, layout);
}

bool CVNM_Tendon::GetTendonIDList(std::vector<unsigned>& ids) const {
    if (!m_pCalcTendon) return false;
    m_pCalcTendon->GetTendonIDList(ids);
    return true;
}
