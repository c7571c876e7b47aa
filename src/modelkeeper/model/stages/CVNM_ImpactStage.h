#pragma once
// The model's impact stage, its child "m_Impact": a name (not a registered
// child), a setting object and the stage's design object.
#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/model/stages/CVNM_StageTableSetting.h"
#include "modelkeeper/stage/analyses/CVND_ImpactStage.h"

class CVNM_ImpactStage : public CVNMObject {
    DECLARE_SERIAL(CVNM_ImpactStage)

public:
    CVNM_ImpactStage();
    ~CVNM_ImpactStage() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void SetRelationPointer() override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVND_ImpactStage& GetImpactStage() { return m_ImpactStage; }
    const CVND_ImpactStage& GetImpactStage() const { return m_ImpactStage; }

    CVNM_Basic m_Basic;
    CVNM_StageTableSetting m_Setting;

private:
    // The fields, once for every stored form.
    static const auto& FieldTable();

    CVND_ImpactStage m_ImpactStage;
};
