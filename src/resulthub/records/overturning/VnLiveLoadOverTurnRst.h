#pragma once
// The live-load moments of every overturning body, one item per body named
// after it. Its stored form and report belong to the overturning check and
// are not built yet: writing and reading the block fail it.
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/overturning/OverTurnAxisRecords.h"

namespace VnData {

class VnLiveLoadOverTurnRst : public DataBlock {
public:
    static CVnDataBlock* createVnLiveLoadOverTurnRst() { return new VnLiveLoadOverTurnRst; }

    void GetDataType(CString& type) const override { type = "VnLiveLoadOverTurnRst"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The moments of the live load in the first item of the axis name that
    // holds that live load; null when none does.
    const VnOverTurnSingleRst* Find(const CString& axis, const CString& liveLoad) const;

    std::vector<VnOverTurnItem> m_vecBody;
};

}  // namespace VnData
