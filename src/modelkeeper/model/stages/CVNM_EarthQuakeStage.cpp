#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_EarthQuakeStage, CVNMObject, 1)

CVNM_EarthQuakeStage::CVNM_EarthQuakeStage() { m_Basic.AttachTo(this); }

void CVNM_EarthQuakeStage::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
    m_EarthquakeStage.Serialize(ar);
}

void CVNM_EarthQuakeStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_EarthQuakeStage))) return;
    const auto& stage = static_cast<const CVNM_EarthQuakeStage&>(other);
    m_Basic.Copy(stage.m_Basic);
    m_EarthquakeStage.Copy(&stage.m_EarthquakeStage);
}

void CVNM_EarthQuakeStage::SetRelationPointer() {
    m_EarthquakeStage.SetModel(GetModel());
    m_EarthquakeStage.SetMEarthQuakeStage(this);
}

void CVNM_EarthQuakeStage::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    m_EarthquakeStage.ToJsonValue(value["m_EarthquakeStage"]);
}

void CVNM_EarthQuakeStage::FromJsonValue(const Json::Value& value) {
    m_Basic.FromJsonValue(value["m_Basic"]);
    m_EarthquakeStage.FromJsonValue(value["m_EarthquakeStage"]);
}
