#pragma once
// The overturning check of a stage, one entry per body in the order they
// were computed. An empty check is never written.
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
    void Print() const override;
    bool IsDataValid() const override { return !m_vecBody.empty(); }

    // The first body of the name; null when none.
    const VnOverTurnCheckResOne* Find(const CString& body) const;

    std::vector<VnOverTurnCheckResOne> m_vecBody;
};

}  // namespace VnData
