#pragma once
// The warping stresses of the whole structure for one load case: per
// element, the stresses at the stress points of both ends and the impact
// factors of the ends.
#include <map>
#include <vector>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class Stress;

class VnPointWrapStress {
public:
    // False when the point is not marked valid or its three values all lie
    // within 1e-30 of zero.
    bool HasStress() const;
    // A full stress: the warping normal stress as σx, the shears as τxy and τzx.
    void ToStress(Stress& stress) const;

    friend bool operator==(const VnPointWrapStress&, const VnPointWrapStress&) = default;

    double sigma = 0.0;
    double txy = 0.0;
    double tzx = 0.0;
    bool m_bValid = false;
};

class VnSectWrapStress {
public:
    friend bool operator==(const VnSectWrapStress&, const VnSectWrapStress&) = default;

    // Stress point id to its stresses.
    std::map<int, VnPointWrapStress> m_mapPoint;
};

class VnElementWrapStress {
public:
    // The factor of the end: the first or second of exactly two factors,
    // else 1.
    double GetImpactFactor(bool left) const;

    friend bool operator==(const VnElementWrapStress&, const VnElementWrapStress&) = default;

    VnSectWrapStress m_Left;
    VnSectWrapStress m_Right;
    std::vector<double> m_vecImpactFactor;
};

// Its stored form is not built yet: writing and reading fail the block.
class VnStructWrapStress : public DataBlock {
public:
    VnStructWrapStress() { SetAttribute(2); }

    static CVnDataBlock* createVnStructWrapStress() { return new VnStructWrapStress; }

    void GetDataType(CString& type) const override { type = "VnStructWrapStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The point's stresses at both ends, with impact scaled by the element's
    // impact factor of each end. An end without the point gives a default
    // record; false when the element is absent or neither end has the point.
    bool Find(bool impact, int element, int pointId, VnPointWrapStress& left, VnPointWrapStress& right) const;

    std::map<int, VnElementWrapStress> m_mapElement;
};

}  // namespace VnData
