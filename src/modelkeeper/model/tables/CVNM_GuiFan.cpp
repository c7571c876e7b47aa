#include "modelkeeper/model/tables/CVNM_GuiFan.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_GuiFan, CVNMObject, 1)

void CVNM_GuiFan::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
}

void CVNM_GuiFan::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_GuiFan))) return;
    const auto& code = static_cast<const CVNM_GuiFan&>(other);
    m_pCodeData = code.m_pCodeData;
    m_strData1 = code.m_strData1;
    m_strData2 = code.m_strData2;
    m_strName = code.m_strName;
}
