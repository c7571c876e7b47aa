#include "modelkeeper/model/stages/CVNM_ImpactStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/stages/StageEntryFields.h"

IMPLEMENT_SERIAL(CVNM_ImpactStage, CVNMObject, 1)

// The setting object has no JSON form; a document without the name or the
// stage reads it as from null.
const auto& CVNM_ImpactStage::FieldTable() {
    using record_fields::Field;
    using stage_entry_fields::OwnObject;
    using S = CVNM_ImpactStage;
    static const auto table = record_fields::Fields(
        Field("m_Basic", &S::m_Basic).StoredAs<OwnObject>().AbsentReadsNull(),
        Field("m_Setting", &S::m_Setting).StoredAs<OwnObject>().Without(record_fields::kJson),
        Field("m_ImpactStage", &S::m_ImpactStage).AbsentReadsNull());
    return table;
}

CVNM_ImpactStage::CVNM_ImpactStage() { AttachStageMember(*this, m_Setting, "m_Setting"); }

void CVNM_ImpactStage::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable());
    SetRelationPointer();
}

void CVNM_ImpactStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_ImpactStage))) return;
    record_fields::CopyFields(*this, static_cast<const CVNM_ImpactStage&>(other), FieldTable());
}

void CVNM_ImpactStage::SetRelationPointer() { m_ImpactStage.SetModel(GetModel()); }

void CVNM_ImpactStage::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVNM_ImpactStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}
