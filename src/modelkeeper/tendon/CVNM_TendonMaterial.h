#pragma once
// The model's table of prestressing-steel materials, its child
// "m_TendonMaterial". Its defaults and stored form come with the tendons;
// until then the table holds the materials it is given.
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"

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
    // A copy of the first material of that name and 1; 0, the output left as
    // it was, when there is none.
    int FindTendonMaterial(const CString& name, CVND_TendonMaterial& material) const;

    std::vector<CVND_TendonMaterial> m_vecMaterial;

private:
    double m_dSFactor = 0.3;
};
