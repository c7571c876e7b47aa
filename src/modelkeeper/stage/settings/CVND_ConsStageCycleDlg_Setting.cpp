#include "modelkeeper/stage/settings/CVND_ConsStageCycleDlg_Setting.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kTabVersion = 1;
constexpr int kDlgVersion = 2;

using record_fields::Field;

const auto& CycleRowFields() {
    using R = CVND_ConsStageCycleTab_Setting;
    static const auto table = record_fields::Fields(
        Field("m_strItem01", &R::m_strItem01), Field("m_strItem02", &R::m_strItem02),
        Field("m_strItem03", &R::m_strItem03), Field("m_strItem04", &R::m_strItem04),
        Field("m_strItem05", &R::m_strItem05), Field("m_strItem06", &R::m_strItem06));
    return table;
}

// In the archive's order: the number, which the second version added,
// comes before the rows.
const auto& CycleInputFields() {
    using D = CVND_ConsStageCycleDlg_Setting;
    static const auto table = record_fields::Fields(
        Field("m_strItem01", &D::m_strItem01), Field("m_strItem02", &D::m_strItem02),
        Field("m_strItem03", &D::m_strItem03), Field("m_strItem04", &D::m_strItem04),
        Field("m_nItem06", &D::m_nItem06).Since(kDlgVersion), Field("m_vecTab", &D::m_vecTab));
    return table;
}

}  // namespace

void CVND_ConsStageCycleTab_Setting::Serialize(CArchive& ar) {
    if (SerializeVersion(ar, kTabVersion) != kTabVersion) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, CycleRowFields(), kTabVersion);
}

bool CVND_ConsStageCycleTab_Setting::IsEmpty() const {
    for (const CString* text : {&m_strItem01, &m_strItem02, &m_strItem03, &m_strItem04, &m_strItem05, &m_strItem06}) {
        CString trimmed = *text;
        if (!trimmed.Trim().IsEmpty()) return false;
    }
    return true;
}

void CVND_ConsStageCycleDlg_Setting::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kDlgVersion);
    if (version != 1 && version != kDlgVersion) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, CycleInputFields(), version);
}
