#pragma once
// The stability values of steel-tube members per element end in twelve maps.
// Only its key is here: its records and stored form belong to the check
// sections and are not built yet, so writing and reading the block fail it.
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class VnSteelTubeStability : public DataBlock {
public:
    static CVnDataBlock* createVnSteelTubeStability() { return new VnSteelTubeStability; }

    void GetDataType(CString& type) const override { type = "VnSteelTubeStability"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
};

}  // namespace VnData
