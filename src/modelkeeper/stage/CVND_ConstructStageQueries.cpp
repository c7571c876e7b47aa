// What one construction stage installs, removes and tensions, alone and
// together with the defined stages before it.
#include <algorithm>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/CVND_ConstructStage.h"
#include "modelkeeper/stage/CVNM_ConstructStage.h"
#include "modelkeeper/stage/CVNM_ConstructStageTable.h"

namespace {

using StageElementMap = std::map<CString, std::vector<unsigned>>;

// The elements of a set and the component of its first element.
CString StageQuerySetElements(const CVND_ConstructSet& set, const CVNM_ComponentTable& table,
                              std::vector<unsigned>& numbers) {
    std::vector<CVND_CompElement*> elements;
    set.GetElementList(elements, &table, "");
    numbers.clear();
    if (elements.empty() || !elements.front()) return CString();
    for (const CVND_CompElement* element : elements) {
        if (element) numbers.push_back(element->GetID());
    }
    return elements.front()->GetComponentName();
}

size_t StageQueryComponentElementCount(const CVNM_ComponentTable& table, const CString& name) {
    const CVNM_Component* entry = table.GetComponent(name, 0);
    const CVND_Component* component = entry ? entry->GetComponent() : nullptr;
    return component ? component->m_vecCompElement.size() : 0;
}

// The elements of the sets by component, in set order.
void StageQueryCollect(const std::vector<CVND_ConstructSet>& sets, const CVNM_ComponentTable& table,
                       StageElementMap& out) {
    out.clear();
    std::vector<unsigned> numbers;
    for (const CVND_ConstructSet& set : sets) {
        const CString name = StageQuerySetElements(set, table, numbers);
        if (name.IsEmpty()) continue;
        std::vector<unsigned>& list = out[name];
        list.insert(list.end(), numbers.begin(), numbers.end());
    }
}

bool StageQueryMatchTendon(const CVND_TendonGroup& entry, const CString& tendon, const CString& batch) {
    const bool tendonMatches = entry.m_strTendon == tendon || entry.m_strTendon.CompareNoCase("all") == 0;
    const bool batchMatches = entry.m_strTendonGroup == batch || entry.m_strTendonGroup.CompareNoCase("all") == 0;
    return tendonMatches && batchMatches;
}

int StageQueryAnyTendon(const std::vector<CVND_TendonGroup>& groups, const CString& tendon, const CString& batch) {
    return std::any_of(groups.begin(), groups.end(),
                       [&](const CVND_TendonGroup& entry) { return StageQueryMatchTendon(entry, tendon, batch); })
               ? 1
               : 0;
}

int StageQueryInSets(const std::unordered_map<std::string, int>& index, const std::vector<CVND_ConstructSet>& sets,
                     const CString& component, const CString& elements) {
    if (index.contains((component + "@@" + elements + "|1").str()) || index.contains((component + "@@|1").str()))
        return 1;
    // The map holds one expression form only; a set written otherwise (or a
    // map not rebuilt since the lists changed) is still found by the scan.
    return std::any_of(sets.begin(), sets.end(),
                       [&](const CVND_ConstructSet& set) { return set.IsEqual(component, elements); })
               ? 1
               : 0;
}

}  // namespace

int CVND_ConstructStage::GetCurStageIndex() const {
    if (!m_pModel || !m_pMConstructStage) return -1;
    const CVNM_ConstructStageTable& table = m_pModel->GetConsStageDefineTable();
    const CString name = m_pMConstructStage->GetName();
    for (int index = 0; index < table.size(); ++index) {
        const auto* stage = dynamic_cast<const CVNM_ConstructStage*>(table[index]);
        if (stage && stage->GetName() == name) return index;
    }
    return -1;
}

void CVND_ConstructStage::GetInstalledComp(StageElementMap& out) const {
    out.clear();
    if (m_pModel) StageQueryCollect(m_vecInstalledComp, m_pModel->GetComponentTable(), out);
}

void CVND_ConstructStage::GetUnInstalledComp(StageElementMap& out) const {
    out.clear();
    if (!m_pModel) return;
    const CVNM_ComponentTable& table = m_pModel->GetComponentTable();
    std::vector<unsigned> numbers;
    for (const CVND_ConstructSet& set : m_vecUnInstalledComp) {
        const CString name = StageQuerySetElements(set, table, numbers);
        if (name.IsEmpty() || !table.GetComponent(name, 0)) continue;
        if (numbers.size() < StageQueryComponentElementCount(table, name)) continue;
        std::vector<unsigned>& list = out[name];
        list.insert(list.end(), numbers.begin(), numbers.end());
    }
}

void CVND_ConstructStage::GetInstalledCompEleIDCurStage(StageElementMap& out) const {
    out.clear();
    if (!m_pModel) return;
    const CVNM_ConstructStageTable& stages = m_pModel->GetConsStageDefineTable();
    const CVNM_ComponentTable& table = m_pModel->GetComponentTable();
    const int current = GetCurStageIndex();
    StageElementMap installed;
    StageElementMap removed;
    for (int index = 0; index <= current; ++index) {
        const auto* entry = dynamic_cast<const CVNM_ConstructStage*>(stages[index]);
        if (!entry) continue;
        const CVND_ConstructStage& stage = entry->GetConstructStage();
        StageQueryCollect(stage.m_vecInstalledComp, table, installed);
        for (const auto& [name, numbers] : installed) {
            std::vector<unsigned>& list = out[name];
            for (unsigned number : numbers) {
                if (std::find(list.begin(), list.end(), number) == list.end()) list.push_back(number);
            }
            std::sort(list.begin(), list.end());
        }
        // Elements removed from part of a component go as well, as the
        // installation history of the stages takes them away.
        StageQueryCollect(stage.m_vecUnInstalledComp, table, removed);
        for (const auto& [name, numbers] : removed) {
            const auto found = out.find(name);
            if (found == out.end()) continue;
            std::erase_if(found->second, [&numbers](unsigned number) {
                return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
            });
        }
    }
}

int CVND_ConstructStage::IsInstalled(const CString& component, const CString& elements) const {
    return StageQueryInSets(m_mapInstalledIndex, m_vecInstalledComp, component, elements);
}

int CVND_ConstructStage::IsUnInstalled(const CString& component, const CString& elements) const {
    return StageQueryInSets(m_mapUnInstalledIndex, m_vecUnInstalledComp, component, elements);
}

int CVND_ConstructStage::IsTensiledTendon(const CString& tendon, const CString& batch) const {
    return StageQueryAnyTendon(m_vecTensiledTendon, tendon, batch);
}

int CVND_ConstructStage::IsGroutedTendon(const CString& tendon, const CString& batch) const {
    return StageQueryAnyTendon(m_vecGroutedTendon, tendon, batch);
}

int CVND_ConstructStage::IsRemovedTendon(const CString& tendon, const CString& batch) const {
    return StageQueryAnyTendon(m_vecRemovedTendon, tendon, batch);
}
