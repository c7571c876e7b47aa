// The bar set's items and section objects: copying, editing, lookups and
// the stored forms.
#include "modelkeeper/steel/bars/CVnSteelBar.h"

#include <algorithm>
#include <memory>

#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/bars/SecLayoutObjInfo.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

const int CVnSteelBar::m_sVersion = 3;

namespace {

// A list of owned records: an int count, then per record a present flag
// (always 1 when storing) and the record. Loading deletes the records held
// first and skips absent ones; a copy owns copies of its own.
struct OwnedRecordList {
    template <class Record>
    static void Archive(CArchive& ar, std::vector<Record*>& records) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(records.size());
            for (Record* record : records) {
                ar << 1;
                record->Serialize(ar);
            }
            return;
        }
        DeleteAll(records);
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i) {
            int present = 0;
            ar >> present;
            if (!present) continue;
            auto record = std::make_unique<Record>();
            record->Serialize(ar);
            records.push_back(record.release());
        }
    }

    template <class Record>
    static void Copy(std::vector<Record*>& to, const std::vector<Record*>& from) {
        DeleteAll(to);
        for (const Record* record : from) to.push_back(new Record(*record));
    }

    template <class Record>
    static void DeleteAll(std::vector<Record*>& records) {
        for (Record* record : records) delete record;
        records.clear();
    }
};

}  // namespace

// In the newest archive's order; the offsets of the inclined bars are
// worked out again and only copied.
const auto& CVnSteelBar::FieldTable() {
    using record_fields::Field;
    using steel_entry_forms::SteelCounted;
    using Bar = CVnSteelBar;
    static const auto table = record_fields::Fields(
        Field("m_UserParam", &Bar::m_UserParam).Since(2),
        Field("m_vecProtectiveLayerThickness", &Bar::m_vecProtectiveLayerThickness).StoredAs<SteelCounted>().Since(3),
        Field("m_vecSteelBarItem", &Bar::m_vecSteelBarItem).StoredAs<OwnedRecordList>(),
        Field("m_vecSecObj", &Bar::m_vecSecObj).StoredAs<OwnedRecordList>(),
        Field("m_vecXieJinOffset", &Bar::m_vecXieJinOffset).Without(record_fields::kArchive));
    return table;
}

CVnSteelBar::CVnSteelBar(const CVnSteelBar& other) : CVnSteel() {
    if (&other != this) *this = other;
}

CVnSteelBar& CVnSteelBar::operator=(const CVnSteelBar& other) {
    if (&other == this) return *this;
    CVnSteel::operator=(other);
    record_fields::CopyFields(*this, other, FieldTable());
    return *this;
}

CVnSteelBar::~CVnSteelBar() { Clear(); }

// Before the third version one cover came ahead of the options, which
// the first did not keep: an older bar set starts from the default options.
void CVnSteelBar::Serialize(CArchive& ar) {
    CVnSteel::Serialize(ar);
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    steel_entry_forms::ArchiveFieldsAround(ar, *this, FieldTable(), version, "m_UserParam", [&] {
        if (ar.IsStoring() || version >= 3) return;
        double thickness = 0;
        ar >> thickness;
        m_vecProtectiveLayerThickness.assign(1, thickness);
        m_UserParam = UserSelectedSteelParam();
    });
}

void CVnSteelBar::SerializeCacheData(CArchive& ar) {
    int version = m_sVersion;
    if (ar.IsStoring()) {
        ar << version << static_cast<LONGLONG>(m_vecSteelBarItem.size());
        for (CVnSteelBarItem* item : m_vecSteelBarItem) item->SerializeCacheData(ar);
        return;
    }
    LONGLONG count = 0;
    ar >> version >> count;
    if (count == static_cast<LONGLONG>(m_vecSteelBarItem.size())) {
        for (CVnSteelBarItem* item : m_vecSteelBarItem) item->SerializeCacheData(ar);
        return;
    }
    // The cache belongs to another state of the bar set: read past it and
    // leave the shapes to the next recalculation.
    for (LONGLONG i = 0; i < count; ++i) {
        CVnSteelBarItem scratch;
        scratch.SerializeCacheData(ar);
    }
}

void CVnSteelBar::SetModel(CVNM_SynModel* model) {
    CVnSteel::SetModel(model);
    for (CVnSteelBarItem* item : m_vecSteelBarItem) item->SetModel(model);
}

void CVnSteelBar::AddBarItem(const CVnSteelBarItem& item) {
    auto* copy = new CVnSteelBarItem(item);
    copy->SetModel(m_pModel);
    copy->m_line.SetModifyFlag(CVnSteelBarLine::kPointsChanged | CVnSteelBarLine::kNameChanged);
    m_vecSteelBarItem.push_back(copy);
    SetDirty(1);
}

void CVnSteelBar::DeleteBarItem(const CVnSteelBarItem& item) {
    const CString name = item.GetName();
    if (item.m_bInclined || item.m_bSideBar) {
        for (std::size_t i = m_vecSteelBarItem.size(); i-- > 0;) {
            if (m_vecSteelBarItem[i]->GetName() != name) continue;
            delete m_vecSteelBarItem[i];
            m_vecSteelBarItem.erase(m_vecSteelBarItem.begin() + static_cast<std::ptrdiff_t>(i));
        }
    } else {
        const auto found = std::find_if(m_vecSteelBarItem.begin(), m_vecSteelBarItem.end(),
                                        [&name](const CVnSteelBarItem* held) { return held->GetName() == name; });
        if (found != m_vecSteelBarItem.end()) {
            delete *found;
            m_vecSteelBarItem.erase(found);
        }
    }
    SetDirty(1);
}

void CVnSteelBar::ModifyBarItem(const CVnSteelBarItem& oldItem, const CVnSteelBarItem& newItem) {
    const CString name = oldItem.GetName();
    const auto found = std::find_if(m_vecSteelBarItem.begin(), m_vecSteelBarItem.end(),
                                    [&name](const CVnSteelBarItem* held) { return held->GetName() == name; });
    if (found == m_vecSteelBarItem.end()) return;
    CVnSteelBarItem& item = **found;
    const unsigned changed = CVnSteelBarLine::GetMofifyFlag(item.m_line, newItem.m_line);
    const unsigned layouts = item.GetModifyFlag();
    item = newItem;
    item.SetModel(m_pModel);
    item.m_line.SetModifyFlag(layouts | changed);
    if (changed) SetDirty(1);
}

void CVnSteelBar::ModifyBarItemEx(const CString& name, const std::vector<CVnSteelBarItem>& items) {
    if (!items.empty()) {
        CVnSteelBarItem probe;
        probe.SetName(name);
        probe.m_bInclined = items.front().m_bInclined;
        probe.m_bSideBar = items.front().m_bSideBar;
        DeleteBarItem(probe);
        for (const CVnSteelBarItem& item : items) AddBarItem(item);
    }
    SetDirty(1);
}

void CVnSteelBar::ModifyBarItemSecObjInfo(const CString& name, const SecLayoutObjInfo&) {
    for (CVnSteelBarItem* item : m_vecSteelBarItem) {
        if (item->GetName() != name) continue;
        item->SetModel(m_pModel);
        break;
    }
    SetDirty(1);
}

void CVnSteelBar::AddSecObj(const SecLayoutObjInfo& object) {
    m_vecSecObj.push_back(new SecLayoutObjInfo(object));
    SetDirty(1);
}

void CVnSteelBar::DeleteSecObj(const CString& name) {
    const auto found = std::find_if(m_vecSecObj.begin(), m_vecSecObj.end(),
                                    [&name](const SecLayoutObjInfo* held) { return held->m_strName == name; });
    if (found != m_vecSecObj.end()) {
        delete *found;
        m_vecSecObj.erase(found);
    }
    SetDirty(1);
}

void CVnSteelBar::ModifySecObj(const SecLayoutObjInfo& oldObject, const SecLayoutObjInfo& newObject) {
    if (SecLayoutObjInfo* found = FindSecObj(oldObject.m_strName)) *found = newObject;
    SetDirty(1);
}

void CVnSteelBar::ClearSecObj() {
    for (SecLayoutObjInfo* object : m_vecSecObj) delete object;
    m_vecSecObj.clear();
    SetDirty(1);
}

void CVnSteelBar::Clear() {
    for (CVnSteelBarItem* item : m_vecSteelBarItem) delete item;
    m_vecSteelBarItem.clear();
    for (SecLayoutObjInfo* object : m_vecSecObj) delete object;
    m_vecSecObj.clear();
}

void CVnSteelBar::ClearSteelsShape() {
    for (CVnSteelBarItem* item : m_vecSteelBarItem) {
        item->m_vecThroughElement.clear();
        item->ClearCacheData();
        item->ResetIDs();
    }
}

void CVnSteelBar::UpdateMatIDName() {
    for (CVnSteelBarItem* item : m_vecSteelBarItem) item->UpdateMatIDName();
}

void CVnSteelBar::RepairData(const CString& kind, const CString&) {
    if (kind != "refLineDM") return;
    const NameMap& renames = m_RefComList.GetOldCompRefLineNameMapDM();
    for (SecLayoutObjInfo* object : m_vecSecObj) object->ReplaceRefLine(renames);
}

SecLayoutObjInfo* CVnSteelBar::FindSecObj(const CString& name) const {
    const auto found = std::find_if(m_vecSecObj.begin(), m_vecSecObj.end(),
                                    [&name](const SecLayoutObjInfo* held) { return held->m_strName == name; });
    return found == m_vecSecObj.end() ? nullptr : *found;
}

void CVnSteelBar::GetSecObjNames(std::vector<CString>& names) const {
    for (const SecLayoutObjInfo* object : m_vecSecObj) names.push_back(object->m_strName);
}

void CVnSteelBar::GetSteelBarIDList(std::vector<unsigned>& ids) const {
    for (const CVnSteelBarItem* item : m_vecSteelBarItem) item->GetLayoutItemIDs(ids);
}

void CVnSteelBar::GetMaterialIDVec(std::vector<unsigned>& ids) const {
    if (!m_pModel) return;
    for (const CVND_Material* material : m_pModel->m_Material.GetMaterials()) {
        if (material && material->GetEMatType() == VND_MAT_BAR) ids.push_back(material->id());
    }
}

void CVnSteelBar::GetMaterialNameVec(std::vector<CString>& names) const {
    if (!m_pModel) return;
    for (const CVND_Material* material : m_pModel->m_Material.GetMaterials()) {
        if (material && material->GetEMatType() == VND_MAT_BAR) names.push_back(material->m_MatInfo.m_strName);
    }
}

double CVnSteelBar::GetProtectiveLayerThickness() const {
    return m_vecProtectiveLayerThickness.empty() ? 0.0 : m_vecProtectiveLayerThickness.front();
}

std::vector<double> CVnSteelBar::GetProtectiveLayerThicknessVec() const {
    if (m_vecProtectiveLayerThickness.empty()) return {0.0};
    return m_vecProtectiveLayerThickness;
}

void CVnSteelBar::GetXieJinTopBotOffset(double& top, double& bottom) const {
    top = bottom = 0;
    if (m_vecXieJinOffset.size() != 2) return;
    top = m_vecXieJinOffset[0];
    bottom = m_vecXieJinOffset[1];
}
