#include "modelkeeper/steel/table/UserSelectedSteelParam.h"

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

const int UserSelectedSteelParam::m_sVersion = 4;

// In the newest archive's order: the second version put three values in
// place of the first's two texts, the third added four options and the
// fourth three counts.
const auto& UserSelectedSteelParam::FieldTable() {
    using record_fields::Field;
    using Param = UserSelectedSteelParam;
    static const auto table = record_fields::Fields(
        Field("m_dValue1", &Param::m_dValue1), Field("m_dValue2", &Param::m_dValue2),
        Field("m_dValue3", &Param::m_dValue3), Field("m_dValue4", &Param::m_dValue4),
        Field("m_dValue5", &Param::m_dValue5).Since(2), Field("m_strText9", &Param::m_strText9).Since(2),
        Field("m_strText6", &Param::m_strText6).Since(2), Field("m_strText10", &Param::m_strText10),
        Field("m_strText11", &Param::m_strText11), Field("m_strText12", &Param::m_strText12),
        Field("m_strText13", &Param::m_strText13), Field("m_strText14", &Param::m_strText14),
        Field("m_strText15", &Param::m_strText15), Field("m_strText16", &Param::m_strText16),
        Field("m_bValue17", &Param::m_bValue17).Since(3), Field("m_bValue18", &Param::m_bValue18).Since(3),
        Field("m_dValue19", &Param::m_dValue19).Since(3), Field("m_nValue20", &Param::m_nValue20).Since(3),
        Field("m_nValue21", &Param::m_nValue21).Since(4), Field("m_nValue22", &Param::m_nValue22).Since(4),
        Field("m_nValue23", &Param::m_nValue23).Since(4), Field("m_bValue24", &Param::m_bValue24));
    return table;
}

void UserSelectedSteelParam::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    steel_entry_forms::ArchiveFieldsAround(ar, *this, FieldTable(), version, "m_strText10", [&] {
        if (!ar.IsStoring() && version == 1) ar >> m_strText7 >> m_strText8;
    });
}

void UserSelectedSteelParam::SerializeCacheData(CArchive& ar) {
    steel_entry_forms::SerializeUncheckedVersion(ar, m_sVersion);
}
