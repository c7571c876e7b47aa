#pragma once
// The records of the pushover analysis and of the plastic-hinge checks of an
// earthquake stage: which elements yield at which displacement step, the
// allowed and reached rotation of every hinge about its two axes, the shear
// check of every hinge zone, and what a hinge section's analysis needs. The
// seismic and pushover checks fill, store and report them.
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/blockstore/VnDataPair.h"
#include "resulthub/results/forces/ForcePair.h"

class CVnBlockFile;
class CVNF_Element;
class CVNF_Model;
class CVNM_SynModel;

namespace VnData {

// The step of a rotation that has not been reached ("未屈服" where a yield
// step is reported).
constexpr int kStepNotReached = 1000000000;

// One displacement step of a pushover case.
struct PushStepData {
    bool IsYield(int element) const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    double m_dFactor = 0.0;
    // The elements that yield at this step.
    std::vector<int> m_vecYieldElements;
};

// The rotation history of one hinge while its allowed rotation is still
// ahead: load step to (rotation, allowed rotation).
struct HingeTempCheck {
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    std::map<int, pair> m_mapSteps;
    int m_nElementID = 0;
};

// The rotation check of one hinge about one axis.
struct AllowedRotatePoint {
    bool IsReach() const { return m_nStep != kStepNotReached; }
    bool IsDefaultStep() const { return m_nStep == kStepNotReached; }
    // Takes the other point whole, history included, when it reaches at an
    // earlier step; true then.
    bool Merge(const AllowedRotatePoint& other);
    // Records (rotation, allowed rotation) at the step in the hinge's history.
    void SetTempData(const CString& hinge, int element, int step, double rotation, double allowed);
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    // <实际角度>, <容许转角>
    double m_dRotation = 0.0;
    // Not 2π to full precision: the value the checks have always compared with.
    double m_dAllowedRotation = 6.2831854;
    // <总轴力> (the analysis force, sign reversed), <增量轴力>, <阶段累计轴力>
    double m_dTotalN = 0.0;
    double m_dIncrementN = 0.0;
    double m_dStageN = 0.0;
    // <等效屈服曲率>, <等效屈服弯矩>
    double m_dYieldCurvature = 0.0;
    double m_dYieldMoment = 0.0;
    // <塑性铰名称>
    CString m_strHinge;
    // <荷载步>: the step at which the allowed rotation is reached.
    int m_nStep = kStepNotReached;
    // <关联单元号>
    int m_nElement = 0;
    // <是否为左侧>: 1 when the hinge sits at its element's left end.
    int m_nLeft = 1;
    // <等效塑性铰长度>, <塑性铰单元号>
    double m_dHingeLength = 0.0;
    int m_nHingeElement = 0;
    // The linked element while the check runs; not stored.
    const CVNF_Element* m_pElement = nullptr;
    // <未达到容许转角位移>: hinge name to its history.
    std::map<CString, HingeTempCheck> m_mapTemp;
};

// The rotation check of one hinge about both axes.
struct AllowedRotatePoints {
    bool IsReachAll() const { return m_ptY.IsReach() && m_ptZ.IsReach(); }
    // The earlier of the two steps; -1 when neither is positive.
    int GetStep() const;
    bool Merge(const AllowedRotatePoints& other);
    // By the earlier of the two steps; records whose earlier steps are
    // equal are not ordered.
    bool operator<(const AllowedRotatePoints& other) const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    // <绕Y轴>, <绕Z轴>
    AllowedRotatePoint m_ptY;
    AllowedRotatePoint m_ptZ;
    // <屈服步数>
    int m_nYieldStep = kStepNotReached;
};

// Hinge name to its rotation check.
struct AllRotatedPoints : std::map<CString, AllowedRotatePoints> {
    // Inserts the record, or merges it into the one stored under the name.
    void AddHinge(const CString& hinge, const AllowedRotatePoints& record);
    bool IsHingeReachAll(const CString& hinge) const;
    // The record that reaches first; among equal steps the first hinge by
    // name. An empty map leaves out as it was.
    void FindFirst(AllowedRotatePoints& out) const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;
};

// The shear check of one plastic-hinge zone in one direction.
struct HingeShear {
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    // 1 when the ductility-based quantities (μ to the hinge moment) are
    // filled; only then are they reported.
    int m_nType = 0;
    // <设计剪力Vc0>, <初始剪力Vc1>, <抗剪承载力Vu>
    double m_dVc0 = 0.0;
    double m_dVc1 = 0.0;
    double m_dVu = 0.0;
    // <验算方向>: 1 the Y direction, 0 the Z direction.
    int m_nDirY = 0;
    // <最小轴力Pc>, <初始轴力N>
    double m_dPc = 0.0;
    double m_dN = 0.0;
    // <塑性铰至反弯点距离H>
    double m_dH = 0.0;
    // <曲率φy>, <弹性模量Ec>, the inertia about the axis of the check and
    // <截面惯量调整系数kI>
    double m_dPhiY = 0.0;
    double m_dEc = 0.0;
    double m_dI = 0.0;
    double m_dKI = 0.0;
    // <塑性转角θp>, <需求位移Δp>, <屈服位移Δy>
    double m_dThetaP = 0.0;
    double m_dDeltaP = 0.0;
    double m_dDeltaY = 0.0;
    // <关联单元ID>, <塑性铰单元ID>
    int m_nElement = 0;
    int m_nHingeElement = 0;
    // <延性系数μ>, <达到需求位移步>
    double m_dMu = 0.0;
    int m_nStep = 0;
    // The linked element's section positions and moments (left, right),
    // its moment at the hinge and the hinge moment.
    std::array<double, 2> m_dSectPos{};
    std::array<double, 2> m_dSectM{};
    double m_dHingePosM = 0.0;
    double m_dHingeM = 0.0;
    // <关联单元附加内力>: load-case name to the forces at both ends.
    std::map<CString, ForcePair> m_mapAddForce;
    // An input of the check: the hoop ratio is verified as well. Not stored.
    bool m_bHoopCheck = false;
    // <配箍率验算> (ρs, ρs_min).
    std::vector<std::pair<double, double>> m_vecHoopRate;
};

// Hinge name to its shear check.
struct HingeShears : std::map<CString, HingeShear> {
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;
};

// One plastic hinge as the hinge checks collect it.
struct HingeInfo {
    const CVNF_Element* m_pElement = nullptr;
    // The linked element and whether the hinge sits at its left end (1).
    unsigned m_nElement = 0;
    unsigned m_nLeft = 0;
    // The equivalent plastic hinge length about Y, then about Z.
    std::array<double, 2> m_dLength{};
    CString m_strHinge;
};

// What the moment-curvature and interaction-curve analysis of a hinge
// section needs. The models and the element are the caller's; copies share
// them.
struct HingPropData {
    // True: the element's left end ("左"); false: the right end ("右").
    bool m_bLeft = true;
    // Handed to the interaction curves as their seismic-data switch.
    bool m_bSeismicData = true;
    // The earthquake stage the section checker is asked for.
    unsigned m_nStage = 0;
    CString m_strHinge;
    // The stage's finite-element model: its stage and push-over case name
    // the detail files.
    CVNF_Model* m_pFemModel = nullptr;
    CVNM_SynModel* m_pModel = nullptr;
    const CVNF_Element* m_pElement = nullptr;
};

}  // namespace VnData
