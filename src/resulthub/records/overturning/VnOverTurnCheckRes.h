#pragma once
// The overturning check of a stage, one entry per body. An empty check is
// never written. Its stored form and report belong to the overturning check
// and are not built yet: writing and reading the block fail it.
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/overturning/OverTurnCheckRecords.h"

namespace VnData {

class VnOverTurnCheckRes : public DataBlock {
public:
    static CVnDataBlock* createVnOverTurnCheckRes() { return new VnOverTurnCheckRes; }

    void GetDataType(CString& type) const override { type = "VnOverTurnCheckRes"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    bool IsDataValid() const override { return !m_vecBody.empty(); }

    std::vector<VnOverTurnCheckResOne> m_vecBody;
};

}  // namespace VnData
