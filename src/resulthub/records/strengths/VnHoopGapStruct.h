#pragma once
// The railway hoop (stirrup) spacing check: one section's spacing and
// permitted maximum, both ends of an element, and the block of all elements
// of a stage per envelope selector 1 to 12 (map i for selector i + 1).
#include <array>
#include <map>

#include "resulthub/records/containers/DataBlock.h"

class CVnBlockFile;
class CVnResultHub;
class CVNF_Element;

namespace VnData {

struct VnHoopGapSect {
    // Spacing over the largest spacing allowed; 0 where no spacing is
    // allowed (an end left unchecked).
    double GetScale() const;
    bool operator<(const VnHoopGapSect& other) const { return GetScale() < other.GetScale(); }
    // The spacing, then the largest allowed.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    double m_dGap = 0.0;
    double m_dMaxGap = 0.0;
};

struct VnHoopGapElement {
    // Both ends under the combination's force kind; an end without
    // principal tension keeps zeros. False without a curve component, code
    // settings or the code's hoop spacing check.
    bool Calc(CVnResultHub* hub, const CVNF_Element* element, int forceKind, const CString& comb);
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
    // One block per combination pair of the code's hoop spacing check, each
    // holding the elements whose check type lists the pair; false without
    // hub, model or code settings.
    static bool Calc(CVnResultHub* hub);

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
