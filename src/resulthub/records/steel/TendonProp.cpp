#include "resulthub/records/steel/TendonProp.h"

#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

void TendonProp::Fill(NodeSimpleEffect& out) const {
    const double values[] = {static_cast<double>(m_nStrandCount),
                             static_cast<double>(m_nTendonCount),
                             m_dControlStress,
                             m_dLeftElongation,
                             m_dRightElongation,
                             m_dTotalElongation,
                             m_dElasticModulus,
                             m_dArea,
                             m_dFrictionFactor,
                             m_dDeviationFactor,
                             m_dTotalLength,
                             m_dTensionStage,
                             m_dGroutStage};
    out.Resize(13, false);
    for (int i = 0; i < 13; ++i) out.SetEffectData(i, values[i]);
}

double TendonProp::GetPropValue(int index) const {
    NodeSimpleEffect effect;
    Fill(effect);
    return effect.IsValid() ? effect.GetEffectData(index) : 0.0;
}

}  // namespace VnData
