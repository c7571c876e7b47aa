#pragma once
// The settings child "m_Setting" of a construction-stage table: it holds no
// data of its own, only the object header and a version in the stored form.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_ConstructStageTableSetting : public CVNMObject {
    DECLARE_SERIAL(CVNM_ConstructStageTableSetting)

public:
    CVNM_ConstructStageTableSetting() = default;
    ~CVNM_ConstructStageTableSetting() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override { CVNMObject::Copy(other); }
    void ToJsonValue(Json::Value& value) const override { (void)value; }
    void FromJsonValue(const Json::Value& value) override { (void)value; }
};
