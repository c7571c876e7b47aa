#pragma once
// The results of one analysis stage: element forces, element displacements
// and reactions. The combination item keeps one per pushover step, and the
// modal and buckling modes extend it with their mode shapes. Its stored form
// is the solver's and is not built yet: writing and reading the block (and
// the modal and buckling blocks) fail it.
#include "resulthub/records/DataBlock.h"
#include "resulthub/results/ElementResults.h"
#include "resulthub/results/ReactionRsts.h"

namespace VnData {

class StageEffect : public DataBlock {
public:
    static CVnDataBlock* createStageEffect() { return new StageEffect; }

    void GetDataType(CString& type) const override { type = "StageEffect"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    ElementResults m_Forces;
    ElementResults m_Displaces;
    ReactionRsts m_Reactions;
};

}  // namespace VnData
