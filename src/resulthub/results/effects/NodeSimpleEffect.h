#pragma once
// One state of an effect at one node, a stress point or one element end: a
// row of values, one per component (forces N, Qy, Qz, T, My, Mz,
// displacements Dx to Rz, stresses or check values), optionally widened to
// five rows, row t holding the values of effect-index type t.
//
// Every row, column or position a caller gives is checked: outside the
// values nothing is read or stored.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/shapes/CVnMatrix.h"

namespace VnData {

class Force;
class Displace;

class NodeSimpleEffect {
public:
    static constexpr int kTypeCount = 5;

    // A width n of 0 (or less) changes nothing; otherwise one row (five when typed) of
    // n zero values.
    void Resize(int n, bool typed);
    // Stores a value of a type row; a type row other than 0 widens the
    // values to five rows first. False for an effect without values or a
    // place outside the rows and columns.
    bool SetData(int type, int column, double value);
    bool SetEffectData(int column, double value) { return SetData(0, column, value); }
    // 0 outside the values.
    double GetData(int type, int column) const { return m_matValue(type, column); }
    double GetEffectData(int column) const { return GetData(0, column); }
    // The values of a type row; false, out unchanged, for a row that is not there.
    bool GetTypeData(int type, std::vector<double>& out) const;
    // The values of a type row and their count; null and 0 for a row that is not there.
    const double* GetTypeData(int type, int& count) const;
    // A type row takes the values; false, nothing changed, for a row that is
    // not there or values of another width.
    bool UpdateTypeData(int type, const std::vector<double>& values);
    // One row of these values; no values change nothing.
    void SetEffectOnly(const std::vector<double>& values);

    int GetEffectDim() const { return m_matValue.GetColCount(); }
    bool IsValid() const { return GetEffectDim() > 0; }

    // The value at a storage position, 0 outside the values.
    double operator()(int position) const;
    double operator()(int type, int column) const { return GetData(type, column); }
    // -99999 outside the values; always true.
    bool GetIndexValue(int position, double& out) const;

    // Empties the values and the text; the tags stay.
    void Clear();
    // Every value times the factor; a factor of 1 changes nothing.
    void Scale(double factor);

    // Six components, or N, My and Mz for a count of 3; any other count sizes the row only.
    void SetForce(const Force& force, int count);
    void SetDisplace(const Displace& displace);
    // False, out unchanged, when the count is not the width. A width of 3
    // gives N, My and Mz with zero Qy, Qz and T.
    bool ToForce(Force& out, int count) const;
    // False, out unchanged, for fewer than six values.
    bool ToDisplace(Displace& out) const;

    // Becomes the element of the list that holds the extreme of the
    // envelope selector (1 to 12), the first of equal ones; unchanged for an
    // empty list or a selector outside 1 to 12. Elements without the
    // selector's component take no part.
    void FromEnvelop(const std::vector<NodeSimpleEffect>& list, int envelope);

    CVnMatrix m_matValue;
    // Set by some producers with the values; carried, never read here.
    int m_nTag = -1;
    CString m_strText;
    int m_nSecondTag = 0;
};

}  // namespace VnData
