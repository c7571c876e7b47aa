#include "modelkeeper/model/tables/CVNM_PierAbut.h"

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_PierAbut, CVNMObject, 1)

void CVNM_PierAbut::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_PierAbut.Serialize(ar);
}

bool CVNM_PierAbut::IsDataSame(const CVNMObject* other) const {
    const auto* pierAbut = dynamic_cast<const CVNM_PierAbut*>(other);
    return pierAbut && m_PierAbut.IsDataSame(pierAbut->m_PierAbut);
}

void CVNM_PierAbut::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* pierAbut = dynamic_cast<const CVNM_PierAbut*>(&other);
    if (pierAbut && pierAbut != this) m_PierAbut = pierAbut->m_PierAbut;
}
