#pragma once
// The warping (restrained torsion) effects of beam elements for one load
// case of one stage: five values at each element end, by element id.
//
// Stored form: unsigned 64-bit element count, then per element in id order
// its id (32-bit) and T, D, D1, D2, D3 of the left end, then of the right
// end (doubles).
#include <map>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class VnWrapSectEffect {
public:
    VnWrapSectEffect& operator*=(double factor);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const VnWrapSectEffect&, const VnWrapSectEffect&) = default;

    double T = 0.0;
    double D = 0.0;
    double D1 = 0.0;
    double D2 = 0.0;
    double D3 = 0.0;
};

class VnWrapElementEffect {
public:
    // Scales both ends.
    VnWrapElementEffect& operator*=(double factor);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const VnWrapElementEffect&, const VnWrapElementEffect&) = default;

    VnWrapSectEffect m_Left;
    VnWrapSectEffect m_Right;
};

class VnWrapStageEffect : public DataBlock {
public:
    static CVnDataBlock* createVnWrapStageEffect() { return new VnWrapStageEffect; }

    void GetDataType(CString& type) const override { type = "VnWrapStageEffect"; }
    void Write(CVnBlockFile* file) const override;
    // All or nothing: a block that does not hold its elements whole, or
    // whose count is larger than its bytes can hold, fails and changes
    // nothing.
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;

    // A copy of the element's effect; false, out unchanged, when absent.
    bool Find(int element, VnWrapElementEffect& out) const;

    std::map<int, VnWrapElementEffect> m_mapElement;
};

}  // namespace VnData
