#include "resulthub/records/steel/SteelSectionRecords.h"

#include <algorithm>
#include <vector>

#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

double OrderingRatio(double numerator, double denominator) {
    if (numerator == 0.0 && denominator == 0.0) return 0.0;
    return numerator / denominator;
}

void SteelPlateStress::Fill(NodeSimpleEffect& effect) const {
    std::vector<double> values(8, 0.0);
    values[0] = m_dNormal;
    values[5] = m_dShear;
    effect.SetEffectOnly(values);
}

void SteelPlateStress::Fill_Z(NodeSimpleEffect& effect) const {
    effect.SetEffectOnly({m_dEquivalent[0], m_dEquivalent[1], m_dEquivalent[2]});
}

void SteelPlateStress::Fill_W(NodeSimpleEffect& effect) const { effect.SetEffectOnly({m_dStability}); }

double SteelPointStress::GetValue(int kind, bool maximum) const {
    switch (kind) {
        case STEEL_NORMAL: return m_dNormal;
        case STEEL_SHEAR: return m_dShear;
        case STEEL_EQUIVALENT: return m_dEquivalent;
        case STEEL_STABILITY:
            if (m_dStabilityZ == m_dStabilityY) return m_dStabilityY;
            return maximum ? std::max(m_dStabilityZ, m_dStabilityY) : std::min(m_dStabilityZ, m_dStabilityY);
        case STEEL_EQUIV_NORMAL: return m_dEquivNormal;
        case STEEL_EQUIV_SHEAR: return m_dEquivShear;
        case STEEL_STABILITY_Y: return m_dStabilityY;
        case STEEL_INIT_NORMAL: return m_dInitNormal;
        case STEEL_INIT_SHEAR: return m_dInitShear;
        default: return 0.0;
    }
}

void SteelPointStress::SetValue(int kind, double value) {
    switch (kind) {
        case STEEL_NORMAL: m_dNormal = value; break;
        case STEEL_SHEAR: m_dShear = value; break;
        case STEEL_EQUIVALENT: m_dEquivalent = value; break;
        case STEEL_STABILITY: m_dStabilityZ = value; break;
        case STEEL_EQUIV_NORMAL: m_dEquivNormal = value; break;
        case STEEL_EQUIV_SHEAR: m_dEquivShear = value; break;
        case STEEL_STABILITY_Y: m_dStabilityY = value; break;
        case STEEL_INIT_NORMAL: m_dInitNormal = value; break;
        case STEEL_INIT_SHEAR: m_dInitShear = value; break;
        default: break;
    }
}

void WebRibStifness::SetData(bool transverse, bool stiffness, double value) {
    if (transverse) {
        (stiffness ? m_dTransStiffness : m_dTransPermit) = value;
    } else {
        (stiffness ? m_dLongStiffness : m_dLongPermit) = value;
    }
}

void BlockCheck::SetData(int type, double value) {
    switch (type) {
        case LONG_RIB_AREA: m_dLongRibArea = value; break;
        case LONG_RIB_STIFFNESS: m_dLongRibStiffness = value; break;
        case TRANS_RIB_STIFFNESS: m_dTransRibStiffness = value; break;
        case REDUCTION: m_dReduction = value; break;
        default: break;
    }
}

void BlockChecks::SetData(int type, bool actual, double value) { (actual ? m_actual : m_required).SetData(type, value); }

bool BlockChecks::IsOK(bool transverse) const {
    if (transverse) return !(m_required.m_dTransRibStiffness > m_actual.m_dTransRibStiffness);
    return !(m_required.m_dLongRibArea > m_actual.m_dLongRibArea) &&
           !(m_required.m_dLongRibStiffness > m_actual.m_dLongRibStiffness);
}

double CompBarSteelStress::GetStress(int position, bool& found) const {
    found = false;
    if (m_mapStress.empty()) return 0.0;
    if (m_mapStress.size() == 1) return m_mapStress.begin()->second;
    const auto entry = m_mapStress.find(position);
    if (entry == m_mapStress.end()) return 0.0;
    found = true;
    return entry->second;
}

bool CompConcreteStress::GetStress(int point, double& out) const {
    const auto entry = m_mapStress.find(point);
    if (entry == m_mapStress.end()) return false;
    out = entry->second;
    return true;
}

bool CompConcreteStress::GetMaxMin(bool maximum, int& point, double& value) const {
    if (m_mapStress.empty()) return false;
    const auto byStress = [](const auto& a, const auto& b) { return a.second < b.second; };
    // max_element keeps the first of equal largest, min_element the first
    // of equal smallest: the lowest id either way.
    const auto chosen = maximum ? std::max_element(m_mapStress.begin(), m_mapStress.end(), byStress)
                                : std::min_element(m_mapStress.begin(), m_mapStress.end(), byStress);
    point = chosen->first;
    value = chosen->second;
    return true;
}

}  // namespace VnData
