#pragma once
// The effect of one load type at one node: either a single effect (one value
// per component) or a combined one, which keeps for every component the
// whole state of all components where that component is at its minimum and
// where it is at its maximum.
//
// Component indexes from callers are checked, and records of another shape
// are never merged or added: nothing is read or stored outside the matrices.
#include <array>
#include <vector>

#include "platform/shapes/CVnMatrix.h"

class CVnBlockFile;

namespace VnData {

class NodeSimpleEffect;
class ReactionRst;
class Stress;

class NodeEffect {
public:
    // 1 a single effect, 0 a combined one.
    int IsSimpleEffect() const { return m_bSimpleEffect; }

    // A single effect gives its values; a combined one leaves out as it was. Always true.
    bool GetEffect(NodeSimpleEffect& out) const;
    // A combined effect gives the state where component |k| (from 1) is at
    // its maximum (k > 0) or its minimum (k < 0); false, out unchanged, for a
    // k outside the components. A single effect gives its values whatever k.
    // True when out holds values.
    bool GetEffect(int k, NodeSimpleEffect& out) const;
    // A single effect of the values of row 0.
    void SetEffect(const NodeSimpleEffect& effect);
    // A single effect of the stress's values, in the form the flag asks.
    void SetEffect(const Stress& stress, bool six);
    // A single effect of the reaction's six forces (force true) or six
    // displacements.
    void SetEffect(bool force, const ReactionRst& reaction);
    // Row k of the maximum or minimum matrix takes row 0 of the effect; false,
    // nothing changed, for a row that is not there or values of another width.
    bool SetCombEffect(int k, bool maximum, const NodeSimpleEffect& effect);
    // n values: a single effect. 2 n n values: a combined effect, the maxima
    // first, then the minima, row by row. False, unchanged, for any other count.
    bool FromArray(const std::vector<double>& values, int n);
    // A combined effect of n columns, the minima from the first list and the
    // maxima from the second; false, unchanged, when either does not fill whole rows.
    bool FromArray(const std::vector<double>& minimum, const std::vector<double>& maximum, int n);

    // Both matrices times the factor; a factor of 1 changes nothing.
    void Scaled(double factor);
    // Both matrices element-wise; false, nothing changed, for another shape.
    bool operator+=(const NodeEffect& other);
    bool operator-=(const NodeEffect& other);

    // Envelopes another combined effect into this one: every governing state
    // is taken from the record whose governing value is the more extreme, a
    // tie keeping the own. A record without columns becomes a copy of the
    // other; one of another shape changes nothing.
    void MaxMinMerge(const NodeEffect& other);
    // Row k of the maximum or minimum matrix becomes the given state (as many
    // values as the matrix has columns) when its governing value, column k, is
    // more extreme. False, nothing changed, for a k outside the matrix.
    bool MaxMinMerge(bool maximum, int k, const double* row);

    NodeEffect* Clone() const { return new NodeEffect(*this); }

    void Write(CVnBlockFile* file) const;
    // False, the record unchanged, when the block does not hold a whole record.
    bool Read(CVnBlockFile* file);
    // The report table of forces or displacements.
    void Print(unsigned int id, bool force) const;
    // Both matrices, tagged.
    void Print() const;

    int m_bSimpleEffect = 1;
    // A single effect: [0] its n values as one column, [1] empty. A combined
    // effect: [0] the minimum, [1] the maximum matrix, n by n, row k the
    // state where component k is at that extreme.
    std::array<CVnMatrix, 2> m_matEffect;
};

}  // namespace VnData
