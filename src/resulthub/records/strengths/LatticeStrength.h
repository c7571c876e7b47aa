#pragma once
// The normal strengths of the sections of one lattice member, by lattice
// section id.
#include <map>

#include "resulthub/records/strengths/NormalStrength.h"

namespace VnData {

struct LatticeStrength {
    friend bool operator==(const LatticeStrength&, const LatticeStrength&) = default;

    std::map<int, NormalStrength> m_mapStrength;
};

}  // namespace VnData
