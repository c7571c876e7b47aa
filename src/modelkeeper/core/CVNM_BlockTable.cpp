#include "modelkeeper/core/CVNM_BlockTable.h"

#include "modelkeeper/core/CVNM_Block.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_BlockTable, CVNMTableObject, 1)

void CVNM_BlockTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeVersion(ar, 1);
}

void CVNM_BlockTable::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

CVNM_Block* CVNM_BlockTable::GetBlock(const CString& name) const {
    for (CVNMObject* entry : m_vecObject) {
        if (entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_Block)) && entry->GetName() == name)
            return static_cast<CVNM_Block*>(entry);
    }
    return nullptr;
}
