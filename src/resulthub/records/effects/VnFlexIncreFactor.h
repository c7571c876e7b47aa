#pragma once
// The deflection (stiffness) increase factors of component sections: one
// section's factor with the stiffness values it comes from, and the block
// of all components of a stage per factor type 1 to 12 (the envelope
// selectors "MAX_N" to "MIN_MZ", map i for type i + 1) by component name.
// The block's stored form belongs to the serviceability checks and is not
// built yet: writing or reading it fails the block.
#include <array>
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/Force.h"

class CVNF_Element;

namespace VnData {

class VnCompFlexIncreFactor {
public:
    // The short-term moment Ms: My of the section force.
    double GetMs() const { return m_Force[4]; }
    // By ascending Ms.
    bool operator<(const VnCompFlexIncreFactor& other) const { return GetMs() < other.GetMs(); }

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

    // The component's record of the selector 1 to 12; false, out untouched,
    // for another selector or a component the table lacks.
    bool Find(const CString& component, int selector, VnCompFlexIncreFactor& out) const;

    std::array<std::map<CString, VnCompFlexIncreFactor>, 12> m_mapFactor;
};

}  // namespace VnData
