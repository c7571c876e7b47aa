#include "modelkeeper/steel/table/CVn_Rib.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const int CVn_Rib::m_sVersion = 2;

void CVn_Rib::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_sVersion << m_nValue << m_nType << m_hs << m_ts << m_bt << m_ts0 << m_bs;
        m_typeName.Serialize(ar);
        return;
    }
    int version = 0;
    ar >> version;
    if (version == 1) {
        ar >> m_typeName.m_strName >> m_nValue >> m_nType >> m_hs >> m_ts >> m_bt >> m_ts0 >> m_bs;
        return;
    }
    if (version != 2) ThrowUnknownVersion(ar);
    ar >> m_nValue >> m_nType >> m_hs >> m_ts >> m_bt >> m_ts0 >> m_bs;
    m_typeName.Serialize(ar);
}
