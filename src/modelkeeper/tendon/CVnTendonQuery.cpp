// What the rest of the system asks a tendon object: its items and bends,
// the ids, names, paths and tension values of a stretch batch, and one
// instance's length and properties. The patch cache and the instance
// index answer first; the items answer what they lack.
#include <algorithm>
#include <mutex>

#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"
#include "modelkeeper/tendon/CVnTendon.h"

namespace {

bool TendonQueryIsAll(const CString& batch) { return batch.CompareNoCase("all") == 0; }

bool TendonQueryPieceMatches(int piece, int index) { return piece == -1 || piece == index; }

bool TendonQueryTakesWay(const VnWayTendonItem& way, int piece) {
    return way.m_nTendonCount > 0 && TendonQueryPieceMatches(piece, way.m_nPieceIndex);
}

}  // namespace

CVnTendonWan* CVnTendon::FindWan(const CString& name, int plan) const {
    for (const auto& bend : plan ? m_vecPWWan : m_vecSWWan)
        if (bend && bend->GetName() == name) return bend.get();
    return nullptr;
}

std::vector<CVnTendonWan> CVnTendon::GetWan(int plan) const {
    std::vector<CVnTendonWan> out;
    for (const auto& bend : plan ? m_vecPWWan : m_vecSWWan)
        if (bend) out.push_back(*bend);
    return out;
}

std::vector<CVnTendonItem*> CVnTendon::GetTendon() const {
    std::vector<CVnTendonItem*> out;
    for (const auto& [group, table] : m_mapItemTable) {
        if (!table) continue;
        for (CVnTendonItem& item : table->m_vecItems) out.push_back(&item);
    }
    return out;
}

int CVnTendon::FindTendon(const CString& planBend, const CString& group, const CString& batch,
                          CVnTendonItem& out) const {
    const auto found = m_mapItemTable.find(group);
    if (found == m_mapItemTable.end() || !found->second) return 0;
    for (const CVnTendonItem& item : found->second->m_vecItems) {
        if (item.GetPWName() != planBend || !item.MatchStretchBatchName(batch)) continue;
        out = item;
        return 1;
    }
    return 0;
}

int CVnTendon::FindTendon(const CString& layoutName, CVnTendonItem& out) const {
    for (const CVnTendonItem* item : GetTendon()) {
        for (const CVnLayoutItem& layout : item->GetLayout()) {
            if (layout.m_strName != layoutName) continue;
            const CVnLayoutItem found = layout;
            out = *item;
            out.Clear();
            out.AddLay(found);
            return 1;
        }
    }
    return 0;
}

void CVnTendon::FindTendon(const CString& group, std::vector<CVnTendonItem>& out) const {
    const auto found = m_mapItemTable.find(group);
    if (found != m_mapItemTable.end() && found->second) out = found->second->m_vecItems;
}

void CVnTendon::GetMergedTendon(std::vector<CVnTendonItem>& out) const {
    out.clear();
    for (const auto& [group, table] : m_mapItemTable) {
        if (!table) continue;
        std::vector<CVnTendonItem> merged;
        table->GetMergedTendonItems(merged);
        out.insert(out.end(), merged.begin(), merged.end());
    }
}

void CVnTendon::GetTendonIDList(std::vector<unsigned>& ids) const {
    for (const CVnTendonItem* item : GetTendon()) item->GetLayoutItemIDs(ids);
}

void CVnTendon::GetTendonIDMap(std::map<unsigned, CString>& out) const {
    for (const CVnTendonItem* item : GetTendon())
        for (const CVnLayoutItem& layout : item->GetLayout()) out.emplace(layout.m_nInstanceID, layout.m_strName);
}

void CVnTendon::GetTendonIDMap(const CString& group, std::map<unsigned, CString>& out) const {
    out.clear();
    const auto found = m_mapItemTable.find(group);
    if (found == m_mapItemTable.end() || !found->second) return;
    for (const CVnTendonItem& item : found->second->m_vecItems)
        for (const CVnLayoutItem& layout : item.GetLayout()) out.emplace(layout.m_nInstanceID, layout.m_strName);
}

void CVnTendon::GetTendonnNameVec(std::vector<CString>& names) const {
    for (const CVnTendonItem* item : GetTendon())
        for (const CVnLayoutItem& layout : item->GetLayout()) names.push_back(layout.m_strName);
}

void CVnTendon::GetAllTendonGroupName(std::vector<CString>& names) const {
    for (const CVnTendonItem* item : GetTendon()) {
        CString name;
        std::vector<double> values;
        item->GetStretchBatchName(name, values);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
}

bool CVnTendon::FindTendonIDList(const CString& batch, std::vector<unsigned>& ids, int piece) const {
    ids.clear();
    const bool all = TendonQueryIsAll(batch);
    for (const auto& [name, patch] : m_mapPatch) {
        if (!all && name != batch) continue;
        for (const VnWayTendonItem& way : patch.m_vecWayItems)
            if (TendonQueryTakesWay(way, piece)) ids.push_back(static_cast<unsigned>(way.m_nTendonID));
    }
    if (!ids.empty()) return true;
    bool result = false;
    for (const CVnTendonItem* item : GetTendon()) {
        if (!TendonQueryPieceMatches(piece, item->m_nPieceIndex)) continue;
        if (!all && !item->MatchStretchBatchName(batch)) continue;
        for (const CVnLayoutItem& layout : item->GetLayout())
            if (layout.m_nCatenation > 0) ids.push_back(layout.m_nInstanceID);
        result = !ids.empty();
    }
    return result;
}

bool CVnTendon::FindTendonIDList(const CString& batch, std::vector<VnWayTendonItem>& items, int piece) const {
    items.clear();
    if (TendonQueryIsAll(batch)) {
        for (const auto& [name, patch] : m_mapPatch)
            for (const VnWayTendonItem& way : patch.m_vecWayItems)
                if (TendonQueryTakesWay(way, piece)) items.push_back(way);
        return true;
    }
    const auto found = m_mapPatch.find(batch);
    // A batch read back from the cache file carries no paths: they are
    // worked out from the items, or the stages would find no tendons.
    if (found != m_mapPatch.end() && !found->second.m_vecWayItems.empty()) {
        for (const VnWayTendonItem& way : found->second.m_vecWayItems)
            if (TendonQueryTakesWay(way, piece)) items.push_back(way);
        return true;
    }
    ComputeWayItems(batch, items, piece);
    return false;
}

void CVnTendon::ComputeWayItems(const CString& batch, std::vector<VnWayTendonItem>& items, int piece) const {
    // The reference lines are derived from the components; a reopened
    // object has none until they are built.
    {
        // Stages may ask from several threads; one of them builds the lines.
        std::lock_guard lock(m_sTendonLock);
        if (IsFrameRefLinesIsEmpty()) const_cast<CVnTendon*>(this)->UpdateFrameRefLines();
    }
    const ConstructionLineMap& lines = GetLMRefPlaneList();
    const auto left = lines.find("左端线");
    if (left == lines.end()) return;
    const double x0 = left->second.m_Curve.StartPoint().x;
    for (const CVnTendonItem* item : GetTendon()) {
        if (!item->MatchStretchBatchName(batch) || !TendonQueryPieceMatches(piece, item->m_nPieceIndex)) continue;
        CVND_TendonMaterial material;
        item->GetMaterial(this, material);
        for (const CVnLayoutItem& layout : item->GetLayout()) {
            const VnWayTendonItem way = MakeWayItem(*item, layout, material, x0);
            if (way.m_nTendonCount > 0) items.push_back(way);
        }
    }
}

bool CVnTendon::FindTendonNameList(const CString& batch, std::vector<CString>& names, int piece) const {
    names.clear();
    const auto found = m_mapPatch.find(batch);
    // The pieces are known from the paths only, which a batch read back
    // from the cache file lacks: the items answer then.
    if (found != m_mapPatch.end() && (piece == -1 || !found->second.m_vecWayItems.empty())) {
        if (piece == -1) {
            names = found->second.m_vecNames;
        } else {
            for (const VnWayTendonItem& way : found->second.m_vecWayItems)
                if (way.m_nPieceIndex == piece) names.push_back(way.m_strName);
        }
        return true;
    }
    for (const CVnTendonItem* item : GetTendon()) {
        if (!item->MatchStretchBatchName(batch) || !TendonQueryPieceMatches(piece, item->m_nPieceIndex)) continue;
        for (const CVnLayoutItem& layout : item->GetLayout()) names.push_back(layout.m_strName);
    }
    return false;
}

int CVnTendon::FindTendonTensileList(const CString& batch, std::vector<double>& values) const {
    const auto found = m_mapPatch.find(batch);
    if (found == m_mapPatch.end()) return 0;
    const PatchNameStruc& patch = found->second;
    if (patch.m_nPieceCount > 0) {
        values.resize(static_cast<std::size_t>(patch.m_nPieceCount), 1.0);
        return patch.m_nPieceCount;
    }
    values = patch.m_vecTensile;
    return static_cast<int>(values.size());
}

bool CVnTendon::FindTendonTensileTypeList(const CString& batch, std::map<CString, int>& types, int piece) const {
    types.clear();
    const auto found = m_mapPatch.find(batch);
    if (found != m_mapPatch.end() && (piece == -1 || !found->second.m_vecWayItems.empty())) {
        const PatchNameStruc& patch = found->second;
        if (piece == -1) {
            types = patch.m_mapTensionType;
            return true;
        }
        for (const VnWayTendonItem& way : patch.m_vecWayItems) {
            if (way.m_nPieceIndex != piece) continue;
            const auto type = patch.m_mapTensionType.find(way.m_strName);
            if (type != patch.m_mapTensionType.end()) types.insert(*type);
        }
        return true;
    }
    bool taken = false;
    for (const CVnTendonItem* item : GetTendon()) {
        if (!item->MatchStretchBatchName(batch) || !TendonQueryPieceMatches(piece, item->m_nPieceIndex)) continue;
        const CVnTendonWan* bend = FindWan(item->GetSWName(), 0);
        if (!bend) continue;
        taken = true;
        const int type = item->IsHasConnection() ? item->m_nPieceTensionType : bend->GetTensionEnd();
        for (const CVnLayoutItem& layout : item->GetLayout()) types.emplace(layout.m_strName, type);
    }
    return taken;
}

bool CVnTendon::FindTendonLength(unsigned id, double& length) const {
    const auto indexed = m_mapInstance.find(id);
    if (indexed != m_mapInstance.end() && indexed->second && indexed->second->GetOneTendonShapeLength(id, length))
        return true;
    for (const CVnTendonItem* item : GetTendon())
        if (item->GetOneTendonShapeLength(id, length)) return true;
    return false;
}

bool CVnTendon::FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const {
    const auto indexed = m_mapInstance.find(id);
    if (indexed != m_mapInstance.end() && indexed->second && indexed->second->GetLayout(id, layout) &&
        indexed->second->GetMaterial(this, material))
        return true;
    for (const CVnTendonItem* item : GetTendon())
        if (item->GetLayout(id, layout)) return item->GetMaterial(this, material);
    return false;
}
