#pragma once
// The model's overload stages, its child "m_OverLoad": a name (not a
// registered child), a setting object and the stage records.
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/model/stages/CVNM_StageTableSetting.h"
#include "modelkeeper/stage/analyses/CVND_OverLoadStage.h"

class CVNM_OverLoadStage : public CVNMObject {
    DECLARE_SERIAL(CVNM_OverLoadStage)

public:
    CVNM_OverLoadStage();
    ~CVNM_OverLoadStage() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVNM_Basic m_Basic;
    CVNM_StageTableSetting m_Setting;
    std::vector<CVND_OverLoadStage> m_vecOverLoadStage;
};
