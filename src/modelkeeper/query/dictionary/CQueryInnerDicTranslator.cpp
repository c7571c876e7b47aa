#include "modelkeeper/query/dictionary/CQueryInnerDicTranslator.h"

#include <cstdint>
#include <map>

#include "modelkeeper/query/dictionary/CQueryInnerDic.h"

namespace {

// The key of the first entry, in key order, whose name is the text.
template <class Key>
bool TranslatorFindName(const std::map<Key, CString>& map, const CString& name, Key& key) {
    for (const auto& [each, eachName] : map) {
        if (eachName == name) {
            key = each;
            return true;
        }
    }
    return false;
}

template <class Key>
CString TranslatorNameOf(const std::map<Key, CString>& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? CString() : found->second;
}

// The prefix of a kind other than the plain value.
const char* TranslatorPrefixOf(int kind) {
    switch (kind) {
        case 0: return "";
        case Vn::EFFECT_INDEX_MINAL: return "MINAL_";
        case Vn::EFFECT_INDEX_MAXAL: return "MAXAL_";
        case Vn::EFFECT_INDEX_SCALE: return "SCALE_";
        default: return "OK_";
    }
}

constexpr int TranslatorNotFound = -1;

}  // namespace

CString CQueryInnerDicTranslator::GetEffectType(const Vn::EFFECT_TYPE& type) {
    return TranslatorNameOf(CQueryInnerDic::EffectTypeMap(), type);
}

Vn::EFFECT_TYPE CQueryInnerDicTranslator::GetEffectType(const CString& name) {
    Vn::EFFECT_TYPE type = Vn::EFFECT_UNKNOWN;
    TranslatorFindName(CQueryInnerDic::EffectTypeMap(), name, type);
    return type;
}

CString CQueryInnerDicTranslator::GetObjType(const Vn::OBJECT_TYPE& kind) {
    return TranslatorNameOf(CQueryInnerDic::ObjectTypeMap(), kind);
}

Vn::OBJECT_TYPE CQueryInnerDicTranslator::GetObjType(const CString& name) {
    Vn::OBJECT_TYPE kind = Vn::OBJECT_NONE;
    TranslatorFindName(CQueryInnerDic::ObjectTypeMap(), name, kind);
    return kind;
}

CString CQueryInnerDicTranslator::GetStageType(const Vn::STAGE_TYPE& stage) {
    return TranslatorNameOf(CQueryInnerDic::StageTypeMap(), stage);
}

Vn::STAGE_TYPE CQueryInnerDicTranslator::GetStageType(const CString& name) {
    Vn::STAGE_TYPE stage = Vn::STAGE_NONE;
    TranslatorFindName(CQueryInnerDic::StageTypeMap(), name, stage);
    return stage;
}

Vn::EffectIndexType CQueryInnerDicTranslator::GetEffectIndexType(Vn::EFFECT_TYPE type, int effectIndex) {
    if (!CQueryInnerDic::NeedCheckContents(type)) return Vn::EFFECT_INDEX_PLAIN;
    const long long size = CQueryInnerDic::EffectIndexSize(type);
    if (size == 0 || effectIndex < 0 || effectIndex >= 5 * size) return Vn::EFFECT_INDEX_PLAIN;
    return static_cast<Vn::EffectIndexType>(effectIndex / size);
}

int CQueryInnerDicTranslator::GetEffectBaseIndex(Vn::EFFECT_TYPE type, int effectIndex) {
    const unsigned size = CQueryInnerDic::EffectIndexSize(type);
    if (!CQueryInnerDic::NeedCheckContents(type) || size == 0) return effectIndex;
    return static_cast<int>(static_cast<std::uint32_t>(effectIndex) % size);
}

int CQueryInnerDicTranslator::GetEffectIndex(Vn::EFFECT_TYPE type, const CString& indexName) {
    const std::map<int, CString> names = CQueryInnerDic::EffectIndexMap(type);
    int kind = Vn::EFFECT_INDEX_PLAIN;
    CString rest = indexName;
    if (CQueryInnerDic::NeedCheckContents(type)) {
        // The first kind whose prefix occurs decides; all its occurrences go.
        for (int each = Vn::EFFECT_INDEX_MINAL; each <= Vn::EFFECT_INDEX_OK; ++each) {
            if (rest.Replace(TranslatorPrefixOf(each), "") > 0) {
                kind = each;
                break;
            }
        }
    }
    int base = 0;
    if (!TranslatorFindName(names, rest, base)) return TranslatorNotFound;
    return kind * static_cast<int>(CQueryInnerDic::EffectIndexSize(type)) + base;
}

int CQueryInnerDicTranslator::GetEffectIndex(const CString& typeName, const CString& indexName) {
    return GetEffectIndex(GetEffectType(typeName), indexName);
}

CString CQueryInnerDicTranslator::GetEffectName(const std::pair<Vn::EFFECT_TYPE, int>& effect) {
    const int size = static_cast<int>(CQueryInnerDic::EffectIndexSize(effect.first));
    const int kind = size >= 1 ? effect.second / size : 0;
    const int base = size >= 1 ? effect.second % size : effect.second;
    return TranslatorPrefixOf(kind) + TranslatorNameOf(CQueryInnerDic::EffectIndexMap(effect.first), base);
}

int CQueryInnerDicTranslator::GetMaxIndex(Vn::EFFECT_TYPE type, const CString& selectorName) {
    int selector = TranslatorNotFound;
    TranslatorFindName(CQueryInnerDic::EffectMaxIndexMap(type), selectorName, selector);
    return selector;
}

int CQueryInnerDicTranslator::GetMaxIndex(const CString& typeName, const CString& selectorName) {
    return GetMaxIndex(GetEffectType(typeName), selectorName);
}

CString CQueryInnerDicTranslator::GetMaxIndexName(Vn::EFFECT_TYPE type, int selector) {
    return TranslatorNameOf(CQueryInnerDic::EffectMaxIndexMap(type), selector);
}

CString CQueryInnerDicTranslator::GetEffectIndexPhysicalTypeName(Vn::EFFECT_TYPE type, int effectIndex) {
    return CQueryInnerDic::GetEffectIndexPhysicalTypeName(type, effectIndex);
}
