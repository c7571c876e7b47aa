#pragma once
// The results of one analysis stage: element forces, element displacements
// and reactions. The combination item keeps one per pushover step, and the
// modal and buckling modes extend it with their mode shapes.
//
// Stored form: the forces, the displacements and the reactions, each as its
// block writes itself.
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/forces/ReactionRsts.h"

namespace VnData {

class StgBasicRst;

class StageEffect : public DataBlock {
public:
    static CVnDataBlock* createStageEffect() { return new StageEffect; }

    void GetDataType(CString& type) const override { type = "StageEffect"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // Rebuilds the three parts from a stage's results: the element forces,
    // the element displacements (single effects) and the reactions.
    void From(const StgBasicRst& stage);

    using DataBlock::Print;
    // Forces: the element forces and displacements, each under its heading;
    // otherwise the reactions as forces and then as displacements.
    void Print(bool forces) const;
    // The report shows the mode shape: the element displacements only.
    void Print() const override;

protected:
    // The three bodies, for the modes that store them after their own values.
    void WriteEffects(CVnBlockFile* file) const;
    void ReadEffects(CVnBlockFile* file);

public:

    ElementResults m_Forces;
    ElementResults m_Displaces;
    ReactionRsts m_Reactions;
};

}  // namespace VnData
