#include "modelkeeper/steel/base/CVnLayoutItem.h"

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

std::atomic<unsigned> CVnLayoutItem::m_sLayoutInstanceID{1};
const unsigned CVnLayoutItem::m_sVersion = 1;

CVnLayoutItem::CVnLayoutItem() : m_nInstanceID(m_sLayoutInstanceID.fetch_add(1)) {}

CVnLayoutItem::CVnLayoutItem(const CString& refLineName, double offset, const CString& name, int catenation)
    : m_strRefLineName(refLineName), m_dOffset(offset), m_nCatenation(catenation), m_strName(name),
      m_nInstanceID(m_sLayoutInstanceID.fetch_add(1)) {}

unsigned CVnLayoutItem::ReMallocID() {
    const unsigned old = m_nInstanceID;
    m_nInstanceID = m_sLayoutInstanceID.fetch_add(1);
    return old;
}

namespace {

// In the archive's order; the counter of all layouts' ids, which is no
// field of one, goes before the inclination.
const auto& LayoutItemFields() {
    using record_fields::Field;
    using Layout = CVnLayoutItem;
    static const auto table = record_fields::Fields(
        Field("m_strRefLineName", &Layout::m_strRefLineName), Field("m_dOffset", &Layout::m_dOffset),
        Field("m_nCatenation", &Layout::m_nCatenation), Field("m_strName", &Layout::m_strName),
        Field("m_nInstanceID", &Layout::m_nInstanceID), Field("m_dInclination", &Layout::m_dInclination),
        Field("m_dSlopeAngle", &Layout::m_dSlopeAngle), Field("m_dSlopeBase", &Layout::m_dSlopeBase),
        Field("m_nOverlap", &Layout::m_nOverlap), Field("m_strGroupName", &Layout::m_strGroupName),
        Field("m_strSourceName", &Layout::m_strSourceName));
    return table;
}

}  // namespace

// Loading takes the stored counter once the whole layout is read.
void CVnLayoutItem::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion, m_sVersion);
    unsigned counter = m_sLayoutInstanceID.load();
    steel_entry_forms::ArchiveFieldsAround(ar, *this, LayoutItemFields(), version, "m_dInclination", [&] {
        if (ar.IsStoring())
            ar << counter;
        else
            ar >> counter;
    });
    if (!ar.IsStoring()) m_sLayoutInstanceID.store(counter);
}
