#pragma once
// The element effects of one element by load-type name (the empty name is
// the element's own effect), with the element's adjustment combination
// factors of both ends.
#include "resulthub/records/effects/ClassifiedEffect.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/combfactors/VnAdjustCombFactors.h"

namespace VnData {

class ElementClassifiedEffect : public ClassifiedEffect<ElementEffect> {
public:
    ElementClassifiedEffect() = default;
    ElementClassifiedEffect(const ElementClassifiedEffect& other)
        : ClassifiedEffect<ElementEffect>(other), m_Factors(other.m_Factors) {}
    ElementClassifiedEffect(ElementClassifiedEffect&&) noexcept = default;
    ElementClassifiedEffect& operator=(const ElementClassifiedEffect& other);
    ElementClassifiedEffect& operator=(ElementClassifiedEffect&&) noexcept = default;
    ~ElementClassifiedEffect() override = default;

    // The entries, then the factors.
    void Write(CVnBlockFile* file) const override;
    // False, the record unchanged, when the block does not hold a whole record.
    bool Read(CVnBlockFile* file) override;

    // Copies of the other's entries and its factors.
    void Copy(const ElementClassifiedEffect& other);
    // The other's entries scaled by the factor in place of the own ones; the
    // factors stay.
    void ScaleCopy(const ElementClassifiedEffect& other, double factor);
    // Copies of the entries and the factors; the caller owns it.
    ElementClassifiedEffect* Clone() const { return new ElementClassifiedEffect(*this); }
    // The element's own effect (the empty name), tagged; nothing else.
    void Print() const;

    VnAdjustCombFactors m_Factors;
};

}  // namespace VnData
