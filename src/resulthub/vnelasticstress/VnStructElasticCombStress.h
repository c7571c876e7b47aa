#pragma once
// The combined elastic stresses of all elements of one stage for one
// combination, by element id. Its stored form is not built yet: writing or
// reading it fails the block.
#include <climits>
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/containers/VnResultMap.h"
#include "resulthub/vnelasticstress/VnElementElasticCombStress.h"

class CMechanicsResult;

namespace VnData {

class ElementTendonStress;

class VnStructElasticCombStress : public DataBlock, public VnResultMap<VnElementElasticCombStress> {
public:
    static CVnDataBlock* createVnStructElasticCombStress() { return new VnStructElasticCombStress; }

    void GetDataType(CString& type) const override { type = "VnStructElasticCombStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print(const std::vector<int>&) const override {}
    // Without an element there is nothing to keep.
    bool IsDataValid() const override { return VnResultMap<VnElementElasticCombStress>::IsValid(); }
    void OnDraw(const CString&) override {}

    // Null when the element is absent.
    const VnElementElasticCombStress* FindElementStress(unsigned element) const {
        return element > static_cast<unsigned>(INT_MAX) ? nullptr : GetAt(static_cast<int>(element));
    }
    // Appends, element by element in ascending id, the tendon stresses of
    // the elements whose both ends hold the tendon's point.
    void ExtractTendonStress(const CMechanicsResult& reader, const CString& pointName, bool flag, int stage,
                             std::vector<ElementTendonStress>& out) const;
};

}  // namespace VnData
