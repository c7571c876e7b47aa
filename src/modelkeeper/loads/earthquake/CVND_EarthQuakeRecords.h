#pragma once
// The seismic settings of an earthquake stage: its general settings, what
// its analyses add to the structure, its response spectrum with the
// spectrum cases it hands to the post-processor, its time histories and its
// supplementary seismic forces. Plain value records that store, compare and
// exchange themselves.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/fem/design/CVND_FreedomRelease.h"
#include "modelkeeper/fem/design/CVND_NonlinearSupport.h"
#include "modelkeeper/fem/design/CVND_Restrain.h"
#include "modelkeeper/loads/earthquake/CVND_AddedMass.h"
#include "modelkeeper/loads/earthquake/CVND_AnalogDamper.h"
#include "modelkeeper/loads/earthquake/CVND_BendRigiRdjust.h"
#include "modelkeeper/loads/earthquake/CVND_FinitePoint.h"
#include "modelkeeper/loads/earthquake/CVND_PlasticHinge.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/stage/records/CVND_NodeConnection.h"
#include "modelkeeper/stage/records/CVND_Support.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNF_Element;
class CVNF_Model;

class CVND_EarthQuakeGeneral {
public:
    // Stored with version 5; the earlier layouts lack, from version 1 on,
    // the host text, the constant-axial-force switch, the second host pairs
    // and the check option.
    virtual void Serialize(CArchive& ar);
    // The settings up to the reference stage; reading keeps the host members.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    // The finite elements of the members verified in the dynamic analysis,
    // each once in ascending id order; false when there are none.
    bool GetDynAnalyElementList(const CVNF_Model& model, std::vector<CVNF_Element*>& out) const;

    int m_bAutoCalcEffRigi = 0;
    int m_nModeNum = 50;
    // The time-history to spectrum combination factor.
    double m_dSpectReduFactor = 0.8;
    double m_dInterForceReduFactor = 0.667;
    // The multi-wave combination principle; 0 takes the waves' maximum.
    int m_eHistPrinc = 0;
    // The members the dynamic analysis verifies.
    std::vector<CVND_ConstructSet> m_sDynAnalysisCheck;
    int m_bPermanentStiffness = 0;
    double m_dDampRatio = 0.05;
    // The normal-section check method (0 to 3).
    int m_eNormSectCheck = 1;
    CString m_sReferStage;
    // Host values; stored only.
    double m_dAuxFactor = 2.0;
    std::vector<std::pair<CString, double>> m_vecAuxFactorPairs;
    std::vector<CString> m_vecAuxNames;
    CString m_sAuxText;
    // Every section is checked as a bending member, whatever its component
    // says.
    int m_bConstAxialForce = 0;
    std::vector<std::pair<CString, double>> m_vecAuxFactorPairs2;
    // Not 0: normal-section method 1 whatever m_eNormSectCheck says.
    int m_nCheckOption = 0;
};

// What the seismic analyses add to the structure: masses, stiffness
// adjustments, dampers, plastic hinges, supports, nonlinear supports,
// master-slave restraints, node connections and degree-of-freedom releases.
class CVND_EarthQuakeModelModify {
public:
    virtual void Serialize(CArchive& ar);
    // The releases have no JSON form.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    bool IsDataSame(const CVND_EarthQuakeModelModify& other) const;

    std::vector<CVND_NodeQuality> m_vecNodeQuality;
    std::vector<CVND_CompQuality> m_vecComponentQuality;
    std::vector<CVND_BendRigiRdjust> m_vecBendRigiRdjust;
    std::vector<CVND_AnalogDamper> m_vecAnalogDamper;
    std::vector<CVND_PlasticHinge> m_vecPlasticHinge;
    std::vector<CVND_Support> m_vecSupportConstrian;
    std::vector<CVND_NonlinearSupport> m_vecNonlinearSupportConstrian;
    std::vector<CVND_Restrain> m_vecRestrainConstrian;
    std::vector<CVND_NodeConnection> m_vecNodeConnection;
    std::vector<CVND_FreedomRelease> m_vecFreedomRelease;
};

// A spectrum function: the spectrum type with the parameters of its formula,
// or the points of a user-defined spectrum.
class CVND_EarthQuakeResponseSpectrumFunc {
public:
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    bool IsDataSame(const CVND_EarthQuakeResponseSpectrumFunc& other) const;

    int m_bCustom = 0;
    CString m_eRespSpecType;
    // Each a parameter's name and its value as text.
    std::vector<std::pair<CString, CString>> m_left_param;
    std::vector<CVND_FinitePoint> m_HorSpectrumPoint;
};

// A direction kind of a spectrum: 0 and 1 the two horizontal directions,
// 2 the vertical one.
struct VND_Spectrum {
    int m_nDirection = 0;
};

// One spectrum case as the post-processor runs it: the directions loaded,
// the case's value and its number, from 1.
struct VND_SpectrumCase {
    // True when a direction is loaded.
    bool IsValid() const { return m_bX == 1 || m_bY == 1 || m_bZ == 1; }
    // The directions loaded, in the order 0, 1, 2.
    void ToList(std::vector<VND_Spectrum>& out) const;

    int m_bX = 0;
    int m_bY = 0;
    int m_bZ = 0;
    double m_dValue = 0.0;
    int m_nIndex = 0;
};

class CVND_EarthQuakeResponseSpectrum {
public:
    // Stored with version 6; the earlier layouts lack, from version 1 on,
    // the case values, the host map, records, text and option.
    virtual void Serialize(CArchive& ar);
    // The functions, the angle, the directions, the combination settings
    // and the case values; reading keeps the other members.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The functions, angle, directions, combination settings and case
    // values; not the host members.
    bool IsDataSame(const CVND_EarthQuakeResponseSpectrum& other) const;

    // The direction kinds of m_eEqDir in order (a text that is no number
    // gives 0); the list is replaced.
    void GetSpectrums(std::vector<VND_Spectrum>& out) const;
    // One case per entry of m_vecCaseValue, each loading the directions that
    // m_eEqDir names; the list is replaced.
    void GetSpectrums(std::vector<VND_SpectrumCase>& out) const;
    // The share of the other directions' effects in a direction
    // combination: the 100 % + 30 % rule of the seismic design codes.
    double GetDirectionCombFactor() const { return 0.3; }

    // A host record: a value with its name and id; stored only.
    struct AuxRecord {
        // Its id, name and value, in this order.
        void Serialize(CArchive& ar);

        double m_dValue = 0.0;
        CString m_strName;
        int m_nID = 0;
    };

    CVND_EarthQuakeResponseSpectrumFunc m_HorSpectrumFunc;
    CVND_EarthQuakeResponseSpectrumFunc m_VerSpectrumFunc;
    double m_dLongiAngle = 0.0;
    // Each the decimal text of a direction kind.
    std::vector<CString> m_eEqDir;
    int m_eVibrCombMethod = 0;
    // How the directions' effects combine; handed on to the combination.
    int m_eDirCombMethod = 0;
    int m_eEffectNegativeRule = 0;
    // The input angles in degrees, in the user's order: one spectrum case
    // each.
    std::vector<double> m_vecCaseValue;
    // Host data; stored only.
    std::map<CString, double> m_mapAuxValue;
    std::vector<AuxRecord> m_vecAuxRecord;
    // The supplementary seismic force set against the longitudinal
    // earthquake; stored only.
    CString m_sAuxText;
    int m_nAuxOption = 0;
};

class CVND_EarthQuakeTimeHistory {
public:
    // Stored with version 2; version 1 has no longitudinal angle list.
    virtual void Serialize(CArchive& ar);
    // Every member but the host value.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member but the host value.
    bool IsDataSame(const CVND_EarthQuakeTimeHistory& other) const;

    // The analysis time points: the whole number of steps in the total time
    // and the start (the quotient taken a hair above, so that 0.3 s in steps
    // of 0.1 s gives four points); 1 for a zero step.
    int GetTimeTickCount() const;

    CString m_sLoadCase;
    int m_nMethod = 0;
    double m_dLongEqAngle = 0.0;
    // The names of the waves acting in the three directions.
    CString m_Longitudinal;
    CString m_Transverse;
    CString m_Vertical;
    double m_dTotalTime = 0.0;
    double m_dAnalysisStepTime = 0.0;
    // The output interval, in analysis steps (at least 1).
    double m_dOutputStepTime = 0.0;
    int m_bNonLinear = 0;
    int m_nMaxIterNum = 0;
    double m_dRayleDampPeriod1 = 0.0;
    double m_dRayleDampPeriod2 = 0.0;
    int m_step = 1;
    double m_Tol = 0.0;
    // Damping ratios.
    std::vector<double> m_Ksi;
    // The longitudinal earthquake angles in degrees, one load case each;
    // empty for m_dLongEqAngle alone.
    std::vector<double> m_vecAuxValues;
    int m_nAuxOption = 0;
};

class CVND_EarthQuakeSupplementSeismicForce {
public:
    CVND_EarthQuakeSupplementSeismicForce() = default;
    explicit CVND_EarthQuakeSupplementSeismicForce(const CString& loadCase) : m_sLoadCase(loadCase) {}

    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The case name and the three load lists.
    bool IsDataSame(const CVND_EarthQuakeSupplementSeismicForce& other) const;

    CString m_sLoadCase;
    std::vector<CVND_Concload> m_vecConcload;
    std::vector<CVND_LinearLoad> m_vecLinearLoad;
    std::vector<CVND_UniformLoad> m_vecUniformLoad;
    int m_nAuxOption = 0;
};
