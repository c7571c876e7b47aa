#pragma once
// The shear span zones of the composite curve components of the operation
// stage for one moment kind. Only its key is here: its records and stored
// form belong to the strength checks and are not built yet, so writing and
// reading the block fail it.
#include "resulthub/records/DataBlock.h"

namespace VnData {

class ShearSpanZoneResult : public DataBlock {
public:
    static CVnDataBlock* createShearSpanZoneResult() { return new ShearSpanZoneResult; }

    void GetDataType(CString& type) const override { type = "ShearSpanZoneResult"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
};

}  // namespace VnData
