#pragma once
// A spatial main cable: a curve component with a cable material, five
// settings and its node and hanger records. The system stores, copies and
// compares them; the cable installs nothing, so it brings no nodes,
// elements or sections into the model.
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/cable/CVND_SMCDerrickInfo.h"
#include "modelkeeper/component/cable/CVND_SMCNodeInfo.h"

class CVND_SpaceMainCable : public CVND_CurveComponent {
    DECLARE_SERIAL(CVND_SpaceMainCable)

public:
    CVND_SpaceMainCable();
    ~CVND_SpaceMainCable() override;

    // The curve component's design data, then version 1 and the own
    // members; any stored version reads.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The curve component's copy; from another space main cable also the
    // material, the settings and both record lists.
    void Copy(const CVND_Component& other) override;
    DComponentType GetComponentType() const override { return COMPONENT_SPACE_MAIN_CABLE; }
    // The own members of two space main cables, then the component base's
    // comparison: the curve component's data takes no part.
    bool IsDataSame(const CVND_Component& other) const override;
    // The curve component's JSON form, then the material, the settings and
    // both record lists under their member names; JSON without them keeps
    // what the cable holds.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    // A space main cable is not laid out into nodes and elements.
    void Install(const VnModelPreprocessingOptions& options) override;

    VND_MatInfo m_CableMatInfo;
    double m_dParam1 = 0.0;
    int m_nParam1 = 1;
    int m_nParam2 = 0;
    CString m_strParam;
    double m_dParam2 = 0.0;
    std::vector<CVND_SMCNodeInfo> m_vecNodeInfo;
    std::vector<CVND_SMCDerrickInfo> m_vecDerrickInfo;
};
