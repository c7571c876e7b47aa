// Installing, validating and checking the entries of the tendon table.
#include "modelkeeper/tendon/CVNM_TendonTable.h"

#include <algorithm>
#include <string>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/RepeatedEntries.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"

IMPLEMENT_SERIAL(CVNM_TendonTable, CVNMTableObject, 1)

CVNM_Tendon* CVNM_TendonTable::EntryAt(int position) const { return dynamic_cast<CVNM_Tendon*>((*this)[position]); }

std::vector<CString> CVNM_TendonTable::GetPreStressComponentNames(CVNM_SynModel* model) {
    std::vector<CString> names;
    if (!model) return names;
    std::vector<CVNM_Component*> components;
    model->GetComponentTable().GetAllTypeComponent(components, COMPONENT_CURVE);
    for (CVNM_Component* component : components) {
        const CVND_Component* design = component ? component->GetComponent() : nullptr;
        if (design && design->IsPreSteel()) names.push_back(component->GetName());
    }
    return names;
}

bool CVNM_TendonTable::EntryFitsNames(const CVNM_Tendon& entry, const std::vector<CString>& names) {
    if (!entry.GetTendon()) return true;
    std::vector<CString> components;
    entry.GetTendon()->GetComponentList(components);
    return std::all_of(components.begin(), components.end(), [&](const CString& component) {
        return std::find(names.begin(), names.end(), component) != names.end();
    });
}

void CVNM_TendonTable::InstallAllTendons(int clear) {
    CVNM_SynModel* model = GetModel();
    if (clear) CVNM_SteelTable::ClearSectionInstSteels(model, 1);
    ValidateDispose();
    const std::vector<CString> names = GetPreStressComponentNames(model);
    RefComponentManager::ResetSteelIDBase();
    for (int position = 0; position < size(); ++position) {
        if (vn_global_parameters::need_stop_calculate()) return;
        CVNM_Tendon* entry = EntryAt(position);
        CVnTendon* tendon = entry ? entry->GetTendon() : nullptr;
        if (!tendon) continue;
        if (entry->GetName().Find("[失效]") >= 0) {
            tendon->ClearTendonsShape();
            continue;
        }
        if (!EntryFitsNames(*entry, names)) continue;
        entry->SetRelationPointer();
        tendon->Install(clear != 0);
        entry->UpdateVerTendon();
    }
    vn_print_info(hostlink::kMessageInformation, "    钢束预处理结束。");
}

void CVNM_TendonTable::RecalcAllTendons() {
    ValidateDispose();
    const std::vector<CString> names = GetPreStressComponentNames(GetModel());
    for (int position = 0; position < size(); ++position) {
        if (vn_global_parameters::need_stop_calculate()) return;
        CVNM_Tendon* entry = EntryAt(position);
        CVnTendon* tendon = entry ? entry->GetTendon() : nullptr;
        if (!tendon) continue;
        if (entry->GetName().Find("[失效]") >= 0) {
            tendon->ClearTendonsShape();
        } else if (EntryFitsNames(*entry, names)) {
            entry->SetRelationPointer();
            tendon->ReCalcAllTendonShape();
        }
    }
}

void CVNM_TendonTable::ValidateDispose() {
    CVNDataBase* database = GetWorkingDataBase();
    CVNM_SynModel* model = GetModel();
    if (!database || !database->DirectGetProject() || !model) return;
    model->AutoReplaceStageSelectObjects();
    model->m_TendonMaterial.UpdateMatIDName();
    const CVNM_ComponentTable& components = model->GetComponentTable();
    for (int position = 0; position < size(); ++position) {
        CVNM_Tendon* entry = EntryAt(position);
        CVnTendon* tendon = entry ? entry->GetTendon() : nullptr;
        if (!tendon) continue;
        if (!entry->UpdateComponentNameAndPath()) {
            entry->m_bInvalid = 1;
            continue;
        }
        std::vector<CString> names;
        tendon->GetComponentList(names);
        const bool unfit = std::any_of(names.begin(), names.end(), [&](const CString& name) {
            const CVNM_Component* component = components.GetComponent(name, 0);
            const CVND_Component* design = component ? component->GetComponent() : nullptr;
            return design && !design->IsPreSteel();
        });
        if (unfit) continue;
        entry->m_bInvalid = 0;
        entry->SetRelationPointer();
        entry->UpdateMatIDName();
        if (!tendon->IsReadOnly() && (tendon->IsDirty() || tendon->IsRefDataDirty()))
            m_TendonRefManager.UpdateSpecialVnSteel(model, entry->GetPath());
    }
    RepairData(CString(), CString());
    m_TendonRefManager.UpdateCompnentNameAndPath(model);
    UnifyName();
}

void CVNM_TendonTable::UnifyName() {
    for (int position = 0; position < size(); ++position) {
        CVNM_Tendon* entry = EntryAt(position);
        if (!entry || !entry->GetTendon()) continue;
        const CString current = entry->GetTendon()->GetCurComponentName();
        if (entry->m_bInvalid)
            entry->SetName(current + "[失效]");
        else if (entry->GetName() != current)
            entry->SetName(current);
    }
}

namespace {

// The stored form of what an entry holds, without its name and header.
std::string TendonTableEntryBytes(const CVNM_Tendon& entry) {
    return repeated_entries::StoredBytes([&entry](CArchive& ar) {
        auto owned = [&ar](auto* held) {
            ar << (held ? 1 : 0);
            if (held) held->Serialize(ar);
        };
        owned(entry.GetTendon());
        owned(entry.FindVerTendon());
    });
}

bool TendonTableSameEntry(const CVNM_Tendon& a, const CVNM_Tendon& b) {
    return TendonTableEntryBytes(a) == TendonTableEntryBytes(b);
}

}  // namespace

void CVNM_TendonTable::RepairData(const CString&, const CString&) {
    DropRepeatedEntries<CVNM_Tendon>(*this, "钢束", TendonTableSameEntry);
}

std::vector<CString> CVNM_TendonTable::Check() {
    std::vector<CString> result;
    CVNM_SynModel* model = GetModel();
    if (!model) return result;
    const CVNM_ComponentTable& table = model->GetComponentTable();
    for (int position = 0; position < table.size(); ++position) {
        auto* component = dynamic_cast<CVNM_Component*>(table[position]);
        const CVND_Component* design = component ? component->GetComponent() : nullptr;
        if (!design) continue;
        const int type = static_cast<int>(design->GetECompType());
        if (type == 3 || type == 20 || type == 24 || type == 28 || type == 29) result.push_back(component->GetName());
    }
    for (int position = 0; position < size(); ++position) {
        CVNM_Tendon* entry = EntryAt(position);
        if (!entry || entry->IsEmpty()) continue;
        const auto found = std::find(result.begin(), result.end(), entry->GetName());
        if (found != result.end()) result.erase(found);
    }
    if (model->GetSynModelGeneral().m_General.m_bPreStress)
        for (const CString& name : result)
            vn_print_info(hostlink::kMessageDataError, "构件[%s]没有输入钢束数据", name.GetString());
    for (int position = 0; position < size(); ++position)
        if (CVNM_Tendon* entry = EntryAt(position)) entry->DataCheck();
    return result;
}
