// The tendon entry: its owned objects, finders, component events, checks
// and the calculated copy.
#include "modelkeeper/tendon/CVNM_Tendon.h"

#include <algorithm>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/fem/model/NameIDStruc.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"
#include "modelkeeper/steel/base/SteelLookups.h"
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
    const auto found = std::find(names.begin(), names.end(), component);
    std::vector<double> lengths;
    m_pTendon->GetCompLenVec(lengths);
    const std::size_t index = static_cast<std::size_t>(found - names.begin());
    if (found == names.end() || index >= lengths.size()) return 0;
    double start = 0.0;
    for (std::size_t i = 0; i < index; ++i) start += lengths[i];
    m_pVerTendon->GetSubItem(start, start + lengths[index], out.m_vecItem);
    return 1;
}

int CVNM_Tendon::IsContainComponent(const CString& component) const {
    if (!m_pTendon) return 0;
    std::vector<CString> names;
    m_pTendon->GetComponentList(names);
    return std::find(names.begin(), names.end(), component) != names.end() ? 1 : 0;
}

int CVNM_Tendon::IsContainComponentEx(const CString& path) const {
    if (!m_pTendon) return 0;
    std::vector<CString> paths;
    m_pTendon->GetComponentPathList(paths);
    return std::find(paths.begin(), paths.end(), path) != paths.end() ? 1 : 0;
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
    if (!m_pTendon) return 1;
    const CString old = GetName();
    const int result = m_pTendon->UpdateComponentNameAndPath();
    if (result && m_pTendon->GetCurComponentName() != old) SetName(m_pTendon->GetCurComponentName());
    if (RefComponentManager* manager = RefComponentManager::GetTendonRefComponentManager(GetModel())) {
        manager->UpdateCompnentNameAndPath(GetModel());
        if (manager->m_strTextA == old) manager->m_strTextA = GetName();
    }
    return result;
}

int CVNM_Tendon::IsRelationObject(const CVNMObject* other) const {
    CVNDataBase* database = GetWorkingDataBase();
    CVnManager* project = database ? database->DirectGetProject() : nullptr;
    if (!m_pTendon || !project || !other) return 0;
    auto* self = const_cast<CVNM_Tendon*>(this);
    if (const auto* component = dynamic_cast<const CVNM_Component*>(other)) {
        switch (component->GetModifiedFlag()) {
        case 1:
            if (!IsContainComponentEx(component->GetPath())) return 0;
            break;
        case 2:
            if (!IsContainComponent(component->GetName())) return 0;
            self->m_bInvalid = 0;
            break;
        case 3:
            // Only an entry that holds the deleted component loses it; the
            // others keep their tendons valid.
            if (IsContainComponent(component->GetName()) || IsContainComponentEx(component->GetPath()))
                self->m_bInvalid = 1;
            return 0;
        default:
            return 0;
        }
        self->UpdateComponentNameAndPath();
        self->m_pTendon->SetRefDataDirty(1);
        return 1;
    }
    std::vector<CString> paths;
    m_pTendon->GetComponentPathList(paths);
    for (const CString& path : paths) {
        const auto* component = dynamic_cast<const CVNM_Component*>(project->FindObject(path));
        if (!component || !component->IsRelationObject(other)) continue;
        self->UpdateComponentNameAndPath();
        self->m_pTendon->SetRefDataDirty(1);
        return 1;
    }
    return 0;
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
