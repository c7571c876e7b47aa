#include "resulthub/records/stresses/SteelPlateEnvelopStress.h"

#include <vector>

#include "resulthub/records/steel/SteelSectionRecords.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

void SteelPlateEnvelopStress::Fill(NodeSimpleEffect& effect) const {
    std::vector<double> values;
    switch (m_nStressType) {
        case STEEL_NORMAL:
            values.assign(8, 0.0);
            values[0] = m_dValue;
            break;
        case STEEL_SHEAR:
            values.assign(8, 0.0);
            values[5] = m_dValue;
            break;
        case STEEL_EQUIVALENT: {
            const bool parts = m_vecExtra.size() == 2;
            values = {m_dValue, parts ? m_vecExtra[0] : 0.0, parts ? m_vecExtra[1] : 0.0};
            break;
        }
        case STEEL_STABILITY: values = {m_dValue}; break;
        default: break;
    }
    effect.Clear();
    effect.SetEffectOnly(values);
    effect.m_nTag = m_nCount;
    effect.m_strText = m_strName;
    effect.m_nSecondTag = m_nIndex;
}

double SteelPlateEnvelopStress::GetDetailRatio() const {
    const double detail = m_vecExtra.empty() ? 0.0 : m_vecExtra.front();
    return OrderingRatio(detail, m_dValue);
}

bool SteelPlateEnvelopStress::operator<(const SteelPlateEnvelopStress& other) const {
    if (m_bByValue) return m_dValue < other.m_dValue;
    return GetDetailRatio() < other.GetDetailRatio();
}

bool SteelPlateEnvelopStress::IsAboveAxis(const CString& point) const {
    const auto coordinate = m_mapPointCoord.find(point);
    return coordinate != m_mapPointCoord.end() && coordinate->second >= m_dAxis;
}

bool SteelPlateEnvelopStress::IsBelowAxis(const CString& point) const {
    const auto coordinate = m_mapPointCoord.find(point);
    return coordinate != m_mapPointCoord.end() && m_dAxis >= coordinate->second;
}

}  // namespace VnData
