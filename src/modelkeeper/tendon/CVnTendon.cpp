/*
 * Copies, edits and clears the item tables and bends of a tendon object. Items lie by value in
 * tables keyed by group name, and the instance index holds plain pointers into them, so edits that
 * add or remove items rebuild the index afterwards. Replacing a group is a deletion followed by an
 * addition, with the old instance ids carried over by layout name. Edits also set the dirty state,
 * and new or changed bends get modify flags, which let a later unforced installation recompute
 * just what is marked.
 */
#include "modelkeeper/tendon/CVnTendon.h"

#include <algorithm>
#include <mutex>

#include "modelkeeper/steel/base/CVnLayoutItem.h"

const unsigned CVnTendon::m_sVersion = 2;
std::mutex CVnTendon::m_sTendonLock;

// Delegates to the default constructor first, so the assignment works on fully initialised
// members.
CVnTendon::CVnTendon(const CVnTendon& other) : CVnTendon() { *this = other; }

CVnTendon::~CVnTendon() { Clear(); }

// The copy comes from new, so the caller owns it.
CVnSteel* CVnTendon::Clone() const { return new CVnTendon(*this); }

void CVnTendon::SetModel(CVNM_SynModel* model) {
    CVnSteel::SetModel(model);
    for (auto& [name, table] : m_mapItemTable) {
        if (!table) continue;
        for (CVnTendonItem& item : table->m_vecItems) item.SetModel(model);
    }
}

void CVnTendon::AddTendon(const CString& group, const std::vector<CVnTendonItem>& items) {
    auto found = m_mapItemTable.find(group);
    CVnTendonItemTable* table = nullptr;
    // Index of the first added item: when a table holding 3 items receives 2 more, only items 3
    // and 4 are given the model and marked below.
    std::size_t first = 0;
    if (found == m_mapItemTable.end()) {
        auto created = std::make_unique<CVnTendonItemTable>();
        created->m_strGroupName = group;
        table = created.get();
        m_mapItemTable.emplace(group, std::move(created));
    } else {
        table = found->second.get();
        if (table) first = table->m_vecItems.size();
    }
    if (table) {
        table->m_vecItems.insert(table->m_vecItems.end(), items.begin(), items.end());
        if (m_pModel) {
            for (std::size_t i = first; i < table->m_vecItems.size(); ++i) {
                table->m_vecItems[i].SetModel(m_pModel);
                // Marks the added items alone for recalculation.
                table->m_vecItems[i].SetModifyFlag(3);
            }
        }
    }
    // The index must never point at items a reallocation has moved.
    UpdateOtherCacheData();
    SetDirty(1);
}

void CVnTendon::DeleteTendon(const CString& group, const CString& instance) {
    auto found = m_mapItemTable.find(group);
    if (found == m_mapItemTable.end()) return;
    if (instance.IsEmpty()) {
        // The installed data must go while the group still exists, since UnInstall does nothing
        // for an unknown group.
        UnInstall(group, kAllInstances);
        m_mapItemTable.erase(found);
        UpdateOtherCacheData();
        SetDirty(1);
        return;
    }
    if (!found->second) return;
    std::vector<CVnTendonItem>& items = found->second->m_vecItems;
    for (auto item = items.begin(); item != items.end(); ++item) {
        const auto& layouts = item->GetLayout();
        const auto layout = std::find_if(layouts.begin(), layouts.end(),
                                         [&](const CVnLayoutItem& each) { return each.m_strName == instance; });
        if (layout == layouts.end()) continue;
        // UnInstall needs the id from the layout, and that layout lies inside the item, so it has
        // to run before DeleteLay removes it.
        UnInstall(group, layout->m_nInstanceID);
        item->DeleteLay(instance);
        // An item without layouts is no tendon: kept, it would be stored,
        // counted and make the component look as if it had tendons.
        if (item->GetLayout().empty()) items.erase(item);
        // Only the first item with a layout of this name is changed. Leaving the loop here also
        // matters because the erase above invalidates its iterator.
        break;
    }
    // A group that has lost its last item is dropped, because IsEmpty counts groups and not items.
    if (items.empty()) m_mapItemTable.erase(found);
    UpdateOtherCacheData();
    SetDirty(1);
}

void CVnTendon::ModifyTendon(const CString& group, const CString& newGroup, const std::vector<CVnTendonItem>& items) {
    std::map<unsigned, CString> ids;
    // The ids must be read before the group is deleted below, or there would be nothing left to
    // carry over.
    GetTendonIDMap(group, ids);
    // The map runs by increasing id, so the smallest id of a name wins.
    std::map<CString, unsigned> byName;
    for (const auto& [id, name] : ids) byName.emplace(name, id);
    DeleteTendon(group, CString());
    std::vector<CVnTendonItem> copies = items;
    for (CVnTendonItem& item : copies) {
        for (CVnLayoutItem& layout : item.Layout()) {
            const auto old = byName.find(layout.m_strName);
            if (old == byName.end()) continue;
            layout.m_nInstanceID = old->second;
            // Each old id is given out once. If the old group had ids 4 and 9, both named A, the
            // first new layout A gets 4 and a second one keeps the id it came with.
            byName.erase(old);
        }
    }
    // The new group may already exist, in which case the copies are appended after its items.
    AddTendon(newGroup, copies);
    SetDirty(1);
}

void CVnTendon::ModifyTendon(const CString& group, const CString& instance, const CVnTendonItem& item) {
    auto found = m_mapItemTable.find(group);
    if (found == m_mapItemTable.end() || !found->second) return;
    for (CVnTendonItem& each : found->second->m_vecItems) {
        const unsigned id = each.ModifyLay(instance, item.GetLayout());
        each.SetModel(m_pModel);
        // kAllInstances serves here as the sign that this item did not take the change, so the
        // search moves on to the next one.
        if (id != kAllInstances) {
            ClearElementInfoEx(id, 1);
            UpdateOtherCacheData();
            SetDirty(1);
            return;
        }
    }
    SetDirty(1);
}

void CVnTendon::AddWan(const CVnTendonWan& bend, int plan) {
    auto copy = std::make_unique<CVnTendonWan>(bend);
    // Marked so that an unforced installation also computes the new bend.
    copy->SetModifyFlag(3);
    (plan ? m_vecPWWan : m_vecSWWan).push_back(std::move(copy));
    SetDirty(1);
}

// Removes the first bend of the name in the chosen list. Item tables that carry the same name are
// not touched.
void CVnTendon::DeleteWan(const CString& name, int plan) {
    auto& bends = plan ? m_vecPWWan : m_vecSWWan;
    const auto found =
        std::find_if(bends.begin(), bends.end(), [&](const auto& bend) { return bend && bend->GetName() == name; });
    if (found != bends.end()) bends.erase(found);
    SetDirty(1);
}

void CVnTendon::ModifyWan(const CString& name, const CVnTendonWan& source, int plan) {
    CVnTendonWan* bend = FindWan(name, plan);
    if (!bend) return;
    // The comparison has to come before the copying below, after which the two bends would no
    // longer differ.
    const unsigned changed = CVnTendonWan::GetMofifyFlag(*bend, source);
    const unsigned before = bend->GetModifyFlag();
    if (bend != &source) {
        bend->SetName(source.GetName());
        bend->SetSegments(source.GetSegments());
        bend->SetSysLine(source.GetSysLine());
        bend->SetLJQInfo(source.GetLJQInfo());
        bend->m_nAttribute = source.m_nAttribute;
        bend->m_strText1 = source.m_strText1;
        bend->SetMaterial(source.GetMaterial());
        bend->SetTensionEnd(source.GetTensionEnd());
    }
    // Marks still pending from earlier edits are kept: an earlier 1 with a new 2 gives 3.
    bend->SetModifyFlag(before | changed);
    if (changed != 0) SetDirty(1);
}

// The index goes together with the tables, since its pointers lead to their items. The user
// parameters and the dirty state are left as they are.
void CVnTendon::Clear() {
    m_mapItemTable.clear();
    m_vecPWWan.clear();
    m_vecSWWan.clear();
    m_mapPatch.clear();
    m_mapInstance.clear();
}

// The caches and user parameters do not count, but a group counts even when its table is null or
// has no items.
int CVnTendon::IsEmpty() const {
    return m_mapItemTable.empty() && m_vecSWWan.empty() && m_vecPWWan.empty() ? 1 : 0;
}

void CVnTendon::UpdateMatIDName() {
    for (auto& bend : m_vecSWWan)
        if (bend) bend->UpdateMatIDName(m_pModel);
    for (auto& [name, table] : m_mapItemTable) {
        if (!table) continue;
        for (CVnTendonItem& item : table->m_vecItems) item.UpdateMatIDName();
    }
}

void CVnTendon::UpdateWanModifyFlag() {
    for (auto& bend : m_vecPWWan)
        if (bend) bend->SetModifyFlag(0);
    for (auto& bend : m_vecSWWan)
        if (bend) bend->SetModifyFlag(0);
}
