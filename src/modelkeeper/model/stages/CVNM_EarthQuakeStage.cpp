#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/stages/StageEntryFields.h"

IMPLEMENT_SERIAL(CVNM_EarthQuakeStage, CVNMObject, 1)

// A document without the name or the stage reads it as from null.
const auto& CVNM_EarthQuakeStage::FieldTable() {
    using record_fields::Field;
    using S = CVNM_EarthQuakeStage;
    static const auto table = record_fields::Fields(
        Field("m_Basic", &S::m_Basic).StoredAs<stage_entry_fields::OwnObject>().AbsentReadsNull(),
        Field("m_EarthquakeStage", &S::m_EarthquakeStage).AbsentReadsNull());
    return table;
}

CVNM_EarthQuakeStage::CVNM_EarthQuakeStage() { m_Basic.AttachTo(this); }

void CVNM_EarthQuakeStage::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable());
}

void CVNM_EarthQuakeStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_EarthQuakeStage))) return;
    record_fields::CopyFields(*this, static_cast<const CVNM_EarthQuakeStage&>(other), FieldTable());
}

void CVNM_EarthQuakeStage::SetRelationPointer() {
    m_EarthquakeStage.SetModel(GetModel());
    m_EarthquakeStage.SetMEarthQuakeStage(this);
}

void CVNM_EarthQuakeStage::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVNM_EarthQuakeStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}
