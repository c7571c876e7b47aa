#pragma once
// The live-load overturning moments of a stage, one entry per overturning
// body.
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/effects/AxisLoadMoment.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

// Its stored form is not built yet: writing and reading fail the block.
class AxisLoadMomentRes : public DataBlock {
public:
    static CVnDataBlock* createAxisLoadMomentRes() { return new AxisLoadMomentRes; }

    void GetDataType(CString& type) const override { type = "AxisLoadMomentRes"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // Kept with the block, never stored.
    CString m_strName;
    std::vector<AxisLoadMoment> m_vecMoment;
};

}  // namespace VnData
