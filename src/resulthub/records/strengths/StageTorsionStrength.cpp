#include "resulthub/records/strengths/StageTorsionStrength.h"

#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

void StageTorsionStrength::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageTorsionStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool StageTorsionStrength::Find(int selector, int element, ElementTorsionStrength& out) const {
    if (selector < 5 || selector > 8 || element < 0) return false;
    const auto& table = m_mapElement[static_cast<std::size_t>(selector - 5)];
    const auto found = table.find(static_cast<unsigned>(element));
    if (found == table.end()) return false;
    out = found->second;
    return true;
}

void SectTorsionStrength::Fill(NodeSimpleEffect& effect) const {
    constexpr int kPassRow = 4;
    effect.Resize(6, true);
    const double values[] = {m_dTorsionCapacity, m_dShearCapacity, m_dUpperLimit,
                             m_dLowerLimit,      m_dTorsionStress, m_dStrengthRatio};
    for (int column = 0; column < 6; ++column) effect.SetEffectData(column, values[column]);
    effect.SetData(kPassRow, 0, m_bTorsionOK);
    effect.SetData(kPassRow, 1, m_bShearOK);
    effect.SetData(kPassRow, 4, m_bUpperOK);
    effect.SetData(kPassRow, 5, m_bRatioOK == 1 ? 1.0 : 0.0);
    effect.SetData(2, 5, 0.6);
}

void ElementTorsionStrength::Fill(ElementSimpleEffect& effect) const {
    m_Left.Fill(effect.m_Left);
    m_Right.Fill(effect.m_Right);
}

}  // namespace VnData
