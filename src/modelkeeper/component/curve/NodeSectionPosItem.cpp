#include "modelkeeper/component/curve/NodeSectionPosItem.h"

#include <algorithm>

#include "modelkeeper/component/curve/SectionRangeItem.h"
#include "platform/common/CompareTools.h"

void SortSectionInstItems(std::vector<NodeSectionPosItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const NodeSectionPosItem& a, const NodeSectionPosItem& b) { return a.m_dPos < b.m_dPos; });
}

std::vector<NodeSectionPosItem>::iterator FindSectionInstAtPos(std::vector<NodeSectionPosItem>& items, double x) {
    SortSectionInstItems(items);
    return std::find_if(items.begin(), items.end(),
                        [x](const NodeSectionPosItem& item) { return IsEqualEps(item.m_dPos, x); });
}

NodeSectionPosItem& SectionInstItemAt(std::vector<NodeSectionPosItem>& items, double x) {
    const auto found = FindSectionInstAtPos(items, x);
    if (found != items.end()) return *found;
    items.push_back({x, 0, 0});
    return items.back();
}

std::vector<std::pair<double, unsigned>> RangeAnchorIds(const SectionRangeItem& range,
                                                        const std::vector<NodeSectionPosItem>& items) {
    std::vector<std::pair<double, unsigned>> anchors;
    for (const NodeSectionPosItem& item : items) {
        if (IsEqualEps(item.m_dPos, range.m_dStart)) {
            anchors.emplace_back(range.m_dStart, item.m_nRightId);
        } else if (IsEqualEps(item.m_dPos, range.m_dEnd)) {
            anchors.emplace_back(range.m_dEnd, item.m_nLeftId);
            break;
        } else if (item.m_dPos > range.m_dStart && item.m_dPos < range.m_dEnd) {
            anchors.emplace_back(item.m_dPos, item.m_nLeftId);
        }
    }
    return anchors;
}
