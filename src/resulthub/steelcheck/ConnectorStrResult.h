#pragma once
// The shear connector check of every element. Only its key is here: its
// records and stored form belong to the steel checks and are not built yet,
// so writing and reading the block fail it.
#include "resulthub/records/DataBlock.h"

namespace VnData {

class ConnectorStrResult : public DataBlock {
public:
    static CVnDataBlock* createConnectorStrResult() { return new ConnectorStrResult; }

    void GetDataType(CString& type) const override { type = "ConnectorStrResult"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
};

}  // namespace VnData
