#include "modelkeeper/stage/settings/CVND_ConsStageCycleDlg.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int ConsStageCycleTabVersion = 2;
constexpr int ConsStageCycleDlgVersion = 1;

using record_fields::Field;

// In the archive's order: the number, which the tab's second version
// added, follows the first text.
const auto& CycleTabFields() {
    using T = CVND_ConsStageCycleTab;
    static const auto table = record_fields::Fields(
        Field("m_strText1", &T::m_strText1), Field("m_nValue", &T::m_nValue).Since(ConsStageCycleTabVersion),
        Field("m_strText2", &T::m_strText2), Field("m_strText3", &T::m_strText3),
        Field("m_strText4", &T::m_strText4), Field("m_strText5", &T::m_strText5),
        Field("m_strText6", &T::m_strText6));
    return table;
}

const auto& CycleDialogFields() {
    using D = CVND_ConsStageCycleDlg;
    static const auto table = record_fields::Fields(
        Field("m_strText1", &D::m_strText1), Field("m_strText2", &D::m_strText2),
        Field("m_strText3", &D::m_strText3), Field("m_strText4", &D::m_strText4), Field("m_nValue", &D::m_nValue),
        Field("m_vecTab", &D::m_vecTab));
    return table;
}

}  // namespace

void CVND_ConsStageCycleTab::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, ConsStageCycleTabVersion);
    if (version != 1 && version != ConsStageCycleTabVersion) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, CycleTabFields(), version);
}

bool CVND_ConsStageCycleTab::IsEmpty() const {
    for (const CString* text : {&m_strText1, &m_strText2, &m_strText3, &m_strText4, &m_strText5, &m_strText6}) {
        CString trimmed = *text;
        if (!trimmed.Trim().IsEmpty()) return false;
    }
    return true;
}

void CVND_ConsStageCycleDlg::Serialize(CArchive& ar) {
    if (SerializeVersion(ar, ConsStageCycleDlgVersion) != ConsStageCycleDlgVersion) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, CycleDialogFields(), ConsStageCycleDlgVersion);
}
