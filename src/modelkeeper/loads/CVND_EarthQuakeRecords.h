#pragma once
// The records of an earthquake stage that the load-case lists and the
// plastic-hinge queries read: its general data, its model modifications, its
// response spectrum, time histories, supplementary forces and push-over
// cases. Their further settings come with the seismic records.
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/loads/CVND_PlasticHinge.h"
#include "platform/afx/CString.h"

class CVND_EarthQuakeGeneral {
public:
    int m_nModeNum = 0;
    // Above 1: the normal sections of the listed element sets are checked
    // in the dynamic analysis.
    int m_eNormSectCheck = 0;
    std::vector<CVND_ConstructSet> m_sDynAnalysisCheck;
    // How the effects of several waves combine; 0 their maximum.
    int m_nMWaveCombPrinciple = 0;
};

// A bending-rigidity adjustment of the elements of one set.
class CVND_BendRigiAdjust {
public:
    CVND_ConstructSet m_sElement;
};

class CVND_EarthQuakeModelModify {
public:
    std::vector<CVND_PlasticHinge> m_vecPlasticHinge;
    std::vector<CVND_BendRigiAdjust> m_vecBendRigiRdjust;
};

// One response-spectrum case as the post-processor runs it: which of the
// directions 0 (longitudinal), 1 (transverse) and 2 (vertical) are loaded,
// the case's value and its number, from 1.
struct VND_SpectrumCase {
    int m_bX = 0;
    int m_bY = 0;
    int m_bZ = 0;
    double m_dValue = 0.0;
    int m_nIndex = 0;
};

class CVND_ResponseSpectrum {
public:
    // One case per entry of m_vecCaseValue, each loading the directions
    // that m_eEqDir names; the list is replaced.
    void GetSpectrums(std::vector<VND_SpectrumCase>& out) const;
    // The share of the other directions' effects in a direction
    // combination: the 100 % + 30 % rule of the seismic design codes.
    double GetDirectionCombFactor() const { return 0.3; }

    // "0" longitudinal, "1" transverse, any other text vertical.
    std::vector<CString> m_eEqDir;
    // How the directions' effects combine; handed on to the combination.
    int m_eDirCombMethod = 0;
    int m_eEffectNegativeRule = 0;
    // One entry per spectrum case.
    std::vector<double> m_vecCaseValue;
};

class CVND_EarthQuakeTimeHistory {
public:
    CString m_sLoadCase;
    double m_dLongEqAngle = 0.0;
    // The longitudinal earthquake angles; empty means m_dLongEqAngle alone.
    std::vector<double> m_vecLongEqAngle;
    double m_dOutputStepTime = 0.0;
};

class CVND_SupplementSeismicForce {
public:
    CString m_sLoadCase;
};

// A push-over case as the stage builds it for the analysis: its name, its
// hinges (1 strength hinges, otherwise displacement hinges) and whether its
// stage model was generated.
class CVND_PushOverCase {
public:
    CString m_strName;
    int m_nKind = 0;
    int m_bGenerated = 0;
};

// A node whose displacement a push-over case checks: the node, the
// direction, the target displacement, and the factor on the seismic
// displacement compared with the push-over one there.
class CVND_MonitoredNode {
public:
    CVND_NodeSet m_MonitoredNodeID;
    int m_Monitoredir = 0;
    double m_DispMag = 0.0;
    double m_dAuxFactor = 1.0;
};

class CVND_PushOver {
public:
    CString m_sLoadCase;
    std::vector<CVND_MonitoredNode> m_vecDispCheckNode;
    int m_eNormSectCheck = 0;
    std::vector<CVND_ConstructSet> m_sDuctile;
};
