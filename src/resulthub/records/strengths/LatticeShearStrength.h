#pragma once
// The shear strengths of the checking sections of one lattice member, by
// checking-section number; only the resistance of each is filled.
#include <map>

#include "resulthub/records/strengths/ShearStrength.h"

namespace VnData {

struct LatticeShearStrength {
    // The resistance of the checking section; 0 for one the member lacks.
    double GetShearValue(int member) const {
        const auto found = m_mapStrength.find(member);
        return found == m_mapStrength.end() ? 0.0 : found->second.m_dUltimate;
    }

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<int, SectShearStrength> m_mapStrength;
};

}  // namespace VnData
