#include "modelkeeper/model/stages/CVNM_EarthQuakeBasic.h"

#include <json/json.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_EarthQuakeBasic, CVNMObject, 1)

namespace {

// A document without the properties reads them as from null.
const auto& EarthQuakeBasicFields() {
    static const auto table = record_fields::Fields(
        record_fields::Field("m_EarthQuakeProperty", &CVNM_EarthQuakeBasic::m_EarthQuakeProperty).AbsentReadsNull());
    return table;
}

}  // namespace

void CVNM_EarthQuakeBasic::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, EarthQuakeBasicFields());
}

void CVNM_EarthQuakeBasic::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_EarthQuakeBasic))) return;
    record_fields::CopyFields(*this, static_cast<const CVNM_EarthQuakeBasic&>(other), EarthQuakeBasicFields());
}

void CVNM_EarthQuakeBasic::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, EarthQuakeBasicFields());
}

void CVNM_EarthQuakeBasic::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, EarthQuakeBasicFields());
}
