#include "modelkeeper/tendon/CVNM_TendonMaterial.h"

IMPLEMENT_SERIAL(CVNM_TendonMaterial, CVNMTableObject, 1)

int CVNM_TendonMaterial::FindTendonMaterial(const CString& name, CVND_TendonMaterial& material) const {
    for (const CVND_TendonMaterial& candidate : m_vecMaterial) {
        if (candidate.m_strMaterialName != name) continue;
        material = candidate;
        return 1;
    }
    return 0;
}
