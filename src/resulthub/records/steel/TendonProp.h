#pragma once
// The properties of one tendon group as the queries hand them out.
#include "platform/afx/CString.h"

namespace VnData {

class NodeSimpleEffect;

class TendonProp {
public:
    // Thirteen values: the strand count, the tendon count, then the eleven
    // doubles in member order.
    void Fill(NodeSimpleEffect& out) const;
    // One of those values; 0 outside them.
    double GetPropValue(int index) const;

    friend bool operator==(const TendonProp&, const TendonProp&) = default;

    int m_nTendonCount = 0;
    int m_nStrandCount = 0;
    double m_dControlStress = 0.0;
    double m_dLeftElongation = 0.0;
    double m_dRightElongation = 0.0;
    // Left plus right elongation when both are known.
    double m_dTotalElongation = 0.0;
    double m_dElasticModulus = 0.0;
    // Of one tendon.
    double m_dArea = 0.0;
    double m_dFrictionFactor = 0.0;
    double m_dDeviationFactor = 0.0;
    double m_dTotalLength = 0.0;
    // Stage numbers, 0 when not set.
    double m_dTensionStage = 0.0;
    double m_dGroutStage = 0.0;
    CString m_strMaterial;
    CString m_strCodeMaterial;
};

}  // namespace VnData
