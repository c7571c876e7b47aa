#pragma once
// The shear strengths of the sections of one lattice member, by lattice
// section id.
#include <map>

#include "resulthub/records/strengths/ShearStrength.h"

namespace VnData {

struct LatticeShearStrength {
    // The resistance of the member's section; 0 for one the lattice lacks.
    double GetShearValue(int member) const {
        const auto found = m_mapStrength.find(member);
        return found == m_mapStrength.end() ? 0.0 : found->second.m_dUltimate;
    }

    std::map<int, SectShearStrength> m_mapStrength;
};

}  // namespace VnData
