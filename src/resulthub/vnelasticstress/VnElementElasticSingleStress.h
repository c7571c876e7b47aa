#pragma once
// The elastic stresses of one element for one load case: the point stresses
// of both ends by stress-point id, the stresses of the tendons that cross it
// and the impact factors of its ends.
//
// Its stored form is not built yet: writing and reading fail the block.
#include <unordered_map>
#include <vector>

#include "resulthub/records/VnResultArray.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/stress/doublePair.h"

class CVnBlockFile;

namespace VnData {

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
