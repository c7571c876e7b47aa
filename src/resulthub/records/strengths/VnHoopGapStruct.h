#pragma once
// The railway hoop (stirrup) spacing check: one section's spacing and
// permitted maximum, both ends of an element, and the block of all elements
// of a stage per envelope selector 1 to 12 (map i for selector i + 1). The
// block's stored form belongs to the serviceability checks and is not built
// yet: writing or reading it fails the block.
#include <array>
#include <map>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

struct VnHoopGapSect {
    // Spacing over the largest spacing allowed.
    double GetScale() const;

    double m_dGap = 0.0;
    double m_dMaxGap = 0.0;
};

struct VnHoopGapElement {
    VnHoopGapSect m_Left;
    VnHoopGapSect m_Right;
};

class VnHoopGapStruct : public DataBlock {
public:
    static CVnDataBlock* createVnHoopGapStruct() { return new VnHoopGapStruct; }

    void GetDataType(CString& type) const override { type = "VnHoopGapStruct"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The spacing and allowed spacing of the end's governing check, the one
    // of largest scale over the selectors that hold the element; false,
    // outputs untouched, when none does.
    bool GetMaxHoopGap(unsigned element, bool left, double& gap, double& maxGap) const;

    std::array<std::map<int, VnHoopGapElement>, 12> m_mapElement;
};

}  // namespace VnData
