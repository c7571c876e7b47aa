#include "modelkeeper/steel/table/CVn_Rib.h"

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

const int CVn_Rib::m_sVersion = 2;

namespace {

// In the newest archive's order; the first version kept the type by name
// alone, before the value.
const auto& RibFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_nValue", &CVn_Rib::m_nValue), Field("m_nType", &CVn_Rib::m_nType), Field("m_hs", &CVn_Rib::m_hs),
        Field("m_ts", &CVn_Rib::m_ts), Field("m_bt", &CVn_Rib::m_bt), Field("m_ts0", &CVn_Rib::m_ts0),
        Field("m_bs", &CVn_Rib::m_bs), Field("m_typeName", &CVn_Rib::m_typeName).Since(2));
    return table;
}

}  // namespace

void CVn_Rib::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    steel_entry_forms::ArchiveWithFirstVersionMaterial(ar, *this, RibFields(), version, "m_nValue", m_typeName);
}
