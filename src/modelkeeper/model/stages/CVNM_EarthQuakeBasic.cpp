#include "modelkeeper/model/stages/CVNM_EarthQuakeBasic.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_EarthQuakeBasic, CVNMObject, 1)

void CVNM_EarthQuakeBasic::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_EarthQuakeProperty.Serialize(ar);
}

void CVNM_EarthQuakeBasic::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_EarthQuakeBasic))) return;
    m_EarthQuakeProperty = static_cast<const CVNM_EarthQuakeBasic&>(other).m_EarthQuakeProperty;
}

void CVNM_EarthQuakeBasic::ToJsonValue(Json::Value& value) const {
    m_EarthQuakeProperty.ToJsonValue(value["m_EarthQuakeProperty"]);
}

void CVNM_EarthQuakeBasic::FromJsonValue(const Json::Value& value) {
    m_EarthQuakeProperty.FromJsonValue(value["m_EarthQuakeProperty"]);
}
