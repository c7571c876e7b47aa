#include "modelkeeper/model/tables/CVNM_Water.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_Water, CVNMObject, 1)

void CVNM_Water::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_vecWater.size());
    } else {
        m_vecWater.resize(static_cast<size_t>(ReadStoredCount(ar)));
    }
    for (CVND_Water& water : m_vecWater) water.Serialize(ar);
}

bool CVNM_Water::IsDataSame(const CVNMObject* other) const {
    const auto* table = dynamic_cast<const CVNM_Water*>(other);
    if (!table || table->m_vecWater.size() != m_vecWater.size()) return false;
    for (size_t i = 0; i < m_vecWater.size(); ++i)
        if (!m_vecWater[i].IsDataSame(table->m_vecWater[i])) return false;
    return true;
}

void CVNM_Water::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_Water::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* table = dynamic_cast<const CVNM_Water*>(&other);
    if (table && table != this) m_vecWater = table->m_vecWater;
}

void CVNM_Water::GetWaterNames(std::vector<CString>& names) const {
    names.clear();
    for (const CVND_Water& water : m_vecWater)
        if (!water.m_strName.IsEmpty()) names.push_back(water.m_strName);
}
