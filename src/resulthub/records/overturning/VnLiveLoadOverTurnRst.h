#pragma once
// The live-load moments of every overturning body, one item per body named
// after it. The result file holds it; the system reads, prints and queries
// it and never writes one of its own.
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/overturning/OverTurnAxisRecords.h"

namespace VnData {

class VnLiveLoadOverTurnRst : public DataBlock {
public:
    static CVnDataBlock* createVnLiveLoadOverTurnRst() { return new VnLiveLoadOverTurnRst; }

    void GetDataType(CString& type) const override { type = "VnLiveLoadOverTurnRst"; }
    // The items in order.
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void Print() const override;

    // The moments of the live load in the first item of the name that
    // holds that live load; null when none does.
    const VnOverTurnSingleRst* Find(const CString& item, const CString& liveLoad) const;

    std::vector<VnOverTurnItem> m_vecBody;
};

}  // namespace VnData
