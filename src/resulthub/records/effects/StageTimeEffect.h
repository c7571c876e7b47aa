#pragma once
// The time-history results of one earthquake stage: its element and node
// effects and their envelopes per group case. The seismic results compute
// and store it; its stored form belongs to them and is not built yet, so
// writing and reading the block fail it.
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/NodeEffectResults.h"

namespace VnData {

class StageTimeEffect : public DataBlock {
public:
    static CVnDataBlock* createStageTimeEffect() { return new StageTimeEffect; }

    void GetDataType(CString& type) const override { type = "StageTimeEffect"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    using DataBlock::Print;
    void Print() const override {}

    // The earthquake stage, from 1; 0 until set.
    unsigned int m_nStage = 0;
    ElementResults m_ElementResults;
    NodeEffectResults m_NodeResults;
    // Group case to its envelopes.
    std::map<CString, ElementResults> m_mapGroupElement;
    // Kept in memory only: never part of the stored block.
    std::map<CString, NodeEffectResults> m_mapGroupNode;
};

}  // namespace VnData
