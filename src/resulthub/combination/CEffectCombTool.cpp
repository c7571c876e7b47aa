#include "resulthub/combination/CEffectCombTool.h"

#include <map>
#include <mutex>
#include <shared_mutex>

#include "resulthub/combination/CombEffectType.h"

namespace {

struct EffectTypeRegistry {
    std::map<CString, CombEffectType> types;
    std::shared_mutex mutex;
};

EffectTypeRegistry& Registry() {
    static EffectTypeRegistry registry;
    return registry;
}

}  // namespace

void CEffectCombTool::RegisterEffectType(const CString& components, const CombEffectType& type) {
    EffectTypeRegistry& registry = Registry();
    std::unique_lock lock(registry.mutex);
    CombEffectType& stored = registry.types[components];
    stored = type;
    stored.m_strComponentList = components;
}

void CEffectCombTool::ClearEffectTypes() {
    EffectTypeRegistry& registry = Registry();
    std::unique_lock lock(registry.mutex);
    registry.types.clear();
}

const CombEffectType* CEffectCombTool::FindEffectType(const CString& components) {
    EffectTypeRegistry& registry = Registry();
    std::shared_lock lock(registry.mutex);
    const auto found = registry.types.find(components);
    return found == registry.types.end() ? nullptr : &found->second;
}
