#pragma once
// The deflection (stiffness) increase factors of component sections: one
// section's factor with the stiffness values it comes from, and the block
// of all components of a stage per factor type 1 to 12 (the envelope
// selectors "MAX_N" to "MIN_MZ", map i for type i + 1) by component name.
#include <array>
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/Force.h"

class CVNF_Element;
class CVnResultHub;
struct _CompFemModel;
namespace Vn {
enum STAGE_TYPE : int;
}

namespace VnData {

class VnCompFlexIncreFactor {
public:
    // The short-term moment Ms: My of the section force.
    double GetMs() const { return m_Force[4]; }
    // By ascending Ms.
    bool operator<(const VnCompFlexIncreFactor& other) const { return GetMs() < other.GetMs(); }

    // The stiffness values and the factor of the record's element end by
    // the section checker; false when a check section, section instance,
    // position, connector layout, connector result or the check is missing.
    bool UpdateFactor(int componentType, CVnResultHub* hub, const _CompFemModel& component, int selector);

    // Every field but the element pointer.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // The stiffness values only when B was computed; the factor always.
    void Print() const;

    int m_nElementID = 0;
    int m_bLeft = 1;
    Force m_Force;
    double m_dMcr = 0.0;
    double m_dFactor = 1.0;
    double m_dIcr = 0.0;
    double m_dB0 = 0.0;
    double m_dBcr = 0.0;
    double m_dB = 0.0;
    double m_dEc = 0.0;
    double m_dI0 = 0.0;
    double m_dSpan = 0.0;
    double m_dPrestressDegree = 0.0;
    CString m_strComb;
    // 0: the operation stage.
    int m_nStage = 0;
    double m_dBs = 0.0;
    double m_dBSquare = 0.0;
    int m_bComposite = 0;
    const CVNF_Element* m_pElement = nullptr;
};

class VnFlexIncreFactor : public DataBlock {
public:
    static CVnDataBlock* createVnFlexIncreFactor() { return new VnFlexIncreFactor; }

    void GetDataType(CString& type) const override { type = "VnFlexIncreFactor"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void Print() const override;

    // The factors of the stage's components for the deflection (flag 1) or
    // the pre-camber check (flag 0), written when any was produced; whether
    // one was.
    static bool CalcFlex(Vn::STAGE_TYPE stageType, unsigned stage, CVnResultHub* hub, int flag);

    // The component's record of the selector 1 to 12; false, out untouched,
    // for another selector or a component the table lacks.
    bool Find(const CString& component, int selector, VnCompFlexIncreFactor& out) const;

    std::array<std::map<CString, VnCompFlexIncreFactor>, 12> m_mapFactor;
};

}  // namespace VnData
