#pragma once
// One earthquake stage of the model's earthquake-stage table: its name and
// its design object.
#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"

class CVNM_EarthQuakeStage : public CVNMObject {
    DECLARE_SERIAL(CVNM_EarthQuakeStage)

public:
    CVNM_EarthQuakeStage();
    ~CVNM_EarthQuakeStage() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void SetRelationPointer() override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVND_EarthQuakeStage& GetEarthquakeStage() { return m_EarthquakeStage; }
    const CVND_EarthQuakeStage& GetEarthquakeStage() const { return m_EarthquakeStage; }

    CVNM_Basic m_Basic;

private:
    // The fields, once for every stored form.
    static const auto& FieldTable();

    CVND_EarthQuakeStage m_EarthquakeStage;
};
