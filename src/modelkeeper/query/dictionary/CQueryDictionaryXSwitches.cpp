// The small vocabularies of the query panes (connection kinds, envelope
// selectors, plate kinds) and the query switches.
#include <iterator>

#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/query/CVND_QueryCache.h"

namespace {

constexpr const char* QuerySwitchConnectNames[] = {"弹性连接", "非线性连接", "阻尼器", "塑性铰", "主从约束"};

// Selector 1 to 12: the maximum and minimum of each force component, or of
// the displacement component in the same place.
constexpr const char* QuerySwitchEnvelopeNames[] = {
    "Max_N/Dx", "Min_N/Dx", "Max_Qy/Dy", "Min_Qy/Dy", "Max_Qz/Dz", "Min_Qz/Dz",
    "Max_Mx/Rx", "Min_Mx/Rx", "Max_My/Ry", "Min_My/Ry", "Max_Mz/Rz", "Min_Mz/Rz",
};

}  // namespace

std::map<CONNECTELETYPE, CString> CQueryDictionaryX::GetConnectTypeMap() {
    std::map<CONNECTELETYPE, CString> table;
    int value = CONNECT_ELASTIC;
    for (const char* name : QuerySwitchConnectNames) table.emplace(static_cast<CONNECTELETYPE>(value++), name);
    return table;
}

std::vector<CString> CQueryDictionaryX::GetConnectStrTypeVec() {
    return std::vector<CString>(std::begin(QuerySwitchConnectNames), std::end(QuerySwitchConnectNames));
}

CONNECTELETYPE CQueryDictionaryX::GetConnectType(const CString& name) {
    for (const auto& [kind, kindName] : GetConnectTypeMap())
        if (kindName == name) return kind;
    return CONNECT_NONE;
}

std::map<int, CString> CQueryDictionaryX::GetForceDisEnvlopMap() {
    std::map<int, CString> table;
    int selector = 1;
    for (const char* name : QuerySwitchEnvelopeNames) table.emplace(selector++, name);
    return table;
}

int CQueryDictionaryX::GetEnvlopMaxIndex(const CString& text) {
    for (const auto& [selector, name] : GetForceDisEnvlopMap())
        if (name == text) return selector;
    return 0;
}

int CQueryDictionaryX::GetPlateType(const CString& plateName) {
    // A stiffener's web is a stiffener: "件" is looked for first.
    if (plateName.Find("件") >= 0) return 1;
    if (plateName.Find("腹") >= 0) return 2;
    return 3;
}

int CQueryDictionaryX::GetOSTCalcmode() { return system_ostcalcmode; }

void CQueryDictionaryX::SetOSTCalcmode(int mode) { system_ostcalcmode = mode; }

void CQueryDictionaryX::SetGCache(CVNM_SynModel* model) { SetG_Cache(model); }
