#include "modelkeeper/steel/CVNM_SteelTable.h"

IMPLEMENT_SERIAL(CVNM_SteelTable, CVNMTableObject, 1)

void CVNM_SteelTable::PostCopy() {
    for (int position = 0; position < size(); ++position) {
        if (CVNMObject* entry = (*this)[position]) entry->SetRelationPointer();
    }
}

void CVNM_SteelTable::GetUsedMaterialInfo(std::map<unsigned, CString>& used) const {
    // The entries' bar items come with the ordinary reinforcement: until then
    // the table holds no entry that uses a material.
    used.clear();
}
