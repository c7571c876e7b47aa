#pragma once
// The torsion shear stresses at the stress points of every element end for
// one load case, with the impact factors of the ends.
//
// Stored form: unsigned 64-bit element count, then per element in id order
// its id (32-bit), the left and the right end (each a point count, then
// per point its id and tx, ty as doubles) and the impact factors (count,
// then the doubles).
#include <map>
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/stresses/VnPointAssistStress.h"

namespace VnData {

struct VnElementAssistStressAll;

class VnPointTorsionStress : public VnPointAssistStress {
public:
    VnPointTorsionStress() = default;
    VnPointTorsionStress(double tx, double ty) : m_dTx(tx), m_dTy(ty) {}
    VnPointTorsionStress(const VnPointTorsionStress&) = default;
    VnPointTorsionStress& operator=(const VnPointTorsionStress&) = default;

    bool operator==(const VnPointTorsionStress& other) const {
        return m_dTx == other.m_dTx && m_dTy == other.m_dTy;
    }

    // False while both components lie within 1e-30 of zero.
    bool IsValid() const override;
    // A full stress with tx as τyz and ty as τzx.
    void ToStress(Stress& stress) const override;
    virtual void Write(CVnBlockFile* file) const;
    virtual bool Read(CVnBlockFile* file);
    virtual void Print() const;

    void Add(const VnPointTorsionStress& other);
    VnPointTorsionStress& operator+=(const VnPointTorsionStress& other);
    // τyz and τzx of a full stress; a one-value stress adds nothing.
    VnPointTorsionStress& operator+=(const Stress& stress);
    VnPointTorsionStress& operator*=(double factor);

    double m_dTx = 0.0;
    double m_dTy = 0.0;
};

// By stress point id.
class VnSectTorsionStress {
public:
    friend bool operator==(const VnSectTorsionStress&, const VnSectTorsionStress&) = default;

    bool IsValid() const { return !m_mapPoint.empty(); }
    // The point's stresses; false, outputs unchanged, when absent.
    bool FindTorsionStress(int pointId, double& tx, double& ty) const;
    bool FindTorsionStress(int pointId, VnPointTorsionStress& out) const;
    // An empty end becomes a copy of the other; otherwise the points both
    // hold add up and the points only the other holds are copied in.
    void Add(const VnSectTorsionStress& other);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<int, VnPointTorsionStress> m_mapPoint;
};

class VnElementTorsionStress {
public:
    friend bool operator==(const VnElementTorsionStress&, const VnElementTorsionStress&) = default;

    bool IsValid() const { return m_Left.IsValid() || m_Right.IsValid(); }
    // The factor of the end: the first or second of exactly two factors,
    // else 1.
    double GetImpactFactor(bool left) const;
    // The point's stresses at one end.
    bool FindTorsionStress(int pointId, bool left, double& tx, double& ty) const;
    // End by end; the impact factors stay.
    void Add(const VnElementTorsionStress& other);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // Both ends, then the impact factors when there are two.
    void Print() const;

    VnSectTorsionStress m_Left;
    VnSectTorsionStress m_Right;
    std::vector<double> m_vecImpactFactor;
};

class VnStructTorsionStress : public DataBlock {
public:
    VnStructTorsionStress() { SetAttribute(2); }

    static CVnDataBlock* createVnStructTorsionStress() { return new VnStructTorsionStress; }

    void GetDataType(CString& type) const override { type = "VnStructTorsionStress"; }
    void Write(CVnBlockFile* file) const override;
    // All or nothing: a block that does not hold its elements whole, or
    // whose counts are larger than its bytes can hold, fails and changes
    // nothing.
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;
    // Worth writing once it holds an element.
    bool IsDataValid() const override { return !m_mapElement.empty(); }

    // The element's points whose torsion stresses are valid, with the
    // carrier's impact factors, replacing what the element held; nothing
    // when none is valid.
    void AddPointStress(int element, const VnElementAssistStressAll& stresses);
    // An empty block becomes a copy of the other; otherwise the elements
    // both hold are added end by end and the elements only the other holds
    // are copied in.
    void Add(const VnStructTorsionStress& other);
    // The point's stresses at one end; with impact then scaled by the end's
    // impact factor, found or not. False when the element is absent; else
    // whether the end holds the point.
    bool FindTorsionStress(bool impact, int element, int pointId, bool left, double& tx, double& ty) const;
    // The point at both ends, each output unchanged where its end lacks the
    // point; with impact each output is then scaled by its end's impact
    // factor. False when the element is absent; else whether either end
    // holds the point.
    bool FindTorsionStress(bool impact, int element, int pointId, VnPointTorsionStress& left,
                           VnPointTorsionStress& right) const;

    std::map<unsigned int, VnElementTorsionStress> m_mapElement;
};

}  // namespace VnData
