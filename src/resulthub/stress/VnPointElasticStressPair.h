#pragma once
// The governing point records of one envelope index at both sections of an
// element, each with the id of the point that supplied it. The pair owns
// its records; a copy recreates each of the kind it copies.
//
// Stored form: whether the left and the right record are present (ints 1
// or 0); each present record as its single flag (unsigned 8-bit) and its
// own form; then the left and the right id (ints).
//
// The pairs of every envelope index of one point are kept by that index
// (unsigned 8-bit): an unsigned 64-bit count, then per entry its index and
// its pair.
#include <map>
#include <memory>
#include <vector>

#include "resulthub/stress/VnPointElasticStress.h"

namespace VnData {

class ElementSimpleEffect;

class VnPointElasticStressPair {
public:
    VnPointElasticStressPair() = default;
    VnPointElasticStressPair(const VnPointElasticStressPair& other);
    VnPointElasticStressPair& operator=(const VnPointElasticStressPair& other);
    VnPointElasticStressPair(VnPointElasticStressPair&&) noexcept = default;
    VnPointElasticStressPair& operator=(VnPointElasticStressPair&&) noexcept = default;
    virtual ~VnPointElasticStressPair();

    void Copy(const VnPointElasticStressPair& other) { *this = other; }
    // The left record's kind, else the right one's; false without records.
    bool IsSingleStress() const;
    // Pairs of governing points are chosen, never summed: this changes
    // nothing.
    void Add(const VnPointElasticStressPair&) {}
    // Each end's combined extreme of the selector as eight values, with the
    // stage of the maximum (selector 1) or of the minimum (any other) when
    // the record holds both, and the record's name; an end without a
    // combined record gives eight zeros.
    void GetMaxMinEffect(int selector, ElementSimpleEffect& effect) const;
    // Both ends become empty combined records; true.
    bool FromEnvelop(const std::vector<VnPointElasticStressPair>& pairs);
    // Each end's combined record becomes the governing one of that end among
    // the pairs, with its id. False for no pairs, or when an end that holds
    // a combined record finds none.
    bool FromSpecifiedEnvelop(const std::vector<VnPointElasticStressPair>& pairs, int selector);

    void Write(CVnBlockFile* file) const;
    // All or nothing: a block that does not hold a whole pair fails and
    // changes nothing.
    bool Read(CVnBlockFile* file);
    // Each present end between its section tags.
    void Print() const;

    std::unique_ptr<VnPointElasticStress> m_pLeft;
    std::unique_ptr<VnPointElasticStress> m_pRight;
    int m_nLeftID = 0;
    int m_nRightID = 0;
};

// Envelope index → governing pair, of one stress point.
using VnPointElasticStressPairMap = std::map<unsigned char, VnPointElasticStressPair>;

// The pair of the envelope index; null when absent.
const VnPointElasticStressPair* FindPointPair(const VnPointElasticStressPairMap& pairs, int selector);
// Copies in the indices only the other holds; the pairs of an index both
// hold stay as they are, since pairs are not summed.
void MergePointPairs(VnPointElasticStressPairMap& pairs, const VnPointElasticStressPairMap& other);
// Each pair between the tags of its envelope index.
void PrintPointPairs(const VnPointElasticStressPairMap& pairs);
void WritePointPairs(CVnBlockFile* file, const VnPointElasticStressPairMap& pairs);
// Replaces the pairs; a block that does not hold them whole fails and
// changes nothing.
bool ReadPointPairs(CVnBlockFile* file, VnPointElasticStressPairMap& pairs);

}  // namespace VnData
