#pragma once
// The effect of the tendons on one beam element of a stage: the tendon
// forces at both ends, the layer shear loads per sub-section interface and
// the forces of the element's sub-sections.
#include <array>
#include <map>
#include <vector>

#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/SectionForce.h"

class CVnBlockFile;

namespace VnData {

class ElementEffect;

class TdBeamEffect {
public:
    // Both end forces (six doubles each), the sub-section forces (64-bit
    // count), then the left and the right layer loads, each with a 32-bit
    // count and per layer its number and load.
    void Write(CVnBlockFile* file) const;
    // False, the block failed, for a damaged block.
    bool Read(CVnBlockFile* file);
    // A rule, the id, both end forces, then the sub-section forces.
    void Print(int element) const;
    // Adds the other's end forces, and its sub-section forces into those of
    // the same id; sub-sections only the other has and the layer loads are
    // left out.
    void Merge(const TdBeamEffect& other);
    // The first sub-section force of the id as an effect of N, My and Mz;
    // false when there is none.
    bool GetSubSectEffect(int subSection, ElementEffect& out) const;
    // The layer shear of the sub-section force at position layer (from 1);
    // false outside the list.
    bool GetElementLayerShear(int layer, double& left, double& right) const;

    friend bool operator==(const TdBeamEffect&, const TdBeamEffect&) = default;

    Force m_LeftForce;
    Force m_RightForce;
    // Longitudinal shear load per unit length by sub-section id: [0] the left
    // side, [1] the right side.
    std::array<std::map<int, double>, 2> m_mapShearLoad;
    std::vector<SectionForce> m_vecSubForces;
};

}  // namespace VnData
