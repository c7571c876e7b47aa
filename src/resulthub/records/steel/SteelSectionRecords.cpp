#include "resulthub/records/steel/SteelSectionRecords.h"

#include <algorithm>

namespace VnData {

double OrderingRatio(double numerator, double denominator) {
    if (numerator == 0.0 && denominator == 0.0) return 0.0;
    return numerator / denominator;
}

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
