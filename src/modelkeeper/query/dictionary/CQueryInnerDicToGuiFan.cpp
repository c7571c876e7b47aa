#include "modelkeeper/query/dictionary/CQueryInnerDicToGuiFan.h"

#include <initializer_list>
#include <map>

#include "modelkeeper/query/dictionary/CQueryInnerDic.h"
#include "modelkeeper/query/dictionary/CQueryInnerDicTranslator.h"

namespace {

template <class Key>
std::vector<CString> ToGuiFanNames(const std::map<Key, CString>& map, std::initializer_list<const char*> extra = {}) {
    std::vector<CString> names;
    names.reserve(map.size() + extra.size());
    for (const auto& [key, name] : map) names.push_back(name);
    names.insert(names.end(), extra.begin(), extra.end());
    return names;
}

}  // namespace

std::vector<CString> CQueryInnerDicToGuiFan::GetAllEffectType() { return ToGuiFanNames(CQueryInnerDic::EffectTypeMap()); }

std::vector<CString> CQueryInnerDicToGuiFan::GetAllStageType() { return ToGuiFanNames(CQueryInnerDic::StageTypeMap()); }

std::vector<CString> CQueryInnerDicToGuiFan::GetAllEffectIndexType(const CString& effectTypeName) {
    const Vn::EFFECT_TYPE type = CQueryInnerDicTranslator::GetEffectType(effectTypeName);
    const std::map<int, CString> names = CQueryInnerDic::EffectIndexMap(type);
    // The forces and the normal-section strength carry extra output names.
    switch (static_cast<int>(type)) {
        case Vn::EFFECT_FORCE: return ToGuiFanNames(names, {"FM", "FMz"});
        case Vn::EFFECT_NORMAL_SECTION_STRENGTH: return ToGuiFanNames(names, {"R1", "R2", "R1z", "R2z", "SFy", "SFz"});
        default: return ToGuiFanNames(names);
    }
}

std::vector<CString> CQueryInnerDicToGuiFan::GetAllMaxIndexType(const CString& effectTypeName) {
    const Vn::EFFECT_TYPE type = CQueryInnerDicTranslator::GetEffectType(effectTypeName);
    const std::map<int, CString> names = CQueryInnerDic::EffectMaxIndexMap(type);
    if (type == Vn::EFFECT_NORMAL_SECTION_STRENGTH) return ToGuiFanNames(names, {"MaxM", "MinM", "MaxM_α", "MinM_α"});
    return ToGuiFanNames(names);
}
