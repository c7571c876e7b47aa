#pragma once
// The overturning axis results of a stage by body name. Its stored form and
// report belong to the overturning check and are not built yet: writing and
// reading the block fail it.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/overturning/OverTurnAxisRecords.h"

namespace VnData {

class VnOverTurnStageRst : public DataBlock {
public:
    static CVnDataBlock* createVnOverTurnStageRst() { return new VnOverTurnStageRst; }

    void GetDataType(CString& type) const override { type = "VnOverTurnStageRst"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    std::map<CString, VnOverTurnRst> m_mapBody;
};

}  // namespace VnData
