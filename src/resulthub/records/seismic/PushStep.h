#pragma once
// The yield sequence of a pushover case: displacement step number to the
// load factor and the elements yielding at that step. The solver writes it;
// the pushover checks read and report it.
//
// Stored form: unsigned 64-bit step count, then per step in ascending order
// the step number (int), the yielded elements (unsigned 64-bit count, then
// each id as int) and the load factor.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/seismic/PushoverRecords.h"

namespace VnData {

class PushStep : public DataBlock {
public:
    static CVnDataBlock* createPushStep() { return new PushStep; }

    void GetDataType(CString& type) const override { type = "PushStep"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void Print() const override;

    // The largest step number stored; 0 when none is.
    int GetMaxStepCount() const;
    // The first step whose yielded elements hold the element; 0 when none.
    int GetElementYieldStep(int element) const;
    // Null for a step the block lacks.
    const PushStepData* Find(int step) const;

    std::map<int, PushStepData> m_mapSteps;
};

}  // namespace VnData
