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

    double m_dLoadFactor = 0.0;
    // The elements that yield at this step.
    std::vector<int> m_vecElement;
};

// The rotation history of one hinge while its allowed rotation is still
// ahead: load step to (rotation, allowed rotation).
struct HingeTempCheck {
    std::map<int, pair> m_mapStep;
    int m_nElementID = 0;
};

// The rotation check of one hinge about one axis.
struct AllowedRotatePoint {
    bool IsReach() const { return m_nLoadStep != kStepNotReached; }

    // <实际角度>, <容许转角>
    double m_dRotation = 0.0;
    // Not 2π to full precision: the value the checks have always compared with.
    double m_dAllowed = 6.2831854;
    // <总轴力>, <增量轴力>, <阶段累计轴力>
    double m_dTotalN = 0.0;
    double m_dIncrementN = 0.0;
    double m_dStageN = 0.0;
    // <等效屈服曲率>, <等效屈服弯矩>
    double m_dYieldPhai = 0.0;
    double m_dYieldMoment = 0.0;
    // <塑性铰名称>
    CString m_strHingeName;
    // <荷载步>: the step at which the allowed rotation is reached.
    int m_nLoadStep = kStepNotReached;
    // <关联单元号>
    int m_nElementID = 0;
    // <是否为左侧>: 1 when the hinge sits at its element's left end.
    int m_bLeft = 1;
    // <等效塑性铰长度>, <塑性铰单元号>
    double m_dHingeLength = 0.0;
    int m_nHingeElementID = 0;
    // Neither stored nor printed.
    long long m_nReserved = 0;
    // <未达到容许转角位移>: hinge name to its history.
    std::map<CString, HingeTempCheck> m_mapPending;
};

// The rotation check of one hinge about both axes.
struct AllowedRotatePoints {
    // By the earlier of the two load steps; records whose earlier steps are
    // equal are not ordered.
    bool operator<(const AllowedRotatePoints& other) const;
    int GetFirstStep() const;

    // <绕Y轴>, <绕Z轴>
    AllowedRotatePoint m_Y;
    AllowedRotatePoint m_Z;
    // <屈服步数>
    int m_nYieldStep = kStepNotReached;
};

// Hinge name to its rotation check.
using AllRotatedPoints = std::map<CString, AllowedRotatePoints>;

// The shear check of one plastic-hinge zone in one direction.
struct HingeShear {
    // Stored and restored, printed nowhere.
    int m_nCode = 0;
    // <设计剪力Vc0>, <初始剪力Vc1>, <抗剪承载力Vu>
    double m_dVc0 = 0.0;
    double m_dVc1 = 0.0;
    double m_dVu = 0.0;
    // <验算方向>: 1 the Y direction, 0 the Z direction.
    int m_nDirection = 0;
    // <最小轴力Pc>, <初始轴力N>
    double m_dPc = 0.0;
    double m_dN = 0.0;
    // <塑性铰至反弯点距离H>
    double m_dH = 0.0;
    // <曲率φy>, <弹性模量Ec>, the inertia about the axis of the check and
    // <截面惯量调整系数kI>
    double m_dPhaiY = 0.0;
    double m_dEc = 0.0;
    double m_dI = 0.0;
    double m_dKI = 0.0;
    // <塑性转角θp>, <需求位移Δp>, <屈服位移Δy>
    double m_dThetaP = 0.0;
    double m_dDeltaP = 0.0;
    double m_dDeltaY = 0.0;
    // <关联单元ID>, <塑性铰单元ID>
    int m_nElementID = 0;
    int m_nHingeElementID = 0;
    // <延性系数μ>, <达到需求位移步>
    double m_dMu = 0.0;
    int m_nDemandStep = 0;
    // The related element's section positions and moments (left, right),
    // its moment at the hinge and the hinge moment.
    std::array<double, 2> m_dSectionPosition{};
    std::array<double, 2> m_dSectionMoment{};
    double m_dHingePositionMoment = 0.0;
    double m_dHingeMoment = 0.0;
    // <关联单元附加内力>: load-case name to the forces at both ends.
    std::map<CString, ForcePair> m_mapAddForce;
    // When set, the hoop ratio is verified as well: <配箍率验算> (ρs, ρs_min).
    bool m_bHoopRate = false;
    std::vector<std::pair<double, double>> m_vecHoopRate;
};

// Hinge name to its shear check.
using HingeShears = std::map<CString, HingeShear>;

// One plastic hinge as the hinge checks collect it.
struct HingeInfo {
    const CVNF_Element* m_pElement = nullptr;
    // The hinge's link element id, made positive; the side is 1 when it
    // was given negative.
    int m_nElementID = 0;
    int m_nSide = 0;
    // The equivalent plastic hinge length about the first and the second axis.
    std::array<double, 2> m_dHingeLength{};
    CString m_strName;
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
