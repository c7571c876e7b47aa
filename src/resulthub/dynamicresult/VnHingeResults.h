#pragma once
// The time history of the plastic-hinge elements of a nonlinear time-history
// analysis. Only its key and validity are here: its records and stored form
// belong to the dynamic results and are not built yet, so writing and
// reading the block fail it, and it is valid once it holds an element,
// which it cannot hold yet.
#include "resulthub/records/DataBlock.h"

namespace VnData {

class VnHingeResults : public DataBlock {
public:
    static CVnDataBlock* createVnHingeResults() { return new VnHingeResults; }

    void GetDataType(CString& type) const override { type = "VnHingeResults"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    bool IsDataValid() const override { return false; }
};

}  // namespace VnData
