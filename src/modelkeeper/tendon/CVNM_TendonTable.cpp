#include "modelkeeper/tendon/CVNM_TendonTable.h"

#include "modelkeeper/tendon/CVNM_Tendon.h"

IMPLEMENT_SERIAL(CVNM_TendonTable, CVNMTableObject, 1)

void CVNM_TendonTable::PostCopy() {
    for (int position = 0; position < size(); ++position) {
        if (CVNMObject* entry = (*this)[position]) entry->SetRelationPointer();
    }
}

void CVNM_TendonTable::GetUsedMaterialInfo(std::map<unsigned, CString>& used) const {
    // The entries' tendon items and the model's tendon materials come with
    // the tendons: until then the table holds no entry that uses a material.
    used.clear();
}

bool CVNM_TendonTable::FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const {
    for (int position = 0; position < size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Tendon*>((*this)[position]);
        if (entry && entry->FindTendonProp(id, material, layout)) return true;
    }
    return false;
}

void CVNM_TendonTable::FindVerTendon(const CString& component, std::vector<CVnVerticalTendon>& tendons) const {
    tendons.clear();
    for (int position = 0; position < size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Tendon*>((*this)[position]);
        if (!entry || entry->GetName() != component || !entry->GetTendon()) continue;
        const std::vector<CVnVerticalTendon>& own = entry->GetTendon()->m_vecVerTendon;
        tendons.insert(tendons.end(), own.begin(), own.end());
    }
}
