#include "modelkeeper/stage/settings/CVND_ConsStageCycleDlg.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {
constexpr int ConsStageCycleTabVersion = 2;
constexpr int ConsStageCycleDlgVersion = 1;
}  // namespace

void CVND_ConsStageCycleTab::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, ConsStageCycleTabVersion);
    if (version != 1 && version != ConsStageCycleTabVersion) ThrowUnknownVersion(ar);
    SerializeField(ar, m_strText1);
    if (version >= ConsStageCycleTabVersion) SerializeField(ar, m_nValue);
    SerializeFields(ar, m_strText2, m_strText3, m_strText4, m_strText5, m_strText6);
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
    SerializeFields(ar, m_strText1, m_strText2, m_strText3, m_strText4, m_nValue, m_vecTab);
}
