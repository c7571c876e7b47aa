#pragma once
// The stress-point groups of a steel section check: points whose load-case
// combination factors of the governing force type agree form one group,
// which is checked with one set of combined forces. A group is keyed by its
// first point and ordered by that point's id.
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/results/combfactors/StressCombFactor.h"

class CVnResultHub;

namespace Vn {
class SteelComponentInfo;
}

namespace VnData {

struct SectPointGroupKey {
    int m_nPartID = 0;
    CString m_strName;
    int m_nForceType = 0;
    int m_nPointID = 0;

    bool operator<(const SectPointGroupKey& other) const { return m_nPointID < other.m_nPointID; }
};

// Load-case name to its factors.
using SectPointFactorMap = std::map<CString, StressCombFactor>;

class SectPointStressCombFactors {
public:
    void Clear() {
        m_mapFactors.clear();
        m_mapPoints.clear();
    }
    std::size_t size() const { return m_mapFactors.size(); }

    std::map<SectPointGroupKey, SectPointFactorMap> m_mapFactors;
    // The group's points as (name, id), in the order they joined.
    std::map<SectPointGroupKey, std::vector<std::pair<CString, int>>> m_mapPoints;
};

// The factor of a load case that a group compares: the normal-stress
// factor for the extremes of N, the shear-stress factor for every other.
double SectPointGoverningFactor(const StressCombFactor& factor, int forceType);
// The load cases whose governing factor is not zero, with that factor.
std::vector<std::pair<CString, double>> SectPointNonZeroFactors(const SectPointFactorMap& factors, int forceType);

// Adds the point to the first group whose non-zero governing factors equal
// its own (same load cases, factors within 1e-6), else opens a group.
void FillStressCombFactors(SectPointStressCombFactors& groups, int partId, const CString& name, int forceType,
                           int pointId, const SectPointFactorMap& factors);

// The group's combined forces at the element end (Σ factor × load-case
// force, less the first stage's forces when there is a first stage, 1 or
// more) into the info, its non-assist points as the info's group points,
// and the per-point stresses: kinds 0 to 2 of every point and, with a first
// stage, the plate stresses of that stage (3, 4) and its combined stresses
// (5); the report is printed when asked. False, the info untouched, for an
// unknown group or one without a non-zero factor.
bool PrintCombForceFactors(const SectPointStressCombFactors& groups, bool print, const SectPointGroupKey& group,
                           const CVnResultHub* hub, Vn::SteelComponentInfo& info, int firstStage);

}  // namespace VnData
