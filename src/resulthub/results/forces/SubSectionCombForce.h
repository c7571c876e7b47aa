#pragma once
// The combined effects of one combination over one element, per sub-section
// id the element effects by load-type name (the empty name the combination
// itself). Owns its effects; a copy owns copies.
//
// Stored form: an unsigned 64-bit count, then per sub-section in id order
// the id (int) and its classified effect.
#include "resulthub/records/containers/OwnedRecordMap.h"
#include "resulthub/results/effects/ElementClassifiedEffect.h"

namespace VnData {

class ForcePair;

class SubSectionCombForce {
public:
    SubSectionCombForce() = default;
    SubSectionCombForce(const SubSectionCombForce&) = default;
    SubSectionCombForce(SubSectionCombForce&&) noexcept = default;
    SubSectionCombForce& operator=(const SubSectionCombForce&) = default;
    SubSectionCombForce& operator=(SubSectionCombForce&&) noexcept = default;
    virtual ~SubSectionCombForce() = default;

    // The combination's state of row `component` at its maximum or minimum,
    // the left end first; false when the sub-section or the combination's
    // effect is absent or the state gives no force.
    bool GetForce(int subSection, bool maximum, int component, ForcePair& out) const;

    void Copy(const SubSectionCombForce& other) { m_mapEffect = other.m_mapEffect; }
    // Frees the effects.
    void Clear() { m_mapEffect.Clear(); }
    void Write(CVnBlockFile* file) const { m_mapEffect.Write(file); }
    bool Read(CVnBlockFile* file) { return m_mapEffect.Read(file); }
    void Print() const;

    OwnedRecordMap<int, ElementClassifiedEffect> m_mapEffect;
};

}  // namespace VnData
