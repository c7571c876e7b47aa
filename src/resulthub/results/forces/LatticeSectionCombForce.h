#pragma once
// The combined effects of one combination at the check sections of one
// lattice component: per check-section id the node effects by load-type
// name (the empty name the combination itself). Owns its effects; a copy
// owns copies.
//
// Stored form: an unsigned 64-bit count, then per check section in id order
// the id (int) and its classified effect.
#include <vector>

#include "resulthub/records/containers/OwnedRecordMap.h"
#include "resulthub/results/effects/NodeClassifiedEffect.h"

namespace VnData {

class Force;

class LatticeSectionCombForce {
public:
    LatticeSectionCombForce() = default;
    LatticeSectionCombForce(const LatticeSectionCombForce&) = default;
    LatticeSectionCombForce(LatticeSectionCombForce&&) noexcept = default;
    LatticeSectionCombForce& operator=(const LatticeSectionCombForce&) = default;
    LatticeSectionCombForce& operator=(LatticeSectionCombForce&&) noexcept = default;
    virtual ~LatticeSectionCombForce() = default;

    // The combination's state where component |component| (from 1) is at
    // its maximum or minimum, as N, My and Mz: the whole combination's, or
    // the named item's share of it; false unless the check section holds
    // that effect with exactly three values.
    bool GetForce(int section, bool maximum, int component, Force& out, const CString& item = CString()) const;
    // The load-type names of the check section; false when it is absent or
    // holds none. The flag and the integer are not used.
    bool GetForceTypeList(int section, bool unusedMaximum, int unusedComponent, std::vector<CString>& names) const;

    void Write(CVnBlockFile* file) const { m_mapEffect.Write(file); }
    bool Read(CVnBlockFile* file) { return m_mapEffect.Read(file); }
    void Print() const;

    OwnedRecordMap<int, NodeClassifiedEffect> m_mapEffect;
};

}  // namespace VnData
