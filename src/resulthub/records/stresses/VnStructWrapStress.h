#pragma once
// The warping stresses of the whole structure for one load case: per
// element, the stresses at the stress points of both ends and the impact
// factors of the ends.
//
// Stored form: unsigned 64-bit element count, then per element in id order
// its id (32-bit) and the element: the left and the right end (each a point
// count, then per point its id and sigma, txy, tzx as doubles) and the
// impact factors (count, then the doubles). The main-point flag is not
// stored, so a point read back is never valid.
#include <map>
#include <vector>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class Stress;

class VnPointWrapStress {
public:
    // False when the point is not a main point or its three values all lie
    // within 1e-30 of zero.
    bool IsValid() const;
    // A full stress: the warping normal stress as σx, the shears as τxy and τzx.
    void ToStress(Stress& stress) const;

    // The values add; the main-point flag stays.
    void Add(const VnPointWrapStress& other);
    VnPointWrapStress& operator+=(const VnPointWrapStress& other);
    // σx, τxy and τzx of a full stress; a one-value stress adds nothing.
    VnPointWrapStress& operator+=(const Stress& stress);
    VnPointWrapStress& operator*=(double factor);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const VnPointWrapStress&, const VnPointWrapStress&) = default;

    double sigma = 0.0;
    double txy = 0.0;
    double tzx = 0.0;
    // Set by the point stress calculation for a main stress point.
    bool m_bMainPoint = false;
};

class VnSectWrapStress {
public:
    friend bool operator==(const VnSectWrapStress&, const VnSectWrapStress&) = default;

    // A copy of the point, flag and all; false, out unchanged, when absent.
    bool Find(int pointId, VnPointWrapStress& out) const;
    // An empty end becomes a copy of the other; otherwise the points both
    // hold add their values, keeping this end's flags, and the points only
    // the other holds are copied in.
    void Add(const VnSectWrapStress& other);
    // Whether the end holds a point.
    bool IsValid() const { return !m_mapPoint.empty(); }

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    // Stress point id to its stresses.
    std::map<int, VnPointWrapStress> m_mapPoint;
};

class VnElementWrapStress {
public:
    // The point of each end into its output; true when either end holds it.
    bool Find(int pointId, VnPointWrapStress& left, VnPointWrapStress& right) const;
    // The point of one end.
    bool Find(int pointId, bool left, VnPointWrapStress& out) const;
    // End by end; the impact factors stay.
    void Add(const VnElementWrapStress& other);
    // The point of that end becomes a copy of the given one.
    void AddWrapStress(int pointId, const VnPointWrapStress& point, bool left);
    // Whether either end holds a point.
    bool IsValid() const { return m_Left.IsValid() || m_Right.IsValid(); }
    // The factor of the end: the first or second of exactly two factors,
    // else 1.
    double GetImpactFactor(bool left) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // Both ends; the impact factors are not reported.
    void Print() const;

    friend bool operator==(const VnElementWrapStress&, const VnElementWrapStress&) = default;

    VnSectWrapStress m_Left;
    VnSectWrapStress m_Right;
    std::vector<double> m_vecImpactFactor;
};

class VnStructWrapStress : public DataBlock {
public:
    VnStructWrapStress() { SetAttribute(2); }

    static CVnDataBlock* createVnStructWrapStress() { return new VnStructWrapStress; }

    void GetDataType(CString& type) const override { type = "VnStructWrapStress"; }
    void Write(CVnBlockFile* file) const override;
    // All or nothing: a block that does not hold its elements whole, or
    // whose counts are larger than its bytes can hold, fails and changes
    // nothing.
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;

    // The point's stresses at both ends, each output untouched where its end
    // lacks the point. With impact both outputs are then scaled by their
    // end's impact factor, found or not. False, outputs untouched, when the
    // element is absent; else whether either end holds the point.
    bool Find(bool impact, int element, int pointId, VnPointWrapStress& left, VnPointWrapStress& right) const;
    // A copy of the element, unless the element is already held.
    void AddPointStress(int element, const VnElementWrapStress& stresses);
    // An empty block becomes a copy of the other; otherwise the elements
    // both hold are added end by end and the elements only the other holds
    // are copied in.
    void Add(const VnStructWrapStress& other);

    std::map<int, VnElementWrapStress> m_mapElement;
};

}  // namespace VnData
