#include "modelkeeper/query/lookups/QueryCheckItemFilter.h"

#include <algorithm>
#include <iterator>

#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"

namespace {

constexpr int CheckItemFilterTorsion = 152;
constexpr int CheckItemFilterFatigueGroup[] = {210, 227, 292, 293, 310, 311, 312, 313};

// The first replacement of a group item that the flags allow; empty for none.
CString CheckItemFilterReplacement(int item, const QueryCheckItemFlags& flags) {
    if (item == 210 && flags.steelItems) return "疲劳应力幅";
    if (item == 312 && flags.mainCable) return "主缆疲劳应力幅";
    if (item == 313 && flags.stayCable) return "拉索疲劳应力幅";
    if (item == 310 && flags.mainCable) return "主缆应力验算";
    if (item == 311 && flags.stayCable) return "拉索应力验算";
    if (item == 227 && flags.connectors) return "连接件疲劳应力幅验算";
    return CString();
}

}  // namespace

std::vector<CString> FilterCheckItemsByContent(const std::vector<CString>& items, const QueryCheckItemFlags& flags) {
    std::vector<CString> kept;
    for (const CString& name : items) {
        const int item = static_cast<int>(CQueryDictionaryX::GetQueryItemStr(name));
        if (item == CheckItemFilterTorsion) {
            if (flags.torsionSection) kept.push_back(name);
            continue;
        }
        if (std::find(std::begin(CheckItemFilterFatigueGroup), std::end(CheckItemFilterFatigueGroup), item) ==
            std::end(CheckItemFilterFatigueGroup)) {
            kept.push_back(name);
            continue;
        }
        if (const CString replacement = CheckItemFilterReplacement(item, flags); !replacement.IsEmpty())
            kept.push_back(replacement);
        if (flags.tendonFatigue) kept.push_back("钢束疲劳应力幅");
        if (flags.barFatigue) kept.push_back("钢筋疲劳应力幅");
    }
    RemoveDuplicatesKeepOrder(kept);
    return kept;
}
