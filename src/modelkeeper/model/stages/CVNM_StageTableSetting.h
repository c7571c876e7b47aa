#pragma once
// The setting objects that the analysis-stage objects carry as their child
// "m_Setting": named objects with no data of their own yet, only the object
// header in the stored form.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_StageTableSetting : public CVNMObject {
    DECLARE_SERIAL(CVNM_StageTableSetting)

public:
    CVNM_StageTableSetting() = default;
    ~CVNM_StageTableSetting() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override { CVNMObject::Copy(other); }
};

class CVNM_OperStageTableSetting : public CVNMObject {
    DECLARE_SERIAL(CVNM_OperStageTableSetting)

public:
    CVNM_OperStageTableSetting() = default;
    ~CVNM_OperStageTableSetting() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override { CVNMObject::Copy(other); }
    void ToJsonValue(Json::Value& value) const override { (void)value; }
    void FromJsonValue(const Json::Value& value) override { (void)value; }
};

// Makes the member the holder's named child under the key.
void AttachStageMember(CVNMObject& holder, CVNMObject& member, const char* key);
