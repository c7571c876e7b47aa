#pragma once
// The normal strengths of the sections of one lattice member, by lattice
// section id.
#include <map>

#include "resulthub/records/strengths/NormalStrength.h"

class CVnBlockFile;

namespace VnData {

struct LatticeStrength {
    friend bool operator==(const LatticeStrength&, const LatticeStrength&) = default;

    // A 64-bit count, then per section its number and its record.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // Copies the section's record; false, out untouched, when absent.
    bool Find(int section, NormalStrength& out) const;

    std::map<int, NormalStrength> m_mapStrength;
};

}  // namespace VnData
