#include "modelkeeper/stage/table/CVNM_CableForce.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_CableForce, CVNMObject, 1)

void CVNM_CableForce::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_mapCableForce.size());
        for (auto& [index, forces] : m_mapCableForce) {
            ar << index;
            forces.Serialize(ar);
        }
        return;
    }
    // Read whole before it replaces the map, so a damaged store changes
    // nothing.
    std::map<int, CVND_CableForce> read;
    const int count = ReadStoredCount(ar);
    for (int entry = 0; entry < count; ++entry) {
        int index = 0;
        ar >> index;
        CVND_CableForce forces;
        forces.Serialize(ar);
        read.emplace(index, std::move(forces));
    }
    m_mapCableForce = std::move(read);
}

void CVNM_CableForce::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_CableForce))) return;
    m_mapCableForce = static_cast<const CVNM_CableForce&>(other).m_mapCableForce;
}
