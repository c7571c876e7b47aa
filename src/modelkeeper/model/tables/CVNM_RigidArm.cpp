#include "modelkeeper/model/tables/CVNM_RigidArm.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/stages/StageEntryFields.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_RigidArm, CVNMObject, 1)

// The sets' list is an int count through the archive's count check, so that
// a damaged count raises the archive's error instead of reading the rest of
// the project from the wrong place; a document without the sets keeps them.
const auto& CVNM_RigidArm::FieldTable() {
    using record_fields::Field;
    using stage_entry_fields::OwnObject;
    static const auto table = record_fields::Fields(Field("m_Basic", &CVNM_RigidArm::m_Basic).StoredAs<OwnObject>(),
                                                    Field("m_vecNodeSet", &CVNM_RigidArm::m_vecNodeSet));
    return table;
}

CVNM_RigidArm::CVNM_RigidArm() {
    m_Basic.SetParent(this);
    AddChild("m_Basic", &m_Basic);
    m_Basic.SetMgrName("m_Basic");
}

void CVNM_RigidArm::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable());
}

void CVNM_RigidArm::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* arm = dynamic_cast<const CVNM_RigidArm*>(&other);
    if (arm && arm != this) record_fields::CopyFields(*this, *arm, FieldTable());
}

void CVNM_RigidArm::ToJsonValue(Json::Value& value) const { record_fields::WriteJsonFields(value, *this, FieldTable()); }

void CVNM_RigidArm::FromJsonValue(const Json::Value& value) { record_fields::ReadJsonFields(value, *this, FieldTable()); }
