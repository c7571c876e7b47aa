#include "modelkeeper/tendon/PatchNameStruc.h"

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

const unsigned PatchNameStruc::m_sVersion = 1;

// In the archive's order; the way items are not stored.
const auto& PatchNameStruc::FieldTable() {
    using record_fields::Field;
    using steel_entry_forms::SteelCounted;
    static const auto table = record_fields::Fields(
        Field("m_strBatchName", &PatchNameStruc::m_strBatchName),
        Field("m_vecNames", &PatchNameStruc::m_vecNames).StoredAs<SteelCounted>(),
        Field("m_vecIDs", &PatchNameStruc::m_vecIDs).StoredAs<SteelCounted>(),
        Field("m_vecTensile", &PatchNameStruc::m_vecTensile).StoredAs<SteelCounted>(),
        Field("m_strSWName", &PatchNameStruc::m_strSWName), Field("m_nPieceCount", &PatchNameStruc::m_nPieceCount),
        Field("m_mapTensionType", &PatchNameStruc::m_mapTensionType).StoredAs<SteelCounted>());
    return table;
}

void PatchNameStruc::Serialize(CArchive& ar) {
    steel_entry_forms::SerializeUncheckedVersion(ar, static_cast<int>(m_sVersion));
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable());
}
