#pragma once
// The hinge rotation checks of every nonlinear time-history case by case
// name. It is valid once it holds a case, even one whose own check holds no
// hinge.
//
// Stored form: an unsigned 64-bit case count, then per case its name and
// its hinges (count, then per hinge its name and its checks).
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/seismic/AngleCheckRecords.h"

namespace VnData {

class NoneLinearTimeHistoryAngleChecks : public DataBlock {
public:
    static CVnDataBlock* createNoneLinearTimeHistoryAngleChecks() { return new NoneLinearTimeHistoryAngleChecks; }

    void GetDataType(CString& type) const override { type = "NoneLinearTimeHistoryAngleChecks"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void Print() const override;
    bool IsDataValid() const override { return !m_mapCases.empty(); }

    bool Find(const CString& timeHistory, NoneLinearTimeHistoryAngleCheck& out) const;

    std::map<CString, NoneLinearTimeHistoryAngleCheck> m_mapCases;
};

}  // namespace VnData
