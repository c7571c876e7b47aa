#pragma once
// The overturning axis results of a stage by body name. The result file
// holds it; the system reads, prints and queries it and never writes one of
// its own.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/overturning/OverTurnAxisRecords.h"

namespace VnData {

class VnOverTurnStageRst : public DataBlock {
public:
    static CVnDataBlock* createVnOverTurnStageRst() { return new VnOverTurnStageRst; }

    void GetDataType(CString& type) const override { type = "VnOverTurnStageRst"; }
    // The bodies in name order, each its name and its axes.
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void Print() const override;

    // Null when the stage has no body of the name.
    const VnOverTurnRst* Find(const CString& body) const;

    std::map<CString, VnOverTurnRst> m_mapBody;
};

}  // namespace VnData
