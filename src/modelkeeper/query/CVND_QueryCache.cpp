#include "modelkeeper/query/CVND_QueryCache.h"

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/resulthubcenter/VnModelLink.h"
#include "platform/rules/CGuiFanP0.h"

namespace {

// Bound by the host's query panes; empty at load. Never destroyed, so that
// a model that goes while the process ends still finds it to unbind.
CVND_QueryCache& QueryCacheGlobal() {
    static auto* cache = new CVND_QueryCache;
    return *cache;
}

// The component's own check type, then those of its construction segments
// in stored order, each once.
std::vector<CString> QueryCacheCheckTypes(const CVND_Component& design) {
    std::vector<CString> types{design.check_type()};
    for (const CVND_ConsElementsLoadAge& segment : design.m_vecConsElementsLoadAge)
        for (const CString& type : segment.m_vecCheckType)
            if (!type.IsEmpty()) types.push_back(type);
    RemoveDuplicatesKeepOrder(types);
    return types;
}

}  // namespace

void CVND_QueryCache::Clear() {
    m_mapComponents.clear();
    m_mapTypeNames.clear();
    m_mapTypeComponents.clear();
    m_mapComponentTypes.clear();
    m_pModel = nullptr;
}

GuiFanConst::EComponentType CVND_QueryCache::GetECompType(const CString& checkType) const {
    const auto found = m_mapTypeNames.find(checkType.str());
    return found == m_mapTypeNames.end() ? GuiFanConst::COMP_None : found->second;
}

void CVND_QueryCache::initialg_CTypeNameMap() {
    if (!m_pModel) return;
    const CGuiFanP0* code = VnGetModelDesignCode(m_pModel);
    if (!code) return;
    // A later row of the same name replaces the earlier one.
    for (const CGuiFanYansuanCompRow& row : code->m_YansuanComp.GetRows())
        if (!row.m_strName.IsEmpty()) m_mapTypeNames[row.m_strName.str()] = row.m_eCompType;
}

void CVND_QueryCache::intialg_CompTypeMap() {
    if (!m_pModel || m_mapComponents.empty() || m_mapTypeNames.empty()) return;
    for (const auto& [name, component] : m_mapComponents) {
        const CVND_Component* design = component ? component->GetComponent() : nullptr;
        if (!design) continue;
        std::vector<GuiFanConst::EComponentType> types;
        for (const CString& checkType : QueryCacheCheckTypes(*design)) {
            const GuiFanConst::EComponentType type = GetECompType(checkType);
            types.push_back(type);
            m_mapTypeComponents[type].push_back(design->GetName());
        }
        std::vector<GuiFanConst::EComponentType>& listed = m_mapComponentTypes[design->GetName()];
        listed.insert(listed.end(), types.begin(), types.end());
    }
    for (auto& [type, names] : m_mapTypeComponents) RemoveDuplicatesKeepOrder(names);
    for (auto& [name, types] : m_mapComponentTypes) RemoveDuplicatesKeepOrder(types);
}

void SetG_Cache(CVNM_SynModel* model) {
    if (!model) return;
    CVND_QueryCache& cache = QueryCacheGlobal();
    cache.Clear();
    cache.m_pModel = model;
    model->m_ComponentTable.GetAllComponents(cache.m_mapComponents);
    cache.initialg_CTypeNameMap();
    cache.intialg_CompTypeMap();
}

void ClearG_Cache() { QueryCacheGlobal().Clear(); }

void ForgetG_Cache(const CVNM_SynModel* model) {
    if (model && QueryCacheGlobal().GetModel() == model) QueryCacheGlobal().Clear();
}

const CVND_QueryCache& GetG_Cache() { return QueryCacheGlobal(); }
