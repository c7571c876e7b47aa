#include "modelkeeper/stage/table/CVNM_CableForce.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_CableForce, CVNMObject, 1)

namespace {

const auto& CableForceEntryFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_mapCableForce", &CVNM_CableForce::m_mapCableForce));
    return table;
}

}  // namespace

// The map is read whole before it replaces the held one, so a damaged
// store changes nothing.
void CVNM_CableForce::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, CableForceEntryFields());
}

void CVNM_CableForce::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_CableForce))) return;
    record_fields::CopyFields(*this, static_cast<const CVNM_CableForce&>(other), CableForceEntryFields());
}
