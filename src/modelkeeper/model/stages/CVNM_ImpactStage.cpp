#include "modelkeeper/model/stages/CVNM_ImpactStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_ImpactStage, CVNMObject, 1)

CVNM_ImpactStage::CVNM_ImpactStage() { AttachStageMember(*this, m_Setting, "m_Setting"); }

void CVNM_ImpactStage::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
    m_Setting.Serialize(ar);
    m_ImpactStage.Serialize(ar);
    SetRelationPointer();
}

void CVNM_ImpactStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_ImpactStage))) return;
    const auto& stage = static_cast<const CVNM_ImpactStage&>(other);
    m_Basic.Copy(stage.m_Basic);
    m_Setting.Copy(stage.m_Setting);
    m_ImpactStage = stage.m_ImpactStage;
}

void CVNM_ImpactStage::SetRelationPointer() { m_ImpactStage.SetModel(GetModel()); }

void CVNM_ImpactStage::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    m_ImpactStage.ToJsonValue(value["m_ImpactStage"]);
}

void CVNM_ImpactStage::FromJsonValue(const Json::Value& value) {
    m_Basic.FromJsonValue(value["m_Basic"]);
    m_ImpactStage.FromJsonValue(value["m_ImpactStage"]);
}
