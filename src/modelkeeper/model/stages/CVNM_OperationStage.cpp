#include "modelkeeper/model/stages/CVNM_OperationStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/stages/StageEntryFields.h"

IMPLEMENT_SERIAL(CVNM_OperationStage, CVNMObject, 1)

// The setting object has no JSON form and is not compared; a document
// without the name or the stage reads it as from null.
const auto& CVNM_OperationStage::FieldTable() {
    using record_fields::Field;
    using stage_entry_fields::OwnObject;
    using S = CVNM_OperationStage;
    static const auto table = record_fields::Fields(
        Field("m_Basic", &S::m_Basic).StoredAs<OwnObject>().AbsentReadsNull(),
        Field("m_Setting", &S::m_Setting)
            .StoredAs<OwnObject>()
            .Without(record_fields::kJson | record_fields::kCompare),
        Field("m_OperStage", &S::m_OperStage).AbsentReadsNull());
    return table;
}

CVNM_OperationStage::CVNM_OperationStage() {
    AttachStageMember(*this, m_Setting, "m_Setting");
    m_Basic.AttachTo(this);
}

void CVNM_OperationStage::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable());
    SetRelationPointer();
}

bool CVNM_OperationStage::IsDataSame(const CVNMObject* other) const {
    return other && other->IsKindOf(RUNTIME_CLASS(CVNM_OperationStage)) &&
           record_fields::SameFields(*this, *static_cast<const CVNM_OperationStage*>(other), FieldTable(),
                                     stage_entry_fields::DataSame());
}

void CVNM_OperationStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_OperationStage))) return;
    record_fields::CopyFields(*this, static_cast<const CVNM_OperationStage&>(other), FieldTable());
}

void CVNM_OperationStage::SetRelationPointer() { m_OperStage.SetModel(GetModel()); }

void CVNM_OperationStage::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVNM_OperationStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}
