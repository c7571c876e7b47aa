#pragma once
// The model's operation stage, its child "m_Operation": a name, a setting
// object and the stage's design object.
#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/model/stages/CVNM_StageTableSetting.h"

class CVNM_OperationStage : public CVNMObject {
    DECLARE_SERIAL(CVNM_OperationStage)

public:
    CVNM_OperationStage();
    ~CVNM_OperationStage() override = default;

    void Serialize(CArchive& ar) override;
    bool IsDataSame(const CVNMObject* other) const override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void SetRelationPointer() override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVND_OperStage& GetVNDOperStage() { return m_OperStage; }
    const CVND_OperStage& GetVNDOperStage() const { return m_OperStage; }
    double GetImpactFactor(const CString& liveLoadName) const { return m_OperStage.GetImpactFactor(liveLoadName); }
    void GetLiveLoadGroup(std::vector<CString>& names) const { m_OperStage.GetLiveLoadGroup(names); }
    void GetLiveLoadPattern(const CString& liveLoadName, std::vector<CString>& patterns) const {
        m_OperStage.GetLiveLoadPattern(liveLoadName, patterns);
    }
    bool GetLiveLoadType(const CVNM_SynModel* model, const CString& liveLoadName, CString& text) const {
        return m_OperStage.GetLiveLoadType(model, liveLoadName, text);
    }

    CVNM_Basic m_Basic;
    CVNM_OperStageTableSetting m_Setting;

private:
    // The fields, once for every stored form.
    static const auto& FieldTable();

    CVND_OperStage m_OperStage;
};
