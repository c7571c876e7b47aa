#pragma once
// The total earthquake action of one earthquake stage: per element end and
// per support node the envelope of the time-history results and of the
// response-spectrum results combined over the earthquake directions, once
// for forces and once for displacements. Calc files it as single-component
// blocks under the earthquake summary paths, where the combination, the
// checks and the queries find the load case "地震总作用".
//
// Stored form: the stage (unsigned 32-bit), the element results' body, the
// support results' body, then an unsigned 64-bit count of group cases and
// per case its name and its element results' body. The per-group support
// results are never stored.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/NodeEffectResults.h"

class CVnResultHub;
class CVNF_Node;
class CVND_EarthQuakeStage;

namespace Vn {
struct LoadCase;
}

namespace VnData {

class ElementEffect;
class NodeEffect;

class StageTimeEffect : public DataBlock {
public:
    static CVnDataBlock* createStageTimeEffect() { return new StageTimeEffect; }

    void GetDataType(CString& type) const override { type = "StageTimeEffect"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    using DataBlock::Print;
    void Print() const override {}

    // Computes and files the stage's total action of the elements and then
    // of the supports: forces when isForce is non-zero, else displacements.
    // Nothing happens without a model or when the stage is no earthquake
    // stage.
    void Calc(CVnResultHub* hub, int isForce);
    // Both ends of one element, the first end (side true) first.
    void Calc_Element(CVnResultHub* hub, int elementId, ElementEffect& effect, int isForce);
    // One end: the spectrum action, reduced when the stage has time
    // histories, enveloped with what the effect holds at that end.
    void Calc_Sect(CVnResultHub* hub, int elementId, bool side, ElementEffect& effect, int isForce);
    void Calc_Node(CVnResultHub* hub, CVNF_Node* node, NodeEffect& effect, int isForce);
    // The envelope over the stage's spectrum cases of the direction
    // combinations, the counteracting cases relieving the X values.
    void Calc_Sect_Spectrum(CVnResultHub* hub, int elementId, bool side, ElementEffect& out, int isForce);
    void Calc_Support_Spectrum(CVnResultHub* hub, CVNF_Node* node, NodeEffect& out, int isForce);
    // The stored envelope of all time-history waves for the listed elements
    // (nodes by finite-element id); false, out empty, without that block.
    bool Get_Sect_TimeHistory(CVnResultHub* hub, int isForce, const std::vector<int>& elementIds,
                              std::map<int, ElementEffect>& out) const;
    bool Get_Node_TimeHistory(CVnResultHub* hub, int isForce, const std::vector<CVNF_Node*>& nodes,
                              std::map<int, NodeEffect>& out) const;
    // The stage model's load cases named as the spectrum's counteracting
    // case, in list order.
    void GetCouteractLoadCase(CVnResultHub* hub, std::vector<Vn::LoadCase>& out) const;

    // The writers of the blocks: six components, maximum and minimum.
    void Save(CVnResultHub* hub, bool isElement, int isForce);
    void SaveElementRst(CVnResultHub* hub, bool isMax, int isForce);
    void SaveNodeRst(CVnResultHub* hub, bool isMax, int isForce);
    void SaveWaveEnvelop(CVnResultHub* hub, bool isElement, int isForce);
    void SaveElementRst_WaveEnvelop(CVnResultHub* hub, bool isMax, int isForce);
    void SaveNodeRst_WaveEnvelop(CVnResultHub* hub, bool isMax, int isForce);

    // The earthquake stage, from 1; 0 until set.
    unsigned int m_nStage = 0;
    ElementResults m_ElementResults;
    NodeEffectResults m_NodeResults;
    // Group case to its envelopes.
    std::map<CString, ElementResults> m_mapGroupElement;
    // Kept in memory only: never part of the stored block.
    std::map<CString, NodeEffectResults> m_mapGroupNode;

private:
    const CVND_EarthQuakeStage* Stage(const CVnResultHub* hub) const;
};

}  // namespace VnData
