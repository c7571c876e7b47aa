#include "modelkeeper/model/CVNM_ModelTable.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

IMPLEMENT_SERIAL(CVNM_ModelTable, CVNMTableObject, 1)

namespace {

void SerializeTrailer(CArchive& ar) { SerializeVersion(ar, 1); }

}  // namespace

void CVNM_ModelTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeTrailer(ar);
}

void CVNM_ModelTable::SerializeCacheData(CArchive& ar) {
    if (ar.IsStoring()) {
        CVNMTableObject::SerializeCacheData(ar);
        SerializeTrailer(ar);
        return;
    }
    // A cache of another set of models cannot be read on without reading
    // every later field from the wrong place: it is refused whole.
    CVNMObject::SerializeCacheData(ar);
    int version = 0;
    ar >> version;
    if (ReadStoredCount(ar) != size()) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    for (int i = 0; i < size(); ++i) {
        int present = 0;
        ar >> present;
        if (present == 0) continue;
        CVNMObject* entry = (*this)[i];
        if (!entry) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        entry->SerializeCacheData(ar);
    }
    SerializeTrailer(ar);
}
