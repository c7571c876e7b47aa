#pragma once
// The elastic stresses of one element for one load case: the point stresses
// of both ends by stress-point id, the stresses of the tendons that cross it
// and the impact factors of its ends.
//
// Its stored form is not built yet: writing and reading fail the block.
#include <unordered_map>
#include <utility>
#include <vector>

#include "resulthub/records/containers/VnResultArray.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/stress/doublePair.h"

class CVnBlockFile;
class CString;
class CVnStressPointSection;

namespace VnData {

class ElementTendonStress;

class VnElementElasticSingleStress {
public:
    VnElementElasticSingleStress() = default;
    VnElementElasticSingleStress(const VnElementElasticSingleStress&) = default;
    VnElementElasticSingleStress& operator=(const VnElementElasticSingleStress&) = default;
    virtual ~VnElementElasticSingleStress();

    // Some point of either end holds a stress; tendons and factors do not
    // count.
    bool IsDataValid() const { return m_LeftPoints.IsValid() || m_RightPoints.IsValid(); }

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    // The point record of the end; null when absent.
    const VnPointElasticSingleStress* Find(bool left, int pointId) const;
    // The tendon's stress at the end; 0 for a tendon the element lacks.
    double GetTendonSingleStress(int tendon, bool left) const;
    // The end's factor when both ends have one, else 1.
    double GetImpactFactor(bool left) const;
    // Among the main points of the sub-section (0 means 1) that hold a
    // stress, assist points left out: the largest (max) or smallest σx
    // (sigma) or |τzx|, as the record and the point index; (null, 0) when
    // none. A tie goes to the later point for the maximum, the earlier for
    // the minimum.
    std::pair<const VnPointElasticSingleStress*, int> FindMaxMin(int subSection, bool left, bool sigma, bool max,
                                                                  const CVnStressPointSection* section) const;

    // The stresses of the tendon named "{id}" (or "[id]") at both ends,
    // with the ends' impact factors when asked; true when either end
    // carries a stress.
    bool ExtractTendonStress(const CString& tendonName, bool withImpact, ElementTendonStress& out) const;

    // Slot = stress-point id of the end's section; an empty slot holds no
    // stress.
    VnResultArray<VnPointElasticSingleStress> m_LeftPoints;
    VnResultArray<VnPointElasticSingleStress> m_RightPoints;
    // Empty, or the factors of the left and the right end.
    std::vector<double> m_vecImpactFactor;
    // Tendon id to its stress at the left (first) and right (second) end.
    std::unordered_map<int, doublePair> m_mapTendonStress;
};

}  // namespace VnData
