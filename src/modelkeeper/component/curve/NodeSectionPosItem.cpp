#include "modelkeeper/component/curve/NodeSectionPosItem.h"

#include <algorithm>

#include "modelkeeper/component/curve/SectionRangeItem.h"
#include "platform/common/CompareTools.h"

void SortSectionInstItems(std::vector<NodeSectionPosItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const NodeSectionPosItem& a, const NodeSectionPosItem& b) { return a.m_dPos < b.m_dPos; });
}

namespace {

bool ByNodeSectionPos(const NodeSectionPosItem& a, const NodeSectionPosItem& b) { return a.m_dPos < b.m_dPos; }

// In a sorted list, the first item not below x by more than the tolerance:
// the first at x when there is one.
template <class Iterator>
Iterator FirstItemNotBelow(Iterator first, Iterator last, double x) {
    return std::partition_point(first, last, [x](const NodeSectionPosItem& item) {
        return item.m_dPos < x && !IsEqualEps(item.m_dPos, x);
    });
}

std::vector<std::pair<double, unsigned>> RangeAnchorIdsFrom(const SectionRangeItem& range,
                                                            std::vector<NodeSectionPosItem>::const_iterator first,
                                                            std::vector<NodeSectionPosItem>::const_iterator last) {
    std::vector<std::pair<double, unsigned>> anchors;
    // A range mostly has its two ends only.
    anchors.reserve(2);
    for (auto item = first; item != last; ++item) {
        if (IsEqualEps(item->m_dPos, range.m_dStart)) {
            anchors.emplace_back(range.m_dStart, item->m_nRightId);
        } else if (IsEqualEps(item->m_dPos, range.m_dEnd)) {
            anchors.emplace_back(range.m_dEnd, item->m_nLeftId);
            break;
        } else if (item->m_dPos > range.m_dStart && item->m_dPos < range.m_dEnd) {
            anchors.emplace_back(item->m_dPos, item->m_nLeftId);
        }
    }
    return anchors;
}

}  // namespace

// The list is kept sorted by the installation, so the sort is mostly a
// check, and the search a bisection.
std::vector<NodeSectionPosItem>::iterator FindSectionInstAtPos(std::vector<NodeSectionPosItem>& items, double x) {
    if (!std::is_sorted(items.begin(), items.end(), ByNodeSectionPos)) SortSectionInstItems(items);
    const auto found = FirstItemNotBelow(items.begin(), items.end(), x);
    return found != items.end() && IsEqualEps(found->m_dPos, x) ? found : items.end();
}

NodeSectionPosItem& SectionInstItemAt(std::vector<NodeSectionPosItem>& items, double x) {
    if (!std::is_sorted(items.begin(), items.end(), ByNodeSectionPos)) SortSectionInstItems(items);
    return SectionInstItemAtInOrder(items, x);
}

// A new item goes where the sort would put it: after those of its position.
NodeSectionPosItem& SectionInstItemAtInOrder(std::vector<NodeSectionPosItem>& items, double x) {
    const auto found = FirstItemNotBelow(items.begin(), items.end(), x);
    if (found != items.end() && IsEqualEps(found->m_dPos, x)) return *found;
    const NodeSectionPosItem item{x, 0, 0};
    return *items.insert(std::upper_bound(found, items.end(), item, ByNodeSectionPos), item);
}

std::vector<std::pair<double, unsigned>> RangeAnchorIds(const SectionRangeItem& range,
                                                        const std::vector<NodeSectionPosItem>& items) {
    // In a sorted list no item below the start can be an anchor of a range
    // that runs forwards: the walk starts at the start.
    auto first = items.begin();
    if (range.m_dStart <= range.m_dEnd && std::is_sorted(items.begin(), items.end(), ByNodeSectionPos))
        first = FirstItemNotBelow(items.begin(), items.end(), range.m_dStart);
    return RangeAnchorIdsFrom(range, first, items.end());
}

std::vector<std::pair<double, unsigned>> RangeAnchorIdsInOrder(const SectionRangeItem& range,
                                                               const std::vector<NodeSectionPosItem>& items) {
    auto first = items.begin();
    if (range.m_dStart <= range.m_dEnd) first = FirstItemNotBelow(items.begin(), items.end(), range.m_dStart);
    return RangeAnchorIdsFrom(range, first, items.end());
}

std::vector<std::pair<double, CString>> MissingRangeAnchors(const SectionRangeItem& range,
                                                            const std::vector<std::pair<double, unsigned>>& anchorIds,
                                                            const std::function<bool(unsigned)>& hasInstance) {
    std::vector<std::pair<double, CString>> missing;
    const auto need = [&](double x, const CString& name) {
        const bool held = std::any_of(anchorIds.begin(), anchorIds.end(), [&](const std::pair<double, unsigned>& anchor) {
            return IsEqualEps(anchor.first, x) && anchor.second != 0 && hasInstance(anchor.second);
        });
        if (!held) missing.emplace_back(x, name);
    };
    need(range.m_dStart, range.m_strStartSection);
    for (const auto& [x, name] : range.m_vecInnerSections) need(x, name);
    need(range.m_dEnd, range.m_strEndSection);
    return missing;
}
