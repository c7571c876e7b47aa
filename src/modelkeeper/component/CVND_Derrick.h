#pragma once
// A stay-cable component: one group of straight cables between anchor nodes.
#include "modelkeeper/component/CVND_CurveComponent.h"
#include "modelkeeper/component/CVND_DerrickNumber.h"

class CVND_Derrick : public CVND_CurveComponent {
    DECLARE_DYNCREATE(CVND_Derrick)

public:
    CVND_Derrick() = default;
    ~CVND_Derrick() override = default;

    DComponentType GetComponentType() const override { return COMPONENT_DERRICK; }
    std::vector<VND_MatInfo> GetUsedMaterials() const override { return {m_DerrickNumber.m_Materail}; }

    CVND_DerrickNumber m_DerrickNumber;
};
