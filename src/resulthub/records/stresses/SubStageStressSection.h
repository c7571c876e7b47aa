#pragma once
// The stress-point sections of every element of a sub-stage, by element id.
//
// Stored form: the array's, each slot's pair in its own form.
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/containers/VnResultArray.h"
#include "resulthub/stress/StressElementSection.h"

namespace VnData {

class SubStageStressSection : public DataBlock, public VnResultArray<StressElementSection> {
public:
    static CVnDataBlock* createSubStageStressSection() { return new SubStageStressSection; }

    void GetDataType(CString& type) const override { type = "SubStageStressSection"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::OnPreDelete;
    // The post-processor forgets the block and the stress-point sections it
    // cached for the stage, which point into it; true.
    bool OnPreDelete(CVnResultHub* resultHub, int stage) override;

    // The element's stress-point section of that end, the left one when the
    // right end has none of its own; null when the element is absent.
    const CVnStressPointSection* Find(unsigned element, bool left) const;
    // Deletes every pair and empties the array.
    void Clear() override { VnResultArray<StressElementSection>::Clear(); }
};

}  // namespace VnData
