#include "modelkeeper/core/CVNP1Obj.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNP1Obj, CObject, 1)

void CVNP1Obj::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << 1;
    } else {
        int version = 0;
        ar >> version;
    }
}

void CVNP1Obj::SerializeCacheData(CArchive& ar) { CVNP1Obj::Serialize(ar); }
