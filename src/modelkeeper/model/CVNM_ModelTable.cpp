#include "modelkeeper/model/CVNM_ModelTable.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_ModelTable, CVNMTableObject, 1)

namespace {

void SerializeTrailer(CArchive& ar) { SerializeVersion(ar, 1); }

}  // namespace

void CVNM_ModelTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeTrailer(ar);
}

void CVNM_ModelTable::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    SerializeTrailer(ar);
}
