#pragma once
// The anchor forces of the stretched tendons of a stage and the anchorage
// zones of the components. Only its key is here: its records and stored
// form belong to the prestress checks and are not built yet, so writing and
// reading the block fail it.
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class AnchorLoadData : public DataBlock {
public:
    static CVnDataBlock* createAnchorLoadData() { return new AnchorLoadData; }

    void GetDataType(CString& type) const override { type = "AnchorLoadData"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
};

}  // namespace VnData
