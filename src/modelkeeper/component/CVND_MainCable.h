#pragma once
// A main-cable component of a suspension bridge, with its switch for the
// automatic shape finding and the state of that shape finding.
#include "modelkeeper/component/CVND_CurveComponent.h"

class CVND_MainCable : public CVND_CurveComponent {
    DECLARE_DYNCREATE(CVND_MainCable)

public:
    CVND_MainCable() = default;
    ~CVND_MainCable() override = default;

    DComponentType GetComponentType() const override { return COMPONENT_MAIN_CABLE; }
    std::vector<VND_MatInfo> GetUsedMaterials() const override { return {m_Material}; }

    int mian_cable_shape_finding_status() const { return m_nShapeFindingStatus; }
    void set_mian_cable_shape_finding_status(int status) { m_nShapeFindingStatus = status; }

    // The shape finding is wanted when not 0.
    int m_bAutoShapeFind = 1;
    // The material of the whole cable.
    VND_MatInfo m_Material;
    int m_bNodeInfoMode = 0;

private:
    int m_nShapeFindingStatus = -1;
};
