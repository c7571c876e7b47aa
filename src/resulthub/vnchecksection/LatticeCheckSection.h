#pragma once
// The check sections of one lattice member, by check-section id.
#include <map>

#include "resulthub/vnchecksection/CVnCheckSection.h"

namespace VnData {

struct LatticeCheckSection {
    // The check sections of a lattice member have no report text.
    void Print() const {}
    // Null for an unknown member.
    const CVnCheckSection* Find(int member) const {
        const auto found = m_mapSection.find(member);
        return found == m_mapSection.end() ? nullptr : &found->second;
    }

    std::map<int, CVnCheckSection> m_mapSection;
};

}  // namespace VnData
