#include "modelkeeper/fem/generation/CVND_Object.h"

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVND_Object, CObject, 1)

void CVND_Object::Serialize(CArchive& ar) { SerializeVersion(ar, 1); }

void CVND_Object::SerializeCacheData(CArchive& ar) { SerializeVersion(ar, 1); }
