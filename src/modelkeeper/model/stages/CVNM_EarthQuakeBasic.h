#pragma once
// The seismic properties of a model as a model object.
#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeProperty.h"

class CVNM_EarthQuakeBasic : public CVNMObject {
    DECLARE_SERIAL(CVNM_EarthQuakeBasic)

public:
    CVNM_EarthQuakeBasic() = default;
    ~CVNM_EarthQuakeBasic() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVND_EarthQuakeProperty m_EarthQuakeProperty;
};
