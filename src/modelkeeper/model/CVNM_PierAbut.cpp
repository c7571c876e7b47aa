#include "modelkeeper/model/CVNM_PierAbut.h"

IMPLEMENT_SERIAL(CVNM_PierAbut, CVNMObject, 1)

void CVNM_PierAbut::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other != this && other.IsKindOf(RUNTIME_CLASS(CVNM_PierAbut)))
        m_PierAbut = static_cast<const CVNM_PierAbut&>(other).m_PierAbut;
}
