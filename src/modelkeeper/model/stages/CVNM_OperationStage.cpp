#include "modelkeeper/model/stages/CVNM_OperationStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_OperationStage, CVNMObject, 1)

CVNM_OperationStage::CVNM_OperationStage() {
    AttachStageMember(*this, m_Setting, "m_Setting");
    m_Basic.AttachTo(this);
}

void CVNM_OperationStage::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
    m_Setting.Serialize(ar);
    m_OperStage.Serialize(ar);
    SetRelationPointer();
}

bool CVNM_OperationStage::IsDataSame(const CVNMObject* other) const {
    if (!other || !other->IsKindOf(RUNTIME_CLASS(CVNM_OperationStage))) return false;
    const auto& stage = static_cast<const CVNM_OperationStage&>(*other);
    return m_Basic.IsDataSame(&stage.m_Basic) && m_OperStage.IsDataSame(stage.m_OperStage);
}

void CVNM_OperationStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_OperationStage))) return;
    const auto& stage = static_cast<const CVNM_OperationStage&>(other);
    m_Basic.Copy(stage.m_Basic);
    m_Setting.Copy(stage.m_Setting);
    m_OperStage = stage.m_OperStage;
}

void CVNM_OperationStage::SetRelationPointer() { m_OperStage.SetModel(GetModel()); }

void CVNM_OperationStage::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    m_OperStage.ToJsonValue(value["m_OperStage"]);
}

void CVNM_OperationStage::FromJsonValue(const Json::Value& value) {
    m_Basic.FromJsonValue(value["m_Basic"]);
    m_OperStage.FromJsonValue(value["m_OperStage"]);
}
