// The finders of the tendon table: entries, materials, vertical tendons,
// tendon objects, shapes and ids.
#include <algorithm>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "platform/common/CompareTools.h"

namespace {

// A read-only object is a full copy whose positions follow the reference
// components; its items are placed again before they are handed out.
void TendonTableRefreshVertical(CVnVerticalTendon& tendons, const CVNM_Tendon& entry) {
    // Objects that are not read-only keep their stored positions, and so does a read-only one when
    // the entry has no tendon object to supply the components.
    if (!tendons.m_bReadOnly || !entry.GetTendon()) return;
    RefComponentManager::UpdateVerTendonLocation(&tendons, entry.GetTendon()->GetCurComponentInfo(), 0);
}

}  // namespace

// Where several entries share a name, the one earliest in the table is returned; null means there
// is none.
CVNM_Tendon* CVNM_TendonTable::GetTendon(const CString& name) const {
    for (int position = 0; position < size(); ++position) {
        CVNM_Tendon* entry = EntryAt(position);
        if (entry && entry->GetName() == name) return entry;
    }
    return nullptr;
}

void CVNM_TendonTable::GetTendon(std::vector<CVNM_Tendon*>& out, const CString& batch) const {
    out.clear();
    for (int position = 0; position < size(); ++position) {
        CVNM_Tendon* entry = EntryAt(position);
        if (!entry || !entry->GetTendon()) continue;
        // Starts empty for each entry, and the search below adds an entry once however often the
        // batch name occurs in it.
        std::vector<CString> batches;
        entry->GetTendon()->GetAllTendonGroupName(batches);
        if (std::find(batches.begin(), batches.end(), batch) != batches.end()) out.push_back(entry);
    }
}

bool CVNM_TendonTable::FindTendonProp(const CString& name, CVND_TendonMaterial& material) const {
    CVNM_SynModel* model = GetModel();
    return model && model->m_TendonMaterial.FindTendonMaterial(name, material);
}

bool CVNM_TendonTable::FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const {
    for (int position = 0; position < size(); ++position) {
        const CVNM_Tendon* entry = EntryAt(position);
        if (entry && entry->FindTendonProp(id, material, layout)) return true;
    }
    return false;
}

int CVNM_TendonTable::FindVerTendon(const CString& component, std::vector<CVnVerticalTendon>& out) const {
    out.clear();
    // Worked out once before the loop, because the list depends on the model and is the same for
    // each entry.
    const std::vector<CString> names = GetPreStressComponentNames(GetModel());
    for (int position = 0; position < size(); ++position) {
        const CVNM_Tendon* entry = EntryAt(position);
        if (!entry || !entry->IsContainComponent(component)) continue;
        // A local copy, so placing, normalising and sorting the items below leave the entry's own
        // list and its order alone.
        CVnVerticalTendon found;
        if (!entry->FindVerTendon(component, found) || !EntryFitsNames(*entry, names)) continue;
        TendonTableRefreshVertical(found, *entry);
        for (CVnVerticalTendonItem& item : found.m_vecItem) CVnVerticalTendonItem::FormatData(item);
        // Sorting must follow the placing and normalising above, which may move the start
        // positions. The stable sort keeps items whose starts compare as equal in their existing
        // order.
        std::stable_sort(found.m_vecItem.begin(), found.m_vecItem.end(),
                         [](const CVnVerticalTendonItem& a, const CVnVerticalTendonItem& b) {
                             return IsLessEps(a.m_dStartPos, b.m_dStartPos, -1);
                         });
        out.push_back(std::move(found));
    }
    return out.empty() ? 0 : 1;
}

// Hands on the pointer the entry returns instead of a copy, so a change made through it reaches
// that object. The result holds one pointer at most.
void CVNM_TendonTable::FindVerTendon(const CString& name, std::vector<CVnVerticalTendon*>& out) const {
    out.clear();
    const std::vector<CString> names = GetPreStressComponentNames(GetModel());
    for (int position = 0; position < size(); ++position) {
        const CVNM_Tendon* entry = EntryAt(position);
        if (!entry || entry->GetName() != name) continue;
        CVnVerticalTendon* tendons = entry->FindVerTendon();
        // An entry of the name without vertical tendons ends the search, whereas one that does not
        // fit the component names below lets it go on to the next entry of the same name.
        if (!tendons) return;
        if (!EntryFitsNames(*entry, names)) continue;
        TendonTableRefreshVertical(*tendons, *entry);
        out.push_back(tendons);
        return;
    }
}

// Labels are appended to whatever the list already holds, with repeats kept. The result is 1 even
// when no label was added, so it does not tell whether something was found.
int CVNM_TendonTable::FindVerTendonGroupName(const CString& component, std::vector<CString>& names) const {
    std::vector<CVnVerticalTendon> found;
    FindVerTendon(component, found);
    for (const CVnVerticalTendon& tendons : found)
        for (const CVnVerticalTendonItem& item : tendons.m_vecItem) names.push_back(item.m_strLabel);
    return 1;
}

void CVNM_TendonTable::GetAllVnTendon(std::vector<CVnTendon*>& out, int install) {
    // A nonzero value selects the full installation and is passed on as its clear argument; 0 only
    // recalculates.
    if (install)
        InstallAllTendons(install);
    else
        RecalcAllTendons();
    // Gathering comes after the run, so the pointers are to objects it has already brought up to
    // date.
    static_cast<const CVNM_TendonTable&>(*this).GetAllVnTendon(out);
}

void CVNM_TendonTable::GetAllVnTendon(std::vector<CVnTendon*>& out) const {
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    const std::vector<CString> names = GetPreStressComponentNames(model);
    for (int position = 0; position < size(); ++position) {
        CVNM_Tendon* entry = EntryAt(position);
        CVnTendon* tendon = entry ? entry->GetTendon() : nullptr;
        if (!tendon) continue;
        // Find gives the position of the marker, or -1 without one, so a name carrying it at the
        // very start (position 0) counts as well. Such an entry loses its computed shapes even
        // though this method is const, and is not handed out. An entry that merely fails the
        // component names is left out with its shapes intact.
        if (entry->GetName().Find("[失效]") >= 0)
            tendon->ClearTendonsShape();
        else if (EntryFitsNames(*entry, names))
            out.push_back(tendon);
    }
}

void CVNM_TendonTable::GetTendonGroupShapeByType(const CString& material, std::vector<OneTendonShape>& out,
                                                 const CString& entryName) const {
    out.clear();
    for (int position = 0; position < size(); ++position) {
        const CVNM_Tendon* entry = EntryAt(position);
        // Validity is read from the entry's flag here, while GetAllVnTendon goes by the marker in
        // the name.
        if (!entry || !entry->GetTendon() || entry->m_bInvalid) continue;
        if (!entryName.IsEmpty() && entry->GetName() != entryName) continue;
        // Each entry fills its own vector, which is then appended, so the result follows table
        // order.
        std::vector<OneTendonShape> shapes;
        entry->GetTendon()->GetTendonGroupShapeByType(material, shapes, 0);
        out.insert(out.end(), shapes.begin(), shapes.end());
    }
}

bool CVNM_TendonTable::GetTendonIDList(std::vector<unsigned>& ids, int) const {
    ids.clear();
    for (int position = 0; position < size(); ++position) {
        const CVNM_Tendon* entry = EntryAt(position);
        if (!entry) continue;
        std::vector<unsigned> own;
        // Ids count only when the entry reports success. They are joined as they come, without
        // sorting or removing repeats.
        if (entry->GetTendonIDList(own)) ids.insert(ids.end(), own.begin(), own.end());
    }
    return true;
}
