#include "modelkeeper/core/CVNP1Obj.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNP1Obj, CObject, 1)

void CVNP1Obj::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
}

void CVNP1Obj::SerializeCacheData(CArchive& ar) { CVNP1Obj::Serialize(ar); }
