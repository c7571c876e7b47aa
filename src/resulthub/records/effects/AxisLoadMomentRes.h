#pragma once
// The live-load overturning moments of a stage, one entry per overturning
// body.
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/effects/AxisLoadMoment.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class AxisLoadMomentRes : public DataBlock {
public:
    static CVnDataBlock* createAxisLoadMomentRes() { return new AxisLoadMomentRes; }

    void GetDataType(CString& type) const override { type = "AxisLoadMomentRes"; }
    // A 64-bit count, then each body.
    void Write(CVnBlockFile* file) const override;
    // The block holds what was read and nothing else; a short or damaged
    // block fails and leaves it as it was.
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;

    // An empty block takes a copy of the other's bodies; blocks of the same
    // length merge body by body; blocks of different lengths stay.
    void Merge(const AxisLoadMomentRes& other, bool add);

    // Kept with the block, never stored.
    CString m_strName;
    std::vector<AxisLoadMoment> m_vecMoment;
};

}  // namespace VnData
