// Installing, validating and checking the entries of the steel table.
#include "modelkeeper/steel/table/CVNM_SteelTable.h"

#include <algorithm>
#include <string>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/RepeatedEntries.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"

IMPLEMENT_SERIAL(CVNM_SteelTable, CVNMTableObject, 1)

CVNM_Steel* CVNM_SteelTable::EntryAt(int position) const { return dynamic_cast<CVNM_Steel*>((*this)[position]); }

bool CVNM_SteelTable::EntryFitsNames(const CVNM_Steel& entry, const std::vector<CString>& names) {
    if (!entry.m_pSteelBar) return true;
    std::vector<CString> components;
    entry.m_pSteelBar->GetComponentList(components);
    return std::all_of(components.begin(), components.end(), [&](const CString& component) {
        return std::find(names.begin(), names.end(), component) != names.end();
    });
}

std::vector<CString> CVNM_SteelTable::GetReinforceableComponentNames(CVNM_SynModel* model, bool forBars) {
    std::vector<CString> names;
    if (!model) return names;
    std::vector<CVNM_Component*> components;
    model->GetComponentTable().GetAllTypeComponent(components, COMPONENT_CURVE);
    for (CVNM_Component* component : components) {
        const CVND_Component* design = component ? component->GetComponent() : nullptr;
        if (design && (forBars ? design->CanReinforcingBar() : design->CanReinforcingRib()))
            names.push_back(component->GetName());
    }
    return names;
}

void CVNM_SteelTable::ClearSectionInstSteels(CVNM_SynModel* model, int kind) {
    if (!model) return;
    const CVNM_ComponentTable& table = model->GetComponentTable();
    for (int position = 0; position < table.size(); ++position) {
        auto* component = dynamic_cast<CVNM_Component*>(table[position]);
        CVND_Component* design = component ? component->GetComponent() : nullptr;
        if (!design) continue;
        std::vector<CVND_CompElement*> elements;
        design->GetElementList(elements);
        for (CVND_CompElement* element : elements) {
            if (!element) continue;
            for (int side : {1, 0}) {
                CVND_SectionInst* instance = element->GetSectionInst(side);
                if (!instance) continue;
                for (auto& sub : instance->m_vecSubSection) {
                    if (!sub) continue;
                    if (kind == 0) {
                        sub->m_ThroughtSteels.clear();
                        sub->m_ThroughtSteels2.clear();
                    } else {
                        sub->m_ThroughtTendons.clear();
                        sub->m_ThroughtTendons2.clear();
                    }
                }
            }
        }
    }
}

void CVNM_SteelTable::InstallAllSteels(int clearFirst) {
    CVNM_SynModel* model = GetModel();
    if (clearFirst) ClearSectionInstSteels(model, 0);
    ValidateDispose();
    const std::vector<CString> names = GetReinforceableComponentNames(model, true);
    RefComponentManager::ResetSteelIDBase();
    for (int position = 0; position < size(); ++position) {
        CVNM_Steel* entry = EntryAt(position);
        auto* bars = entry ? dynamic_cast<CVnSteelBar*>(entry->m_pSteelBar.get()) : nullptr;
        if (!bars) continue;
        if (entry->GetName().Find("[失效]") >= 0) {
            bars->ClearSteelsShape();
            continue;
        }
        if (!EntryFitsNames(*entry, names)) continue;
        entry->SetRelationPointer();
        bars->Install(true);
        // Every job that installs the bars refuses those its sections got
        // without a material, not only the recalculation.
        entry->CheckBarMaterials();
        entry->UpdateGJOrKJ();
    }
    vn_print_info(hostlink::kMessageInformation, "    钢筋预处理结束。");
}

void CVNM_SteelTable::RecalcAllSteels() {
    ValidateDispose();
    const std::vector<CString> names = GetReinforceableComponentNames(GetModel(), true);
    for (int position = 0; position < size(); ++position) {
        if (vn_global_parameters::need_stop_calculate()) break;
        CVNM_Steel* entry = EntryAt(position);
        auto* bars = entry ? dynamic_cast<CVnSteelBar*>(entry->m_pSteelBar.get()) : nullptr;
        if (!bars) continue;
        if (entry->GetName().Find("[失效]") >= 0) {
            bars->ClearSteelsShape();
        } else if (EntryFitsNames(*entry, names)) {
            entry->SetRelationPointer();
            bars->ReCalcAllSteelsShape();
        }
    }
}

void CVNM_SteelTable::GetAllVnSteelBar(std::vector<CVnSteelBar*>& out) const {
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    const std::vector<CString> names = GetReinforceableComponentNames(model, true);
    for (int position = 0; position < size(); ++position) {
        CVNM_Steel* entry = EntryAt(position);
        auto* bars = entry ? dynamic_cast<CVnSteelBar*>(entry->m_pSteelBar.get()) : nullptr;
        if (!bars) continue;
        if (entry->GetName().Find("[失效]") >= 0)
            bars->ClearSteelsShape();
        else if (EntryFitsNames(*entry, names))
            out.push_back(bars);
    }
}

void CVNM_SteelTable::GetAllVnSteelBar(std::vector<CVnSteelBar*>& out, int install) {
    if (install)
        InstallAllSteels(install);
    else
        RecalcAllSteels();
    static_cast<const CVNM_SteelTable&>(*this).GetAllVnSteelBar(out);
}

void CVNM_SteelTable::ValidateDispose() {
    CVNDataBase* database = GetWorkingDataBase();
    CVNM_SynModel* model = GetModel();
    if (!database || !database->DirectGetProject() || !model) return;
    model->AutoReplaceStageSelectObjects();
    const CVNM_ComponentTable& components = model->GetComponentTable();
    for (int position = 0; position < size(); ++position) {
        CVNM_Steel* entry = EntryAt(position);
        if (!entry) continue;
        if (!entry->UpdateComponentNameAndPath()) {
            entry->m_bInvalid = 1;
            continue;
        }
        bool unfit = false;
        if (entry->m_pSteelBar) {
            std::vector<CString> names;
            entry->m_pSteelBar->GetComponentList(names);
            for (const CString& name : names) {
                const CVNM_Component* component = components.GetComponent(name, 0);
                const CVND_Component* design = component ? component->GetComponent() : nullptr;
                if (design && !design->CanReinforcingRib() && !design->CanReinforcingBar()) unfit = true;
            }
        }
        entry->m_bInvalid = unfit ? 1 : 0;
        if (unfit) continue;
        entry->SetRelationPointer();
        entry->UpdateMatIDName();
        CVnSteel* bars = entry->m_pSteelBar.get();
        if (bars && !bars->IsReadOnly() && (bars->IsDirty() || bars->IsRefDataDirty())) {
            m_SteelRefManager.UpdateSpecialVnSteel(model, entry->GetPath());
            m_JiaJinRefManager.UpdateSpecialVnSteel(model, entry->GetPath());
        }
    }
    RepairData(CString(), CString());
    m_SteelRefManager.UpdateCompnentNameAndPath(model);
    m_JiaJinRefManager.UpdateCompnentNameAndPath(model);
    UnifyName();
}

void CVNM_SteelTable::UnifyName() {
    for (int position = 0; position < size(); ++position) {
        CVNM_Steel* entry = EntryAt(position);
        if (!entry || !entry->m_pSteelBar) continue;
        const CString current = entry->m_pSteelBar->GetCurComponentName();
        if (entry->m_bInvalid)
            entry->SetName(current + "[失效]");
        else if (entry->GetName() != current)
            entry->SetName(current);
    }
}

namespace {

// The stored form of what an entry holds, without its name and header.
std::string SteelTableEntryBytes(const CVNM_Steel& entry) {
    auto& held = const_cast<CVNM_Steel&>(entry);
    return repeated_entries::StoredBytes([&held](CArchive& ar) {
        auto owned = [&ar](auto& pointer) {
            ar << (pointer ? 1 : 0);
            if (pointer) pointer->Serialize(ar);
        };
        owned(held.m_pSteelBar);
        owned(held.m_pGuJin);
        owned(held.m_pKangJian);
        owned(held.m_pJiaJinLei);
        ar << static_cast<int>(held.m_vecSteelRatio.size());
        for (CVnSteelRatio& ratio : held.m_vecSteelRatio) ratio.Serialize(ar);
    });
}

// Two entries that hold the same components and data.
bool SteelTableSameEntry(const CVNM_Steel& a, const CVNM_Steel& b) {
    std::vector<CString> first, second;
    if (a.m_pSteelBar) a.m_pSteelBar->GetComponentList(first);
    if (b.m_pSteelBar) b.m_pSteelBar->GetComponentList(second);
    return first == second && SteelTableEntryBytes(a) == SteelTableEntryBytes(b);
}

}  // namespace

void CVNM_SteelTable::RepairData(const CString&, const CString&) {
    DropRepeatedEntries<CVNM_Steel>(*this, "钢筋", SteelTableSameEntry);
}

void CVNM_SteelTable::Check(std::vector<CString>& result, int kind) {
    result.clear();
    CVNM_SynModel* model = GetModel();
    if (model) {
        const CVNM_ComponentTable& table = model->GetComponentTable();
        for (int position = 0; position < table.size(); ++position) {
            auto* component = dynamic_cast<CVNM_Component*>(table[position]);
            const CVND_Component* design = component ? component->GetComponent() : nullptr;
            if (!design) continue;
            const int type = static_cast<int>(design->GetECompType());
            if (type == 2 || type == 11 || type == 19 || type == 23) result.push_back(component->GetName());
        }
    }
    for (int position = 0; position < size(); ++position) {
        CVNM_Steel* entry = EntryAt(position);
        if (!entry) continue;
        const auto* bars = dynamic_cast<const CVnSteelBar*>(entry->m_pSteelBar.get());
        const bool holds = (bars && !bars->IsEmpty()) || (entry->m_pGuJin && !entry->m_pGuJin->m_vecItem.empty());
        if (!holds) continue;
        const auto found = std::find(result.begin(), result.end(), entry->GetName());
        if (found != result.end()) result.erase(found);
    }
    for (const CString& name : result) vn_print_info(hostlink::kMessageDataError, "构件[%s]没有输入钢筋数据", name.GetString());
    for (int position = 0; position < size(); ++position)
        if (CVNM_Steel* entry = EntryAt(position)) entry->DataCheck(kind);
}
