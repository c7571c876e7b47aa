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

std::vector<CVnKangJian> CVNM_SteelTable::FindKangJian(const CString& component) const {
    (void)component;
    return {};
}

std::vector<CVnJiaJinLei> CVNM_SteelTable::FindJiaJinLei(const CString& component) const {
    (void)component;
    return {};
}

std::map<double, double> CVNM_SteelTable::GetSteelRatio(const CString& component) const {
    (void)component;
    return {};
}
