#pragma once
// The catenary state of every cable and main-cable element of a stage. Only
// its key and validity are here: its records and stored form belong to the
// prestress checks and are not built yet, so writing and reading the block
// fail it, and it is valid once it holds a cable result, which it cannot
// hold yet.
#include "resulthub/records/DataBlock.h"

namespace VnData {

class CableAssistResults : public DataBlock {
public:
    static CVnDataBlock* createCableAssistResults() { return new CableAssistResults; }

    void GetDataType(CString& type) const override { type = "CableAssistResults"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    bool IsDataValid() const override { return false; }
};

}  // namespace VnData
