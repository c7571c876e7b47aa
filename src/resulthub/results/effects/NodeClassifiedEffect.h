#pragma once
// The node effects of one node by load-type name (the empty name is the
// combination itself), with the adjustment combination factors of the
// combination that produced them.
#include "resulthub/records/effects/ClassifiedEffect.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/results/combfactors/VnAdjustCombFactor.h"

namespace VnData {

class NodeClassifiedEffect : public ClassifiedEffect<NodeEffect> {
public:
    NodeClassifiedEffect() = default;
    NodeClassifiedEffect(const NodeClassifiedEffect& other) : ClassifiedEffect<NodeEffect>(other), m_Factor(other.m_Factor) {}
    NodeClassifiedEffect(NodeClassifiedEffect&&) noexcept = default;
    NodeClassifiedEffect& operator=(const NodeClassifiedEffect& other);
    NodeClassifiedEffect& operator=(NodeClassifiedEffect&&) noexcept = default;
    ~NodeClassifiedEffect() override = default;

    // The entries, then the factors.
    void Write(CVnBlockFile* file) const override;
    // False, the record unchanged, when the block does not hold a whole record.
    bool Read(CVnBlockFile* file) override;

    // Copies of the other's entries and its factors.
    void Copy(const NodeClassifiedEffect& other);
    // Copies of the entries with default factors; the caller owns it.
    NodeClassifiedEffect* Clone() const;
    // The other's entries scaled by the factor in place of the own ones; the
    // adjustment factors stay.
    void ScaleCopy(const NodeClassifiedEffect& other, double factor);
    // Every entry's tagged matrices under its name; the factors are not printed.
    void Print() const;

    VnAdjustCombFactor m_Factor;
};

}  // namespace VnData
