#include "resulthub/steelcheck/SectPointStressCombFactors.h"

#include <cmath>

#include "modelkeeper/resulthubcenter/vndefine.h"

namespace VnData {

namespace {

constexpr double SectPointFactorTolerance = 1e-6;
constexpr double SectPointFactorZero = 1e-30;

bool SectPointSameFactors(const std::vector<std::pair<CString, double>>& a,
                          const std::vector<std::pair<CString, double>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || std::fabs(a[i].second - b[i].second) > SectPointFactorTolerance) return false;
    }
    return true;
}

}  // namespace

// The extremes of N combine by the normal-stress factors, every other
// extreme by the shear-stress factors.
double SectPointGoverningFactor(const StressCombFactor& factor, int forceType) {
    return forceType == Vn::MAX_N || forceType == Vn::MIN_N ? factor.m_dFirst : factor.m_dSecond;
}

std::vector<std::pair<CString, double>> SectPointNonZeroFactors(const SectPointFactorMap& factors, int forceType) {
    std::vector<std::pair<CString, double>> out;
    for (const auto& [name, factor] : factors) {
        const double value = SectPointGoverningFactor(factor, forceType);
        if (std::fabs(value) > SectPointFactorZero) out.emplace_back(name, value);
    }
    return out;
}

void FillStressCombFactors(SectPointStressCombFactors& groups, int partId, const CString& name, int forceType,
                           int pointId, const SectPointFactorMap& factors) {
    const auto own = SectPointNonZeroFactors(factors, forceType);
    for (const auto& [key, map] : groups.m_mapFactors) {
        if (!SectPointSameFactors(SectPointNonZeroFactors(map, forceType), own)) continue;
        // A point that founded the group is not listed twice.
        if (key.m_nPointID != pointId) groups.m_mapPoints[key].emplace_back(name, pointId);
        return;
    }
    const SectPointGroupKey key{partId, name, forceType, pointId};
    groups.m_mapFactors.emplace(key, factors);
    groups.m_mapPoints[key].emplace_back(name, pointId);
}

}  // namespace VnData
