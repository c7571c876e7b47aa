#pragma once
// The model's table of prestressing-steel materials, its child
// "m_TendonMaterial". Its materials, defaults and stored form come with the
// tendons.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_TendonMaterial : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_TendonMaterial)

public:
    CVNM_TendonMaterial() = default;
    ~CVNM_TendonMaterial() override = default;

    // The default materials come with the tendons; Init has nothing to add.
    void Init() override {}
    // The factor the prestress losses of the design code's kind take.
    void SetSFactor(double factor) { m_dSFactor = factor; }
    double GetSFactor() const { return m_dSFactor; }
    // Reports what is wrong with the materials; they come with the tendons.
    void Check() const {}

private:
    double m_dSFactor = 0.3;
};
