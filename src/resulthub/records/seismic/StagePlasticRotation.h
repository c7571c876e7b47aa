#pragma once
// The plastic rotations of the hinges of a stage, reported in order as 1,
// 2, ... Its stored form and report belong to the seismic results and are
// not built yet: writing and reading the block fail it.
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"

namespace VnData {

class StagePlasticRotation : public DataBlock {
public:
    static CVnDataBlock* createStagePlasticRotation() { return new StagePlasticRotation; }

    void GetDataType(CString& type) const override { type = "StagePlasticRotation"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    std::vector<PlasticRotationData> m_vecRotation;
};

}  // namespace VnData
