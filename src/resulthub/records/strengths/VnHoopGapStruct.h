#pragma once
// The railway hoop (stirrup) spacing check: one section's spacing and
// permitted maximum, both ends of an element, and the block of all elements
// of a stage per envelope selector 1 to 12 (map i for selector i + 1).
#include <array>
#include <map>

#include "resulthub/records/containers/DataBlock.h"

class CVnBlockFile;

namespace VnData {

struct VnHoopGapSect {
    // Spacing over the largest spacing allowed; 0 where no spacing is
    // allowed (an end left unchecked).
    double GetScale() const;
    bool operator<(const VnHoopGapSect& other) const { return GetScale() < other.GetScale(); }

    double m_dGap = 0.0;
    double m_dMaxGap = 0.0;
};

struct VnHoopGapElement {
    // One line with both ends' spacing and allowed spacing.
    void Print() const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    VnHoopGapSect m_Left;
    VnHoopGapSect m_Right;
};

class VnHoopGapStruct : public DataBlock {
public:
    static CVnDataBlock* createVnHoopGapStruct() { return new VnHoopGapStruct; }

    void GetDataType(CString& type) const override { type = "VnHoopGapStruct"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;

    // The spacing and allowed spacing of the end's governing check, the one
    // of largest scale over the selectors that hold the element (the first
    // of equal scales); false,
    // outputs untouched, when none does.
    bool GetMaxHoopGap(unsigned element, bool left, double& gap, double& maxGap) const;

    std::array<std::map<int, VnHoopGapElement>, 12> m_mapElement;
};

}  // namespace VnData
