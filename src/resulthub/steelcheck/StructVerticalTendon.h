#pragma once
// The vertical prestress check of a stage. Only its key is here: its records
// and stored form belong to the prestress checks and are not built yet, so
// writing and reading the block fail it.
#include "resulthub/records/DataBlock.h"

namespace VnData {

class StructVerticalTendon : public DataBlock {
public:
    static CVnDataBlock* createStructVerticalTendon() { return new StructVerticalTendon; }

    void GetDataType(CString& type) const override { type = "StructVerticalTendon"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
};

}  // namespace VnData
