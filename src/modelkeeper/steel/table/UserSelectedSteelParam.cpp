#include "modelkeeper/steel/table/UserSelectedSteelParam.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const int UserSelectedSteelParam::m_sVersion = 4;

namespace {

template <typename... Fields>
void UserParamFields(CArchive& ar, Fields&... fields) {
    if (ar.IsStoring())
        (ar << ... << fields);
    else
        (ar >> ... >> fields);
}

}  // namespace

void UserSelectedSteelParam::Serialize(CArchive& ar) {
    int version = m_sVersion;
    UserParamFields(ar, version);
    if (version < 1 || version > m_sVersion) ThrowUnknownVersion(ar);
    UserParamFields(ar, m_dValue1, m_dValue2, m_dValue3, m_dValue4);
    if (version == 1) {
        UserParamFields(ar, m_strText7, m_strText8);
    } else {
        UserParamFields(ar, m_dValue5, m_strText9, m_strText6);
    }
    UserParamFields(ar, m_strText10, m_strText11, m_strText12, m_strText13, m_strText14, m_strText15, m_strText16);
    if (version >= 3) UserParamFields(ar, m_bValue17, m_bValue18, m_dValue19, m_nValue20);
    if (version >= 4) UserParamFields(ar, m_nValue21, m_nValue22, m_nValue23);
    UserParamFields(ar, m_bValue24);
}

void UserSelectedSteelParam::SerializeCacheData(CArchive& ar) {
    int version = m_sVersion;
    UserParamFields(ar, version);
}
