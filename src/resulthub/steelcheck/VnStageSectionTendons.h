#pragma once
// The vertical tendons through the two end sections of each element of a
// stage. Only its key is here: its records and stored form belong to the
// prestress checks and are not built yet, so writing and reading the block
// fail it.
#include "resulthub/records/DataBlock.h"

namespace VnData {

class VnStageSectionTendons : public DataBlock {
public:
    static CVnDataBlock* createVnStageSectionTendons() { return new VnStageSectionTendons; }

    void GetDataType(CString& type) const override { type = "VnStageSectionTendons"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
};

}  // namespace VnData
