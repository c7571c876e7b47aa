#pragma once
// The effect of one element for one load case, combination or time step at
// its two ends: either a single effect (one state) or a combined effect,
// which keeps for every governing component the whole state of the element
// end where that component is at its minimum and where it is at its maximum
// (row k of an end's minimum or maximum matrix; column k of row k is the
// governing value). The two ends are enveloped independently.
//
// Rows, envelope selectors and shapes from callers are checked: nothing is
// read or stored outside the matrices, and records of another shape are
// never merged or added.
#include <array>
#include <vector>

#include "platform/shapes/CVnMatrix.h"

class CVnBlockFile;

namespace VnData {

class EleRst;
class ElementSimpleEffect;
class Stress;
class VnPointElasticSingleStress;

class ElementEffect {
public:
    int IsSimpleEffect() const { return m_bSimpleEffect; }
    // Empties the four matrices; the kind stays.
    void Clear();
    // The width and the row count of the left end's minimum matrix.
    int GetDimension() const { return m_matLeft[0].GetColCount(); }
    int GetGroupCount() const { return m_matLeft[0].GetRowCount(); }
    // A single effect with values at both ends, or a combined effect with all four matrices.
    bool IsValid() const;

    // A single effect of this state: each end with values is stored with the
    // larger width of the two, zeros filling the shorter; an end without
    // values keeps its matrix. True.
    bool SetSimpleEffect(const ElementSimpleEffect& effect);
    // False for a combined effect. True when both ends had a row and the state is valid.
    bool GetSimpleEffect(ElementSimpleEffect& effect) const;
    // A combined effect whose chosen end has n by n zero matrices.
    void InitCombEffect(bool left, int n);
    // Row r of both ends' chosen matrices takes the state; an end without
    // values is skipped. False for a single effect, or when an end's row is
    // not there or has another width (that end is left as it was).
    bool SetCombEffect(int row, bool maximum, const ElementSimpleEffect& effect);
    // Row r of both ends' chosen matrices; false for a single effect, or
    // unless both rows are there and the state is valid.
    bool GetCombEffect(int row, bool maximum, ElementSimpleEffect& effect) const;
    // A single effect gives its state; a combined one the state of the
    // envelope selector 1 to 12 (false for any other).
    bool GetEffect(int envelope, ElementSimpleEffect& effect) const;
    // One end's maximum matrix, then its minimum matrix, in storage order.
    void GetEffect(bool left, std::vector<double>& values) const;
    // The inverse: a combined effect whose chosen end takes n by n maxima,
    // then n by n minima; false, nothing changed, for fewer values.
    bool FromArray(bool left, const std::vector<double>& values, int n);

    // The four matrices element-wise; false, nothing changed, for another shape.
    bool operator+=(const ElementEffect& other);
    bool operator-=(const ElementEffect& other);
    void Scaled(double factor);
    ElementEffect& operator*=(double factor);
    // Each matrix plus the other's times the factor; false, nothing changed, for another shape.
    bool ScaleAdd(const ElementEffect& other, double factor);

    // Row r of one end's chosen matrix becomes the state when its governing
    // value is more extreme (a tie keeps the row held). A state of another
    // width, or a row outside the matrix, changes nothing.
    void MaxMinMerge(bool left, bool maximum, int row, const double* values, int count);
    // Envelopes the other effect into this one, both ends. An empty record
    // first takes the other's kind and shapes with zero entries, so that the
    // first merge envelopes the other with the zero state. A record of
    // another shape changes nothing.
    void MaxMinMerge(const ElementEffect& other);
    // Envelopes one end of the other into the same end of this one: an empty
    // matrix becomes a copy, a held one is merged row by row. The record
    // takes the other's kind. A matrix of another shape changes nothing.
    void MaxMinMergeSide(bool left, const ElementEffect& other);

    ElementEffect* Clone() const { return new ElementEffect(*this); }

    // Conversions of the result blocks. The matrices emptied, then a single
    // effect of width 6 of the element's end forces (forces true) or end
    // displacements.
    void SetEffect(bool forces, const EleRst& result);
    // A single effect whose chosen end holds
    // the stress's values (the other end as it was).
    void SetSingleStress(bool left, const Stress& stress);
    // The point's single stress into the chosen end; a point that holds none
    // is traced and leaves the record combined with its matrices unchanged.
    void SetStress(bool left, const VnPointElasticSingleStress* point);

    void Write(CVnBlockFile* file) const;
    // False, the record unchanged, when the block does not hold a whole record.
    bool Read(CVnBlockFile* file);
    // The report table of forces or displacements of an element.
    void Print(unsigned int id, bool forces) const;
    // The four matrices, tagged by end and extreme.
    void Print() const;

    // 1 a single effect, 0 a combined one.
    int m_bSimpleEffect = 1;
    // [0] the minimum, [1] the maximum matrix of each end; a single effect
    // keeps its values as row 0 of the minimum matrices.
    std::array<CVnMatrix, 2> m_matLeft;
    std::array<CVnMatrix, 2> m_matRight;

private:
    std::array<CVnMatrix, 2>& End(bool left) { return left ? m_matLeft : m_matRight; }
    const std::array<CVnMatrix, 2>& End(bool left) const { return left ? m_matLeft : m_matRight; }
    bool IsSameShape(const ElementEffect& other) const;
};

}  // namespace VnData
