// Placing the items of applied distributed-steel sets on target components:
// chains of runs of one name, and stirrup runs joined between supports.
#include <algorithm>
#include <cstdlib>

#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "modelkeeper/steel/sets/CVnGuJin.h"
#include "modelkeeper/steel/sets/CVnJiaJinLei.h"
#include "modelkeeper/steel/sets/CVnKangJian.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"
#include "modelkeeper/tendon/CVnVerticalTendon.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

CString ChainBaseName(const CString& name) {
    const int at = name.Find('@');
    return at < 0 ? name : name.Left(at);
}

int ChainNumber(const CString& name) {
    const int at = name.Find('@');
    return at < 0 ? 0 : std::atoi(name.Mid(at + 1).GetString());
}

// Runs of one base name continue each other in the order of the numbers
// after "@"; a lone run is placed and counted from its own texts.
template <class Item>
void ChainPlaceItems(std::vector<Item>& items, const RefComList& list, int alongMirror) {
    std::map<CString, std::vector<Item*>> groups;
    for (Item& item : items) groups[ChainBaseName(item.GetName())].push_back(&item);
    for (auto& [base, group] : groups) {
        if (group.size() == 1) {
            group.front()->UpdateLocationByRefLines(list, alongMirror, 1);
            continue;
        }
        std::stable_sort(group.begin(), group.end(), [](const Item* a, const Item* b) {
            return ChainNumber(a->GetName()) < ChainNumber(b->GetName());
        });
        group.front()->UpdateLocationByRefLines(list, alongMirror, 0);
        for (std::size_t i = 1; i < group.size(); ++i) {
            Item& item = *group[i];
            const Item& previous = *group[i - 1];
            if (alongMirror) item.m_dSpacing = -item.m_dSpacing;
            item.m_dStartPos =
                item.m_dSpacing + previous.m_dStartPos + (previous.m_nCount - 1) * previous.m_dSpacing;
        }
    }
}

// The run cut back, or stretched beyond two spacings short, to end at the
// limit; false when no bar is left.
bool JoinTrimToLimit(CVnGuJinItem& item, double limit) {
    const double last = item.m_dStartPos + (item.m_nCount - 1) * item.m_dSpacing;
    const bool shorten = limit < last;
    const bool lengthen = !shorten && limit - last > 2 * item.m_dSpacing;
    if (!shorten && !lengthen) return true;
    if (IsEqualEps(item.m_dSpacing, 0.0)) {
        vn_print_info(hostlink::kMessageWarning, "箍筋<%s>的间距为0，根数保持%d", item.GetName().GetString(),
                      item.m_nCount);
        return item.m_nCount > 0;
    }
    if (shorten) {
        item.m_nCount -= static_cast<int>((last - limit) / item.m_dSpacing + 0.5);
        return item.m_nCount > 0;
    }
    item.m_nCount += static_cast<int>((limit - last) / item.m_dSpacing + 0.5) - 1;
    return true;
}

bool JoinUsesSupportNames(const CVnGuJinItem& item) {
    return item.m_vecLocation.size() >= 6 && (item.m_vecLocation[1].Find('@') >= 0 || item.m_vecLocation[3].Find('@') >= 0);
}

}  // namespace

void RefComponentManager::UpdateGJLocation(CVnGuJin* set, const RefComList& list, int alongMirror) {
    if (set) ChainPlaceItems(set->m_vecItem, list, alongMirror);
}

void RefComponentManager::UpdateJJLLocation(CVnJiaJinLei* set, const RefComList& list, int alongMirror) {
    if (set) ChainPlaceItems(set->m_vecItem, list, alongMirror);
}

void RefComponentManager::UpdateKJLocation(CVnKangJian* set, const RefComList& list, int alongMirror) {
    if (set) ChainPlaceItems(set->m_vecItem, list, alongMirror);
}

void RefComponentManager::UpdateVerTendonLocation(CVnVerticalTendon* set, const RefComList& list, int alongMirror) {
    if (set) ChainPlaceItems(set->m_vecItem, list, alongMirror);
}

void RefComponentManager::UpdateGJLocationEx(CVnGuJin* set, const RefComList& list) {
    if (!set || set->m_vecItem.empty()) return;
    bool placed = false;
    for (CVnGuJinItem& item : set->m_vecItem) {
        if (!JoinUsesSupportNames(item)) continue;
        item.UpdateLocationByAtNames(list, 0);
        placed = true;
    }
    if (!placed) return;
    // With nothing to join with, or no end to join up to, the runs stay as
    // the support names placed them.
    CConstructionLine right;
    if (set->m_vecItem.size() < 2 || !list.FindRefLine("右端线", 0, right)) return;
    const double end = right.m_Curve.StartPoint().x;
    std::vector<CVnGuJinItem>& items = set->m_vecItem;
    std::stable_sort(items.begin(), items.end(), IsDistributedStartBefore);
    std::vector<CVnGuJinItem> joined;
    for (std::size_t j = 1; j < items.size() && IsLessEqualEps(items[j - 1].m_dStartPos, end); ++j) {
        CVnGuJinItem previous = items[j - 1];
        if (JoinTrimToLimit(previous, std::min(items[j].m_dStartPos, end))) joined.push_back(previous);
        if (j + 1 < items.size()) continue;
        CVnGuJinItem last = items[j];
        if (JoinTrimToLimit(last, end)) joined.push_back(last);
    }
    items = std::move(joined);
}
