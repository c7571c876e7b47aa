#pragma once
// The hinge rotation checks of every nonlinear time-history case by case
// name. It is valid once it holds a case, even one whose own check holds no
// hinge. Its stored form and report belong to the seismic checks and are
// not built yet: writing and reading the block fail it.
#include <map>

#include "resulthub/records/seismic/AngleCheckRecords.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class NoneLinearTimeHistoryAngleChecks : public DataBlock {
public:
    static CVnDataBlock* createNoneLinearTimeHistoryAngleChecks() { return new NoneLinearTimeHistoryAngleChecks; }

    void GetDataType(CString& type) const override { type = "NoneLinearTimeHistoryAngleChecks"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    bool IsDataValid() const override { return !m_mapCase.empty(); }

    std::map<CString, NoneLinearTimeHistoryAngleCheck> m_mapCase;
};

}  // namespace VnData
