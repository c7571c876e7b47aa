#pragma once
// The records of an earthquake stage that the load-case lists and the
// plastic-hinge queries read: its general data, its model modifications, its
// response spectrum, time histories, supplementary forces and push-over
// cases. Their further settings come with the seismic records.
#include <vector>

#include "modelkeeper/component/CVND_ConstructSet.h"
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

class CVND_ResponseSpectrum {
public:
    // "0" longitudinal, "1" transverse, any other text vertical.
    std::vector<CString> m_eEqDir;
    int m_eEffectNegativeRule = 0;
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

class CVND_PushOver {
public:
    CString m_sLoadCase;
    int m_eNormSectCheck = 0;
    std::vector<CVND_ConstructSet> m_sDuctile;
};
