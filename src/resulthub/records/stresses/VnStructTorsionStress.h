#pragma once
// The torsion shear stresses at the stress points of every element end for
// one load case, with the impact factors of the ends. The stress
// calculation fills and reads them; their stored form is not built yet, so
// writing and reading the block fail it.
#include <map>
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/stresses/VnPointAssistStress.h"

namespace VnData {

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

    void Add(const VnPointTorsionStress& other);
    VnPointTorsionStress& operator+=(const VnPointTorsionStress& other);
    VnPointTorsionStress& operator*=(double factor);

    double m_dTx = 0.0;
    double m_dTy = 0.0;
};

// By stress point id.
class VnSectTorsionStress {
public:
    friend bool operator==(const VnSectTorsionStress&, const VnSectTorsionStress&) = default;

    bool IsValid() const { return !m_mapPoint.empty(); }

    std::map<int, VnPointTorsionStress> m_mapPoint;
};

class VnElementTorsionStress {
public:
    friend bool operator==(const VnElementTorsionStress&, const VnElementTorsionStress&) = default;

    bool IsValid() const { return m_Left.IsValid() || m_Right.IsValid(); }
    // The factor of the end: the first or second of exactly two factors,
    // else 1.
    double GetImpactFactor(bool left) const;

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
    void Read(CVnBlockFile* file) override;
    // Worth writing once it holds an element.
    bool IsDataValid() const override { return !m_mapElement.empty(); }
    // The point's torsion shear stresses at both ends, with impact scaled by
    // the element's impact factor of each end. An end without the point
    // gives a default record; false when the element is absent or neither
    // end has the point.
    bool FindTorsionStress(bool impact, int element, int pointId, VnPointTorsionStress& left,
                           VnPointTorsionStress& right) const;

    std::map<unsigned int, VnElementTorsionStress> m_mapElement;
};

}  // namespace VnData
