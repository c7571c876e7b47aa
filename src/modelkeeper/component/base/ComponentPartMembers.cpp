#include "modelkeeper/component/base/ComponentPartMembers.h"

#include <algorithm>
#include <unordered_set>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "platform/common/CompareTools.h"

namespace {

template <class Item>
void SelectListed(const std::vector<std::unique_ptr<Item>>& all, const std::vector<unsigned>& ids,
                  std::vector<Item*>& selected, unsigned (*idOf)(const Item&)) {
    const std::unordered_set<unsigned> listed(ids.begin(), ids.end());
    for (const auto& item : all) {
        if (item && listed.count(idOf(*item))) selected.push_back(item.get());
    }
}

}  // namespace

void SelectListedNodes(const CVND_Component* owner, const std::vector<unsigned>& ids,
                       std::vector<CVND_CompNode*>& nodes) {
    nodes.clear();
    if (!owner) return;
    SelectListed<CVND_CompNode>(owner->m_vecCompNode, ids, nodes,
                                [](const CVND_CompNode& node) { return node.m_nID; });
}

void SelectListedElements(const CVND_Component* owner, const std::vector<unsigned>& ids,
                          std::vector<CVND_CompElement*>& elements) {
    elements.clear();
    if (!owner) return;
    SelectListed<CVND_CompElement>(owner->m_vecCompElement, ids, elements,
                                   [](const CVND_CompElement& element) { return element.GetID(); });
}

void SelectRowsBetween(const std::vector<VnCompNodeData>& all, double start, double end,
                       std::vector<VnCompNodeData>& rows) {
    rows.clear();
    for (const VnCompNodeData& row : all) {
        if (IsGreaterEqualEps(row.m_dPos, start) && IsLessEqualEps(row.m_dPos, end)) rows.push_back(row);
    }
}

void SortRowsByDistance(std::vector<VnCompNodeData>& rows) {
    const auto nearer = [](const VnCompNodeData& a, const VnCompNodeData& b) { return a.m_dPos < b.m_dPos; };
    // Rows mostly come in order already, and a row is large to move.
    if (std::is_sorted(rows.begin(), rows.end(), nearer)) return;
    std::stable_sort(rows.begin(), rows.end(), nearer);
}

Json::Value IdListToJson(const std::vector<unsigned>& ids) {
    Json::Value value(Json::arrayValue);
    Vector2Json(value, ids);
    return value;
}
