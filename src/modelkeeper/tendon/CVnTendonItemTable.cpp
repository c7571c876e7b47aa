#include "modelkeeper/tendon/CVnTendonItemTable.h"

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/afx/CArchive.h"

const unsigned CVnTendonItemTable::m_sVersion = 2;

namespace {

constexpr int kTendonItemTableCacheVersion = 2;

CVnLayoutItem* TendonTableMergeTarget(std::vector<CVnTendonItem>& items, const CVnLayoutItem& layout) {
    for (CVnTendonItem& item : items) {
        for (CVnLayoutItem& other : item.Layout()) {
            if (other.m_strRefLineName == layout.m_strRefLineName && other.m_dOffset == layout.m_dOffset &&
                other.m_strGroupName == layout.m_strGroupName)
                return &other;
        }
    }
    return nullptr;
}

}  // namespace

void CVnTendonItemTable::Install(CVnTendon* tendon, const RefComList& list, bool force) {
    for (CVnTendonItem& item : m_vecItems) {
        if (item.GetLayout().empty())
            item.AddErrorMessage(1, FormatText("构件(%s)中竖弯为(%s),平弯为(%s)的钢束实例布置信息为空",
                                               tendon ? tendon->GetCurComponentName().GetString() : "",
                                               item.GetSWName().GetString(), item.GetPWName().GetString()));
        item.Install(tendon, list, force);
    }
}

void CVnTendonItemTable::RecalcShape(CVnTendon* tendon, const RefComList& list) {
    for (CVnTendonItem& item : m_vecItems) item.RecalcShape(tendon, list);
}

void CVnTendonItemTable::ReMallocIDs() {
    for (CVnTendonItem& item : m_vecItems) item.ReMallocIDs();
}

void CVnTendonItemTable::ClearErrorMessage() {
    for (CVnTendonItem& item : m_vecItems) item.ClearErrorMessage();
}

void CVnTendonItemTable::GetMergedTendonItems(std::vector<CVnTendonItem>& out) const {
    out.clear();
    for (const CVnTendonItem& item : m_vecItems) {
        CVnTendonItem copy = item;
        std::vector<CVnLayoutItem>& layouts = copy.Layout();
        for (std::size_t i = layouts.size(); i-- > 0;) {
            CVnLayoutItem* target = TendonTableMergeTarget(out, layouts[i]);
            if (!target) continue;
            target->m_nCatenation += layouts[i].m_nCatenation;
            layouts.erase(layouts.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (!layouts.empty()) out.push_back(std::move(copy));
    }
}

namespace {

// In the newest archive's order; the first version held a list of int
// pairs before the items, not kept.
const auto& TendonItemTableFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_strGroupName", &CVnTendonItemTable::m_strGroupName),
        Field("m_vecItems", &CVnTendonItemTable::m_vecItems).StoredAs<steel_entry_forms::SteelCounted>());
    return table;
}

}  // namespace

void CVnTendonItemTable::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, static_cast<int>(m_sVersion));
    steel_entry_forms::ArchiveFieldsAround(ar, *this, TendonItemTableFields(), version, "m_vecItems", [&] {
        if (ar.IsStoring() || version != 1) return;
        const int pairs = ReadSteelCount(ar);
        for (int i = 0; i < pairs; ++i) {
            int key = 0, value = 0;
            ar >> key >> value;
        }
    });
}

void CVnTendonItemTable::SerializeCacheData(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kTendonItemTableCacheVersion << static_cast<LONGLONG>(m_vecItems.size());
        for (CVnTendonItem& item : m_vecItems) item.SerializeCacheData(ar);
        return;
    }
    int version = 0;
    LONGLONG count = 0;
    ar >> version >> count;
    if (count == static_cast<LONGLONG>(m_vecItems.size())) {
        for (CVnTendonItem& item : m_vecItems) item.SerializeCacheData(ar);
        return;
    }
    // The cache of another table: read past it.
    for (LONGLONG i = 0; i < count; ++i) {
        CVnTendonItem dropped;
        dropped.SerializeCacheData(ar);
    }
}
