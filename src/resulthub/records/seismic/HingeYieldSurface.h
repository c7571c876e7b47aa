#pragma once
// The hinge curves of an earthquake stage by hinge name: the time-history
// hinges ("时程") and the fixed group of the pushover displacement hinges
// ("位移铰") and strength hinges ("强度铰"). Calc fills them from the hinges'
// entered values or from the interaction curves of their sections.
//
// Stored form: the three maps in this order, each an unsigned 64-bit count
// followed, per hinge in name order, by the name and the curve's form.
#include <array>
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"

class CVnResultHub;
class CVNF_Model;
class CVND_PlasticHinge;

namespace VnData {

class HingeYieldSurface : public DataBlock {
public:
    static CVnDataBlock* createHingeYieldSurface() { return new HingeYieldSurface; }

    void GetDataType(CString& type) const override { type = "HingeYieldSurface"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // Valid once any of the three maps holds a curve.
    bool IsDataValid() const override;
    void Print() const override;

    // The curves of every hinge of the earthquake stage, from its seismic
    // model and then each built pushover model in turn, a later model's
    // curve replacing an earlier one of the same hinge. True when any curve
    // was stored.
    bool Calc(CVnResultHub* hub, int quakeStage);
    // The curve of the hinge for kind 0 (time history), 1 (displacement
    // hinge) or 2 (strength hinge); false for another kind or an absent name.
    bool Find(int kind, const CString& hinge, PMCurve& out) const;

    std::map<CString, PMCurve> m_mapTimeHistory;
    // 0: the displacement hinges, 1: the strength hinges.
    std::array<std::map<CString, PMCurve>, 2> m_mapPushover;

private:
    void CalcModel(CVnResultHub* hub, int quakeStage, const CVNF_Model& model,
                   const std::vector<CVND_PlasticHinge>& hinges);
};

// The finite-element id of the plastic-hinge element of that hinge name in
// the model; 0 when no such element bears it.
int GetHingElementID(const CVNF_Model& model, const CString& hingeName);

}  // namespace VnData
