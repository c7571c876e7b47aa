#pragma once
// The elastic stresses of every element for one load case, by element id.
//
// Its stored form is not built yet: writing and reading fail the block.
#include "resulthub/records/DataBlock.h"
#include "resulthub/records/VnResultMap.h"
#include "resulthub/vnelasticstress/VnElementElasticSingleStress.h"

namespace VnData {

class VnStructElasticSingleStress : public DataBlock, public VnResultMap<VnElementElasticSingleStress> {
public:
    VnStructElasticSingleStress() { SetAttribute(2); }

    static CVnDataBlock* createVnStructElasticSingleStress() { return new VnStructElasticSingleStress; }

    void GetDataType(CString& type) const override { type = "VnStructElasticSingleStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // A block without elements is never written.
    bool IsDataValid() const override { return IsValid(); }
};

}  // namespace VnData
