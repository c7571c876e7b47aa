// Stage maintenance after component edits: renames recorded by the
// components are replayed over every stage definition, the reinforcement and
// the tendons, and the analysis copy of the construction stages follows the
// definitions.
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVNP1Obj.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/CVnScriptInterface.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"

namespace {

// The target kind whose cable forces the script results never overwrite.
constexpr const char* kBridgeZDisplacementTarget = "成桥z向位移";

CVNM_Component* AsComponent(CVNMObject* entry) {
    return entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_Component)) ? static_cast<CVNM_Component*>(entry) : nullptr;
}

template <typename Action>
void ForEachDefinedStage(const CVNM_ConstructStageTable& table, Action action) {
    for (int position = 0; position < table.size(); ++position) {
        if (CVNM_ConstructStage* stage = table.GetConstructStageAt(position)) action(stage->GetVNDConstructStage());
    }
}

template <typename Action>
void ForEachEarthQuakeStage(const CVNM_EarthQuakeStageTable& table, Action action) {
    for (int position = 0; position < table.size(); ++position) {
        CVNMObject* entry = table[position];
        if (entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_EarthQuakeStage)))
            action(static_cast<CVNM_EarthQuakeStage*>(entry)->GetEarthquakeStage());
    }
}

void RefreshInterchange(CVNMObject& object) {
    if (CVNP1Obj* interchange = object.GetP1Obj()) interchange->P02P1(&object);
}

// The analysis stage takes the definition's data and path and drops its
// interchange object, which described the old data.
void CopyDefinition(CVNM_ConstructStage& analysis, const CVNM_ConstructStage& definition) {
    analysis.Copy(definition);
    analysis.SetP1Obj(nullptr);
    analysis.m_strDefinePath = definition.GetPath();
}

}  // namespace

bool CVNM_SynModel::IsNeedAutoReplace() const {
    if (!m_mapCompNames.empty()) return true;
    for (int position = 0; position < m_ComponentTable.size(); ++position) {
        const CVNM_Component* component = AsComponent(m_ComponentTable[position]);
        if (component && (!component->m_mapNodeFeatureNames.empty() || !component->m_mapConsNames.empty()))
            return true;
    }
    return false;
}

void CVNM_SynModel::AutoReplaceStageSelectObjects() {
    if (!IsNeedAutoReplace()) return;
    bool changed = false;
    const VnModelPreprocessingOptions noRebuild;
    for (int position = 0; position < m_ComponentTable.size(); ++position) {
        const CVNM_Component* component = AsComponent(m_ComponentTable[position]);
        if (component && component->GetComponent()) component->GetComponent()->Install(noRebuild);
    }
    // A chain of renames A, B, C is replayed once, as A to C.
    for (const auto& [path, names] : m_mapCompNames) {
        if (names.size() < 2) continue;
        ReplaceStageComponent(names.front(), names.back());
        changed = true;
    }
    CVNDataBase* dataBase = GetWorkingDataBase();
    if (CVnManager* project = dataBase ? dataBase->DirectGetProject() : nullptr) {
        for (const auto& [path, names] : m_mapCompNames) {
            CVNMObject* object = project->FindObject(path);
            if (!object) continue;
            const int flag = object->GetModifiedFlag();
            object->SetModifiedFlag(1);
            ReplaceTendonComponent(object);
            ReplaceSteelComponent(object);
            object->SetModifiedFlag(flag);
            changed = true;
        }
    }
    m_mapCompNames.clear();
    for (int position = 0; position < m_ComponentTable.size(); ++position) {
        CVNM_Component* component = AsComponent(m_ComponentTable[position]);
        if (!component) continue;
        for (const auto& [key, names] : component->m_mapNodeFeatureNames) {
            if (names.size() < 2) continue;
            ReplaceStageComponentNodeFeature(component->GetName(), names.front(), names.back());
            changed = true;
        }
        component->m_mapNodeFeatureNames.clear();
        for (const auto& [key, names] : component->m_mapConsNames) {
            if (names.size() < 2) continue;
            ReplaceStageComponentConsNames(component->GetName(), names.front(), names.back());
            changed = true;
        }
        ForEachDefinedStage(m_ConsStageDefineTable,
                            [this](CVND_ConstructStage& stage) { stage.clearFlags(&m_ComponentTable); });
        component->m_mapConsNames.clear();
    }
    if (!changed) return;
    UpdateConsStageData(0);
    RefreshStageInterchanges();
}

void CVNM_SynModel::ReplaceStageComponent(const CString& oldName, const CString& newName) {
    const unsigned id = m_ComponentTable.GetObjectId(newName);
    ForEachDefinedStage(m_ConsStageDefineTable,
                        [&](CVND_ConstructStage& stage) { stage.ReplaceStageComponent(oldName, newName, id); });
    m_Operation.GetVNDOperStage().ReplaceStageComponent(oldName, newName, id);
    ForEachEarthQuakeStage(m_EarthQuakeTable,
                           [&](CVND_EarthQuakeStage& stage) { stage.ReplaceStageComponent(oldName, newName, id); });
    m_Impact.GetImpactStage().ReplaceStageComponent(oldName, newName, id);
    for (CVND_OverLoadStage& stage : m_OverLoad.m_vecOverLoadStage) stage.ReplaceStageComponent(oldName, newName, id);
}

void CVNM_SynModel::ReplaceStageComponentConsNames(const CString& component, const CString& oldName,
                                                   const CString& newName) {
    ForEachDefinedStage(m_ConsStageDefineTable, [&](CVND_ConstructStage& stage) {
        stage.ReplaceStageComponentConsNames(component, oldName, newName, 0);
    });
    m_Operation.GetVNDOperStage().ReplaceStageComponentConsNames(component, oldName, newName, 0);
    ForEachEarthQuakeStage(m_EarthQuakeTable, [&](CVND_EarthQuakeStage& stage) {
        stage.ReplaceStageComponentConsNames(component, oldName, newName, 0);
    });
    for (CVND_OverLoadStage& stage : m_OverLoad.m_vecOverLoadStage)
        stage.ReplaceStageComponentConsNames(this, component, oldName, newName, 0);
}

void CVNM_SynModel::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName,
                                                     const CString& newName) {
    ForEachDefinedStage(m_ConsStageDefineTable, [&](CVND_ConstructStage& stage) {
        stage.ReplaceStageComponentNodeFeature(component, oldName, newName);
    });
    m_Operation.GetVNDOperStage().ReplaceStageComponentNodeFeature(component, oldName, newName);
    ForEachEarthQuakeStage(m_EarthQuakeTable, [&](CVND_EarthQuakeStage& stage) {
        stage.ReplaceStageComponentNodeFeature(component, oldName, newName);
    });
    m_Impact.GetImpactStage().ReplaceStageComponentNodeFeature(component, oldName, newName);
    for (CVND_OverLoadStage& stage : m_OverLoad.m_vecOverLoadStage)
        stage.ReplaceStageComponentNodeFeature(component, oldName, newName);
}

void CVNM_SynModel::ReplaceSteelComponent(CVNMObject* component) {
    for (int position = 0; position < m_SteelTable.size(); ++position) {
        if (const CVNMObject* entry = m_SteelTable[position]) entry->IsRelationObject(component);
    }
}

void CVNM_SynModel::ReplaceTendonComponent(CVNMObject* component) {
    for (int position = 0; position < m_TendonTable.size(); ++position) {
        if (const CVNMObject* entry = m_TendonTable[position]) entry->IsRelationObject(component);
    }
}

void CVNM_SynModel::RemoveStageInvalidComponentName() {
    const CVNM_ComponentTable* table = &m_ComponentTable;
    ForEachDefinedStage(m_ConsStageDefineTable,
                        [table](CVND_ConstructStage& stage) { stage.RemoveStageInvalidComponentName(table); });
    m_Operation.GetVNDOperStage().RemoveStageInvalidComponentName(table);
    ForEachEarthQuakeStage(m_EarthQuakeTable,
                           [table](CVND_EarthQuakeStage& stage) { stage.RemoveStageInvalidComponentName(table); });
    m_Impact.GetImpactStage().RemoveStageInvalidComponentName(table);
    for (CVND_OverLoadStage& stage : m_OverLoad.m_vecOverLoadStage) stage.RemoveStageInvalidComponentName(table);
    RefreshStageInterchanges();
}

void CVNM_SynModel::RefreshStageInterchanges() {
    for (int position = 0; position < m_ConsStageDefineTable.size(); ++position) {
        if (CVNM_ConstructStage* stage = m_ConsStageDefineTable.GetConstructStageAt(position)) RefreshInterchange(*stage);
    }
    RefreshInterchange(m_Operation);
    for (int position = 0; position < m_EarthQuakeTable.size(); ++position) {
        CVNMObject* entry = m_EarthQuakeTable[position];
        if (entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_EarthQuakeStage))) RefreshInterchange(*entry);
    }
    RefreshInterchange(m_Impact);
    RefreshInterchange(m_OverLoad);
}

void CVNM_SynModel::UpdateConsStage(CVNM_ConstructStage* definition) {
    int position = -1;
    for (int index = 0; index < m_ConsStageDefineTable.size(); ++index) {
        if (m_ConsStageDefineTable.GetConstructStageAt(index) == definition) position = index;
    }
    if (!definition || position < 0) return;
    const CString path = definition->GetPath();
    for (int index = 0; index < m_ConsStageTable.size(); ++index) {
        const CVNM_ConstructStage* stage = m_ConsStageTable.GetConstructStageAt(index);
        if (stage && !stage->m_strDefinePath.IsEmpty() && stage->m_strDefinePath == path) {
            position = index;
            break;
        }
    }
    // A definition beyond the analysis stages has no copy to refresh yet.
    if (CVNM_ConstructStage* analysis = m_ConsStageTable.GetConstructStageAt(position))
        CopyDefinition(*analysis, *definition);
}

void CVNM_SynModel::UpdateConsStageData(int full) {
    if (full == 0) {
        for (int index = 0; index < m_ConsStageDefineTable.size(); ++index) {
            const CVNM_ConstructStage* definition = m_ConsStageDefineTable.GetConstructStageAt(index);
            CVNM_ConstructStage* analysis = m_ConsStageTable.GetConstructStageAt(GetConsInstIndex(index));
            if (definition && analysis) CopyDefinition(*analysis, *definition);
        }
        UpdateSegmentInstallInfo();
        return;
    }
    CVNDataBase* dataBase = GetWorkingDataBase();
    if (!dataBase) return;
    if (CVnScriptInterface* script = dataBase->GetVnScript()) {
        script->RunConsStageScript(this);
        CopyScriptCableForces();
    } else {
        m_ConsStageTable.clear();
        m_ConsStageTable.Copy(m_ConsStageDefineTable);
        for (int index = 0; index < m_ConsStageTable.size(); ++index) {
            CVNM_ConstructStage* analysis = m_ConsStageTable.GetConstructStageAt(index);
            const CVNM_ConstructStage* definition = m_ConsStageDefineTable.GetConstructStageAt(index);
            if (analysis && definition) analysis->m_strDefinePath = definition->GetPath();
        }
    }
    UpdateSegmentInstallInfo();
}

void CVNM_SynModel::CopyScriptCableForces() {
    for (const auto& [index, defined] : m_ConsStageDefineTable.m_CableForce.m_mapCableForce) {
        CVNM_ConstructStage* analysis = m_ConsStageTable.GetConstructStageAt(index);
        if (!analysis) continue;
        for (const CVND_CableForceItem& result : defined.m_vecForceItem) {
            for (CVND_CableForceItem& item : analysis->GetVNDConstructStage().m_StageCableForce.m_vecForceItem) {
                if (item.m_strCable != result.m_strCable || item.m_strGroup != result.m_strGroup ||
                    item.m_strAdjustType == kBridgeZDisplacementTarget)
                    continue;
                item.m_dParam1 = result.m_dParam1;
                item.m_dParam2 = result.m_dParam2;
                item.m_dForce = result.m_dForce;
            }
        }
    }
}

void CVNM_SynModel::UpdateSegmentInstallInfo() {
    ForEachDefinedStage(m_ConsStageDefineTable, [](CVND_ConstructStage& stage) { stage.RebuildSegmentInstallInfo(); });
    ForEachDefinedStage(m_ConsStageTable, [](CVND_ConstructStage& stage) { stage.RebuildSegmentInstallInfo(); });
}
