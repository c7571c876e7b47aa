#include "resulthub/steelcheck/SectPointStressCombFactors.h"

#include <algorithm>
#include <cmath>

#include "modelkeeper/fem/FemModelIndex.h"
#include "modelkeeper/resulthubcenter/VnLoadCase.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "modelkeeper/resulthubcenter/vndefine.h"
#include "resulthub/records/stresses/VnStructSelfStress.h"
#include "resulthub/records/stresses/VnStructTorsionStress.h"
#include "resulthub/records/stresses/VnStructWrapStress.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/vnchecksection/SteelComponentInfo.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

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

const Vn::VnStressPoint* SectPointFind(const std::vector<Vn::VnStressPoint>& points, int id) {
    for (const Vn::VnStressPoint& point : points) {
        if (point.m_nID == id) return &point;
    }
    return nullptr;
}

// One point's entry of the per-point arrays: its place on its master plate.
Vn::SteelSubPoint SectPointEntry(const Vn::VnStressPoint& point) {
    Vn::SteelSubPoint entry;
    if (point.m_pPlateData) {
        entry.m_dPos = point.m_pPlateData->m_dValue;
        entry.m_strPlate = point.m_pPlateData->m_strPlate;
        entry.m_bAssist = point.IsAssistPoint() ? 1 : 0;
    }
    return entry;
}

}  // namespace

double SectPointGoverningFactor(const StressCombFactor& factor, int forceType) {
    return factor.GetFactor(Vn::PIndex(forceType) - 1);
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
        if (!SectPointSameFactors(SectPointNonZeroFactors(map, key.m_nForceType), own)) continue;
        groups.m_mapPoints[key].emplace_back(name, pointId);
        return;
    }
    const SectPointGroupKey key{partId, name, forceType, pointId};
    groups.m_mapFactors.emplace(key, factors);
    groups.m_mapPoints[key].emplace_back(name, pointId);
}

bool PrintCombForceFactors(const SectPointStressCombFactors& groups, bool print, const SectPointGroupKey& group,
                           const CVnResultHub* hub, Vn::SteelComponentInfo& info, int firstStage) {
    (void)firstStage;  // composite sections' first stage: not handled by the plate check
    const auto factors = groups.m_mapFactors.find(group);
    const auto members = groups.m_mapPoints.find(group);
    if (!hub || factors == groups.m_mapFactors.end() || members == groups.m_mapPoints.end()) return false;

    std::vector<Vn::LoadCase> cases;
    const Vn::CombCase& comb = info.m_combCase;
    hub->GetLoadCaseList(FemModelIndex(comb.m_eStageType, static_cast<unsigned>(comb.m_nStageNo), 0), cases, "");

    info.m_vecGroupPoints.clear();
    for (const auto& [name, id] : members->second) {
        const Vn::VnStressPoint* point = SectPointFind(info.m_vecPoints, id);
        if (point && !point->IsAssistPoint()) info.m_vecGroupPoints.push_back(*point);
    }
    const std::vector<Vn::VnStressPoint>& all = info.m_vecAllPoints.empty() ? info.m_vecPoints : info.m_vecAllPoints;
    int largest = 0;
    for (const Vn::VnStressPoint& point : all) largest = std::max(largest, point.m_nID);
    info.InitializeStress(largest);
    for (const Vn::VnStressPoint& point : info.m_vecPoints) info.SetDefaultStress(point.m_nID, SectPointEntry(point));

    Force total;
    int found = 0;
    const unsigned element = info.m_nElementID;
    for (const auto& [name, factor] : factors->second) {
        const auto lc = std::find_if(cases.begin(), cases.end(),
                                     [&name](const Vn::LoadCase& candidate) { return candidate.m_strName == name; });
        if (lc == cases.end()) continue;
        ForcePair pair;
        if (!hub->GetElementForce(element, *lc, pair)) continue;
        ++found;
        const double normal = factor.GetFactor(0);
        const double shear = factor.GetFactor(5);
        // Both ends follow the section's sign rule.
        Force end = info.m_bLeft ? pair.first : pair.second * -1.0;
        total += end * normal;
        for (const Vn::VnStressPoint& point : info.m_vecPoints) {
            Stress stress;
            double elastic = 0.0;
            if (hub->GetSectionStress(element, *lc, point, info.m_bLeft, stress)) elastic = stress.SigmaX();
            VnPointSelfStress self;
            const double selfStress =
                hub->GetElementSelfStress(element, info.m_bLeft, *lc, point.m_nID, self) ? self.m_dStress : 0.0;
            VnPointWrapStress wrap;
            const double wrapStress =
                hub->GetElementWrapStress(element, info.m_bLeft, *lc, point.m_nID, wrap) ? wrap.sigma : 0.0;
            VnPointTorsionStress torsion;
            const double torsionStress =
                hub->GetElementTorsionStress(element, info.m_bLeft, *lc, point.m_nID, torsion) ? torsion.m_dTx : 0.0;
            info.AddStress(Vn::VAR_ELASTIC, point.m_nID, normal * (elastic - selfStress));
            info.AddStress(Vn::VAR_SELF, point.m_nID, normal * (selfStress + wrapStress));
            info.AddStress(Vn::VAR_TORSION_SHEAR, point.m_nID, shear * torsionStress);
        }
    }
    info.m_forceComb = total;
    if (found == 0) return false;

    if (print) {
        VnPrint("组合内力: N=%.6E Qy=%.6E Qz=%.6E T=%.6E My=%.6E Mz=%.6E\n", total[0], total[1], total[2], total[3],
                total[4], total[5]);
        VnPrint("%20s %20s %20s %20s\n", "应力点名称", "弹性应力", "自应力", "扭转剪应力");
        for (const Vn::VnStressPoint& point : info.m_vecPoints) {
            VnPrint("%20s %20.8E %20.8E %20.8E\n", point.m_strName.GetString(),
                    info.GetVariousStressValue(Vn::VAR_ELASTIC, point.m_nID),
                    info.GetVariousStressValue(Vn::VAR_SELF, point.m_nID),
                    info.GetVariousStressValue(Vn::VAR_TORSION_SHEAR, point.m_nID));
        }
    }
    return true;
}

}  // namespace VnData
