// A construction stage follows renamed and deleted components, and gives
// the sub-sections it installs their loading ages.
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"

#include <algorithm>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/common/CompareTools.h"

namespace {

// The sub-section of that name in the section instance of the element's
// end (1 left, 0 right) gets the age in that end's slot.
void StageSetEndLoadAge(const CVND_SectionInst* instance, const CString& name, double age, int side) {
    CVND_SubSection* subSection = instance ? instance->GetSubSection(name) : nullptr;
    if (subSection) subSection->SetLoadAge(age, side);
}

// Renames a component in one of the form-traveller lists: exact names only.
void StageRenameInNameList(std::vector<CString>& names, const CString& oldName, const CString& newName) {
    std::replace(names.begin(), names.end(), oldName, newName);
}

// Renames the segment in the unflagged sets, flagging each set it rewrote.
void StageRenameSetSegments(std::vector<CVND_ConstructSet>& sets, std::map<int, bool>& renamed,
                       const CVNM_ComponentTable* table, const CString& component, const CString& oldName,
                       const CString& newName, unsigned id) {
    for (size_t index = 0; index < sets.size(); ++index) {
        const int key = static_cast<int>(index);
        if (renamed.contains(key)) continue;
        if (sets[index].ReplaceStageComponentConsNames(table, component, oldName, newName, id)) renamed[key] = true;
    }
}

// Keeps the flagged sets and those that still select an element.
void StageDropEmptySets(std::vector<CVND_ConstructSet>& sets, const std::map<int, bool>& renamed,
                   const CVNM_ComponentTable* table) {
    std::vector<CVND_ConstructSet> kept;
    for (size_t index = 0; index < sets.size(); ++index) {
        const auto flag = renamed.find(static_cast<int>(index));
        if ((flag != renamed.end() && flag->second) || sets[index].IsValidComponent(table)) kept.push_back(sets[index]);
    }
    if (kept.size() != sets.size()) sets = std::move(kept);
}

template <class Record, class Valid>
void StageKeepValid(std::vector<Record>& records, Valid valid) {
    std::erase_if(records, [&valid](const Record& record) { return !valid(record); });
}

bool StageIsAnyTendon(const CVND_TendonGroup& group) { return group.m_strTendon.CompareNoCase("all") == 0; }

}  // namespace

void CVND_ConstructStage::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
    for (CVND_ConstructSet& set : m_vecInstalledComp) set.ReplaceComponentName(oldName, newName, newId);
    for (CVND_ConstructSet& set : m_vecUnInstalledComp) set.ReplaceComponentName(oldName, newName, newId);
    for (CVND_Support& support : m_vecSupportConstrian) support.m_NodeSet.ReplaceComponentName(oldName, newName, newId);
    for (CVND_NonlinearSupport& support : m_vecNonlinearSupportConstrian) {
        support.m_LeftNodeSet.ReplaceComponentName(oldName, newName, newId);
        support.m_RightNodeSet.ReplaceComponentName(oldName, newName, newId);
    }
    for (CVND_Restrain& restrain : m_vecRestrainConstrian) {
        restrain.m_nMasterNode.ReplaceComponentName(oldName, newName, newId);
        restrain.m_nSlaveNode.ReplaceComponentName(oldName, newName, newId);
    }
    for (CVND_Concload& load : m_vecConcload) load.m_Position.ReplaceComponentName(oldName, newName, newId);
    for (CVND_Concload& load : m_vecConcload_Inr) load.m_Position.ReplaceComponentName(oldName, newName, newId);
    for (CVND_LinearLoad& load : m_vecLinearLoad) {
        load.m_StartPos.ReplaceComponentName(oldName, newName, newId);
        load.m_EndPos.ReplaceComponentName(oldName, newName, newId);
    }
    for (CVND_UniformLoad& load : m_vecUniformLoad) {
        load.m_StartPos.ReplaceComponentName(oldName, newName, newId);
        load.m_EndPos.ReplaceComponentName(oldName, newName, newId);
    }
    for (CVND_GradientTemperature& load : m_vecGradientTemperature)
        load.m_sComponent.ReplaceComponentName(oldName, newName, newId);
    for (auto* groups : {&m_vecTensiledTendon, &m_vecGroutedTendon, &m_vecRemovedTendon}) {
        for (CVND_TendonGroup& group : *groups) group.ReplaceComponentName(oldName, newName, newId);
    }
    for (CVND_NodeConnection& connection : m_vecNodeConnection) {
        connection.m_sLeftNode.ReplaceComponentName(oldName, newName, newId);
        connection.m_sRightNode.ReplaceComponentName(oldName, newName, newId);
    }
    for (CVND_BucklingLoad& load : m_Bucking.m_vecLoad) load.ReplaceStageComponent(oldName, newName, newId);
    m_Overturning.ReplaceStageComponentName(oldName, newName, newId);
    for (CVND_FreedomRelease& release : m_vecFreedomRelease)
        release.m_NodeSet.ReplaceComponentName(oldName, newName, newId);
    for (auto* names : {&m_BasketOper.m_vecInstall, &m_BasketOper.m_vecPour, &m_BasketOper.m_vecKind4,
                        &m_BasketOper.m_vecRemove, &m_BasketOper.m_vecForward})
        StageRenameInNameList(*names, oldName, newName);
    for (CVND_CableForceItem& item : m_StageCableForce.m_vecForceItem) {
        if (item.m_strGroup == oldName) item.m_strGroup = newName;
    }
}

void CVND_ConstructStage::ReplaceStageComponentConsNames(const CString& component, const CString& oldName,
                                                         const CString& newName, unsigned componentId) {
    if (!m_pModel) return;
    const CVNM_ComponentTable* table = &m_pModel->GetComponentTable();
    StageRenameSetSegments(m_vecInstalledComp, m_mapRenamedInstalled, table, component, oldName, newName, componentId);
    StageRenameSetSegments(m_vecUnInstalledComp, m_mapRenamedUnInstalled, table, component, oldName, newName, componentId);
    m_Overturning.ReplaceStageComponentConsNames(m_pModel, component, oldName, newName, componentId);
    for (CVND_GradientTemperature& load : m_vecGradientTemperature)
        load.m_sComponent.ReplaceStageComponentConsNames(table, component, oldName, newName, componentId);
}

void CVND_ConstructStage::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName,
                                                           const CString& newName) {
    for (CVND_Support& support : m_vecSupportConstrian)
        support.m_NodeSet.ReplaceComponentNodeFeature(component, oldName, newName);
    for (CVND_NonlinearSupport& support : m_vecNonlinearSupportConstrian) {
        support.m_LeftNodeSet.ReplaceComponentNodeFeature(component, oldName, newName);
        support.m_RightNodeSet.ReplaceComponentNodeFeature(component, oldName, newName);
    }
    for (CVND_Restrain& restrain : m_vecRestrainConstrian) {
        restrain.m_nMasterNode.ReplaceComponentNodeFeature(component, oldName, newName);
        restrain.m_nSlaveNode.ReplaceComponentNodeFeature(component, oldName, newName);
    }
    for (CVND_Concload& load : m_vecConcload) load.m_Position.ReplaceComponentNodeFeature(component, oldName, newName);
    for (CVND_Concload& load : m_vecConcload_Inr)
        load.m_Position.ReplaceComponentNodeFeature(component, oldName, newName);
    for (CVND_LinearLoad& load : m_vecLinearLoad) {
        load.m_StartPos.ReplaceComponentNodeFeature(component, oldName, newName);
        load.m_EndPos.ReplaceComponentNodeFeature(component, oldName, newName);
    }
    for (CVND_UniformLoad& load : m_vecUniformLoad) {
        load.m_StartPos.ReplaceComponentNodeFeature(component, oldName, newName);
        load.m_EndPos.ReplaceComponentNodeFeature(component, oldName, newName);
    }
    for (CVND_NodeConnection& connection : m_vecNodeConnection) {
        connection.m_sLeftNode.ReplaceComponentNodeFeature(component, oldName, newName);
        connection.m_sRightNode.ReplaceComponentNodeFeature(component, oldName, newName);
    }
    for (CVND_BucklingLoad& load : m_Bucking.m_vecLoad) load.ReplaceStageComponentNodeFeature(component, oldName, newName);
    for (CVND_FreedomRelease& release : m_vecFreedomRelease)
        release.m_NodeSet.ReplaceComponentNodeFeature(component, oldName, newName);
}

void CVND_ConstructStage::clearFlags(const CVNM_ComponentTable* table) {
    StageDropEmptySets(m_vecInstalledComp, m_mapRenamedInstalled, table);
    StageDropEmptySets(m_vecUnInstalledComp, m_mapRenamedUnInstalled, table);
    m_mapRenamedInstalled.clear();
    m_mapRenamedUnInstalled.clear();
}

void CVND_ConstructStage::RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) {
    const auto validSet = [table](const CVND_ConstructSet& set) { return set.IsValidComponent(table) != 0; };
    const auto validNodes = [table](const CVND_NodeSet& set) { return set.IsValidComponent(table) != 0; };
    const auto validAt = [table](const CVND_Position& position) { return position.IsValidComponent(table) != 0; };
    StageKeepValid(m_vecInstalledComp, validSet);
    StageKeepValid(m_vecUnInstalledComp, validSet);
    StageKeepValid(m_vecSupportConstrian, [&](const CVND_Support& support) { return validNodes(support.m_NodeSet); });
    StageKeepValid(m_vecNonlinearSupportConstrian, [&](const CVND_NonlinearSupport& support) {
        return validNodes(support.m_LeftNodeSet) && (support.m_bRightNodeFixed || validNodes(support.m_RightNodeSet));
    });
    StageKeepValid(m_vecRestrainConstrian, [&](const CVND_Restrain& restrain) {
        return validNodes(restrain.m_nMasterNode) && validNodes(restrain.m_nSlaveNode);
    });
    StageKeepValid(m_vecConcload, [&](const CVND_Concload& load) { return validAt(load.m_Position); });
    StageKeepValid(m_vecConcload_Inr, [&](const CVND_Concload& load) { return validAt(load.m_Position); });
    StageKeepValid(m_vecLinearLoad, [&](const CVND_LinearLoad& load) { return validAt(load.m_StartPos) && validAt(load.m_EndPos); });
    StageKeepValid(m_vecUniformLoad,
              [&](const CVND_UniformLoad& load) { return validAt(load.m_StartPos) && validAt(load.m_EndPos); });
    StageKeepValid(m_vecGradientTemperature, [&](const CVND_GradientTemperature& load) { return validSet(load.m_sComponent); });
    // "all" names no component but every tendon entry: it stays.
    for (auto* groups : {&m_vecTensiledTendon, &m_vecGroutedTendon, &m_vecRemovedTendon}) {
        StageKeepValid(*groups,
                  [table](const CVND_TendonGroup& group) { return StageIsAnyTendon(group) || group.IsValidComponent(table); });
    }
    // A grounded connection uses its left node only, as a grounded nonlinear
    // support does.
    StageKeepValid(m_vecNodeConnection, [&](const CVND_NodeConnection& connection) {
        return validNodes(connection.m_sLeftNode) && (connection.m_bGround || validNodes(connection.m_sRightNode));
    });
    for (CVND_BucklingLoad& load : m_Bucking.m_vecLoad) load.RemoveStageInvalidComponentName(table);
    StageKeepValid(m_vecFreedomRelease, [&](const CVND_FreedomRelease& release) { return validNodes(release.m_NodeSet); });
    std::vector<CString> names;
    if (table) table->GetObjectNames(names);
    const auto known = [&names](const CString& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    for (auto* list : {&m_BasketOper.m_vecInstall, &m_BasketOper.m_vecPour, &m_BasketOper.m_vecKind4,
                       &m_BasketOper.m_vecRemove, &m_BasketOper.m_vecForward})
        StageKeepValid(*list, known);
    StageKeepValid(m_StageCableForce.m_vecForceItem, [&](const CVND_CableForceItem& item) { return known(item.m_strGroup); });
}

void CVND_ConstructStage::Refresh_SubSectionInfo(const std::vector<CVND_InstallSectionInfo>* records) {
    if (!m_pModel) return;
    for (const CVND_InstallSection& installed : m_vecInstallSection) {
        if (installed.m_strSubSection.IsEmpty() || IsLessEqualEps(installed.m_dLoadAge, 0.0, -1)) continue;
        std::vector<CVND_CompElement*> elements;
        installed.m_Element.GetElementList(elements, &m_pModel->GetComponentTable(), "");
        for (const CVND_CompElement* element : elements) {
            if (!element) continue;
            StageSetEndLoadAge(element->GetSectionInst(1), installed.m_strSubSection, installed.m_dLoadAge, 1);
            StageSetEndLoadAge(element->GetSectionInst(0), installed.m_strSubSection, installed.m_dLoadAge, 0);
        }
    }
    if (!records) return;
    for (const CVND_InstallSectionInfo& record : *records) {
        if (!record.m_pElement) continue;
        if (record.m_dLeftLoadAge > 0.0)
            StageSetEndLoadAge(record.m_pElement->GetSectionInst(1), record.m_strLeftSubSection, record.m_dLeftLoadAge, 1);
        if (record.m_dRightLoadAge > 0.0)
            StageSetEndLoadAge(record.m_pElement->GetSectionInst(0), record.m_strRightSubSection, record.m_dRightLoadAge, 0);
    }
}

