// The load-case lists of the stages: buffered per stage index for a run,
// narrowed to the load types of one combination and stamped with the index
// under which the combination engine knows each case's load type.
#include <algorithm>
#include <mutex>
#include <shared_mutex>

#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/cases/VnLoadCaseNames.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "codes/rules/CZuHeCalUIProp.h"
#include "resulthub/log/CheckHelpers.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "resulthub/vnresulthub/ResultHubCacheLocks.h"

// The crack-stress loops ask for their lists from worker threads. Never
// destroyed: tables that take it from their destructors are freed at exit,
// after this file's statics would be.
ShardedSharedMutex& resulthub_locks::LoadCaseBuffer() {
    static auto* mutex = new ShardedSharedMutex;
    return *mutex;
}

namespace {


CString BufferKey(const FemModelIndex& index) {
    CString key;
    key.Format("%d,%u,%u", static_cast<int>(index.m_eStageType), index.m_nIndex, index.m_nPushOverID);
    return key;
}

bool IsLiveLoadKind(const Vn::LoadCase& loadCase) {
    return loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT || loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT;
}

// The name under which the outside engine holds the case's load set.
std::string LoadSetName(const Vn::LoadCase& loadCase) {
    return (IsLiveLoadKind(loadCase) ? CVnResultHub::GetLoadTypeKey(loadCase.m_strLoadType) : loadCase.m_strLoadType)
        .str();
}

}  // namespace

CString CVnResultHub::GetLoadTypeKey(const CString& loadType) {
    CString key = loadType;
    TrimAfterFirstDot(key);
    return key;
}

bool CVnResultHub::BufferGetLoadCase(const FemModelIndex& index, std::vector<Vn::LoadCase>& out) const {
    if (!m_pModel) return false;
    const CString key = BufferKey(index);
    {
        std::shared_lock lock(resulthub_locks::LoadCaseBuffer());
        const auto found = m_mapLoadCaseBuffer.find(key);
        if (found != m_mapLoadCaseBuffer.end()) {
            out = found->second;
            return true;
        }
    }
    std::unique_lock lock(resulthub_locks::LoadCaseBuffer());
    // Another thread may have filled the stage since the look-up.
    auto found = m_mapLoadCaseBuffer.find(key);
    if (found == m_mapLoadCaseBuffer.end()) {
        std::vector<Vn::LoadCase> list;
        m_pModel->GetLoadCaseList(index, list);
        found = m_mapLoadCaseBuffer.emplace(key, std::move(list)).first;
    }
    out = found->second;
    return true;
}

bool CVnResultHub::GetLoadCaseListExt(const FemModelIndex& index, std::vector<Vn::LoadCase>& out, const CString& comb,
                                      int newCombMethod) const {
    if (!m_pModel) return false;
    if (comb.IsEmpty()) return BufferGetLoadCase(index, out);
    if (!m_pCodeSetting) return false;
    std::vector<CString> loadTypes;
    m_pCodeSetting->GetLoadTypeList(comb, loadTypes);
    std::vector<Vn::LoadCase> all;
    BufferGetLoadCase(index, all);
    if (index.m_eStageType == Vn::STAGE_IMPACT) {
        FemModelIndex operation = index;
        operation.m_eStageType = Vn::STAGE_OPERATION;
        operation.m_nIndex = 0;
        std::vector<Vn::LoadCase> operationCases;
        BufferGetLoadCase(operation, operationCases);
        all.insert(all.end(), operationCases.begin(), operationCases.end());
    }
    out.clear();
    for (const Vn::LoadCase& loadCase : all) {
        const CString key = GetLoadTypeKey(loadCase.m_strLoadType);
        if (std::find(loadTypes.begin(), loadTypes.end(), key) != loadTypes.end()) out.push_back(loadCase);
    }
    StampTypeIndices(out, newCombMethod);
    return !out.empty();
}

void CVnResultHub::StampTypeIndices(std::vector<Vn::LoadCase>& list, int newCombMethod) const {
    if (newCombMethod) {
        for (Vn::LoadCase& loadCase : list) {
            const auto found = m_mapLsetID.find(LoadSetName(loadCase));
            if (found != m_mapLsetID.end()) loadCase.m_nIndex = static_cast<int>(found->second);
        }
        return;
    }
    const CZuHeCalUIProp* property = FindCombUiProp();
    if (!property) return;
    for (Vn::LoadCase& loadCase : list) property->FindLoadIndex(loadCase.m_strName, loadCase.m_nIndex);
}

bool CVnResultHub::GetLoadCaseList(const FemModelIndex& index, std::vector<Vn::LoadCase>& out,
                                   const CString& comb) const {
    return GetLoadCaseListExt(index, out, comb, m_bNewCombMethod);
}

bool CVnResultHub::GetSpecifiedLoadList(const Vn::LoadCase& pattern, std::vector<Vn::LoadCase>& out) const {
    if (!m_pModel || !m_pCodeSetting) return false;
    std::vector<Vn::LoadCase> all;
    GetLoadCaseList(FemModelIndex(pattern.m_eStageType, static_cast<int>(pattern.m_nStageNo), 0), all, CString());
    for (const Vn::LoadCase& loadCase : all) {
        if (loadCase.m_strLoadType != pattern.m_strLoadType) continue;
        // The model marks the cases of the code's dead-load types.
        if (loadCase.m_bStageCreep != 0 || loadCase.m_strName == Vn::StageSumCaseName) out.push_back(loadCase);
    }
    return !out.empty();
}

bool CVnResultHub::UpdateLoadcaseTypeIndex(Vn::LoadCase& loadCase) const {
    if (!m_pModel) return false;
    const auto found = m_mapLsetID.find(LoadSetName(loadCase));
    if (found == m_mapLsetID.end()) return false;
    loadCase.m_nIndex = static_cast<int>(found->second);
    return true;
}

int CVnResultHub::GetSubStageCount(Vn::STAGE_TYPE type) const {
    switch (type) {
    case Vn::STAGE_CONSTRUCTION: return m_pModel ? m_pModel->m_ConsStageTable.size() : 0;
    case Vn::STAGE_EARTHQUAKE: return m_pModel ? m_pModel->m_EarthQuakeTable.size() : 0;
    case Vn::STAGE_OPERATION:
    case Vn::STAGE_IMPACT:
    case Vn::STAGE_OVERLOAD: return 1;
    default: return 0;
    }
}

void CVnResultHub::GetLiveLoadSubItemList(unsigned element, const Vn::CombCase& comb, bool force,
                                          std::vector<CString>& out) const {
    if (!m_pModel || !m_pCodeSetting) return;
    m_pCodeSetting->GetTBGroupLoadTypes(Vn::TB_LIVE, out);
    const CGuiFanP0* code = m_pCodeSetting->GetGuifan();
    // The live-load combination kinds, as the settings keep them.
    const std::vector<CString> liveKinds = code ? code->m_HuozaiColl.GetAllZuheType() : std::vector<CString>();
    std::vector<CString> subItems;
    GetCombEffectSubItemList(element, comb, force, subItems);
    for (const CString& name : subItems) {
        if (std::find(liveKinds.begin(), liveKinds.end(), name) != liveKinds.end()) out.push_back(name);
    }
}
