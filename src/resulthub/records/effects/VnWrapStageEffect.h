#pragma once
// The warping (restrained torsion) effects of beam elements for one load
// case of one stage: five values at each element end, by element id.
#include <map>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class VnWrapSectEffect {
public:
    VnWrapSectEffect& operator*=(double factor);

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

    friend bool operator==(const VnWrapElementEffect&, const VnWrapElementEffect&) = default;

    VnWrapSectEffect m_Left;
    VnWrapSectEffect m_Right;
};

// Its stored form is not built yet: writing and reading fail the block.
class VnWrapStageEffect : public DataBlock {
public:
    static CVnDataBlock* createVnWrapStageEffect() { return new VnWrapStageEffect; }

    void GetDataType(CString& type) const override { type = "VnWrapStageEffect"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // A copy of the element's effect; false, out unchanged, when absent.
    bool Find(int element, VnWrapElementEffect& out) const;

    std::map<int, VnWrapElementEffect> m_mapElement;
};

}  // namespace VnData
