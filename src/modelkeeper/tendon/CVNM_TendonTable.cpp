#include "modelkeeper/tendon/CVNM_TendonTable.h"

IMPLEMENT_SERIAL(CVNM_TendonTable, CVNMTableObject, 1)

void CVNM_TendonTable::PostCopy() {
    for (int position = 0; position < size(); ++position) {
        if (CVNMObject* entry = (*this)[position]) entry->SetRelationPointer();
    }
}
