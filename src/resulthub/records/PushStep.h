#pragma once
// The yield sequence of a pushover case: displacement step number to the
// load factor and the elements yielding at that step. Its stored form and
// report belong to the pushover checks and are not built yet: writing and
// reading the block fail it.
#include <map>

#include "resulthub/records/DataBlock.h"
#include "resulthub/records/PushoverRecords.h"

namespace VnData {

class PushStep : public DataBlock {
public:
    static CVnDataBlock* createPushStep() { return new PushStep; }

    void GetDataType(CString& type) const override { type = "PushStep"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    std::map<int, PushStepData> m_mapStep;
};

}  // namespace VnData
