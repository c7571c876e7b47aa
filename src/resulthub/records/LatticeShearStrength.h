#pragma once
// The shear strengths of the sections of one lattice member, by lattice
// section id.
#include <map>

#include "resulthub/records/ShearStrength.h"

namespace VnData {

struct LatticeShearStrength {
    std::map<int, SectShearStrength> m_mapStrength;
};

}  // namespace VnData
