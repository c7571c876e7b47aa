#pragma once
// The pushover rotation check of the plastic hinges of one pushover case of
// an earthquake stage: for every hinge and each of its two local axes, the
// first step at which its rotation reaches the allowed rotation, and the
// first step at which its hinge element yields.
#include <array>
#include <functional>

#include "platform/afx/CString.h"
#include "resulthub/records/seismic/PushoverRecords.h"

class CVnResultHub;
class CVND_PlasticHinge;
class CVNF_Element;

namespace VnData {

class Displace;
struct MomentPhaiParams;

// The equivalent plastic-hinge length of the hinge about Y (aboutY set) or
// Z: the entered length when positive, else the seismic code's length of
// the element end's check section with the negated entry as the member
// length; 0 without a section.
double GetEquivalentHingeLength(const CVND_PlasticHinge& hinge, const CVnResultHub* hub, bool aboutY, unsigned element,
                                bool left);

// One hinge as the check follows it through the steps.
struct PushoverHinge {
    CString m_strHinge;
    int m_nHingeElement = 0;
    int m_nElement = 0;
    int m_nLeft = 0;
    const CVNF_Element* m_pElement = nullptr;
    // The equivalent hinge lengths and the entered permitted angles, about
    // Y then Z.
    std::array<double, 2> m_dLength{};
    std::array<double, 2> m_dPermitted{};
    // The allowed rotations come from a moment-curvature analysis of the
    // check section instead of the entered angles.
    bool m_bMomentCurvature = false;
};

class CPushOverCalcItem {
public:
    // What the check reads of the results. Each one left empty is answered
    // from the post-processor.
    struct Queries {
        // The hinge's deformation in its axes at a step of the case.
        std::function<bool(const CString& hinge, int step, Displace& out)> deformation;
        // The yielded elements of a step; null when the step is not stored.
        std::function<const PushStepData*(int step)> stepData;
        // The axial force of the hinge element at a step (0 when not stored).
        std::function<double(const AllowedRotatePoint& point, int step)> pushAxialForce;
        // The stage-accumulated axial force of the linked element's end;
        // false when not stored.
        std::function<bool(const AllowedRotatePoint& point, double& axial)> stageAxialForce;
        // The moment-curvature analysis of the linked element's check
        // section; false without a section or when the analysis fails.
        std::function<bool(const CString& hinge, const AllowedRotatePoint& point, MomentPhaiParams& params)> analysis;
    };

    virtual ~CPushOverCalcItem() = default;

    // The whole check of the case: one record per hinge into all, the record
    // of the hinge that reaches first into first. False without a model,
    // stage or stage model, or when the case checks no displacement.
    bool CalcAllowedRotations(AllRotatedPoints& all, AllowedRotatePoints& first, int pushover);
    // One hinge through the steps into all; its record is returned.
    AllowedRotatePoints CalcHinge(const PushoverHinge& hinge, AllRotatedPoints& all);
    // First into first from all, warned when no hinge reaches.
    void PickFirst(const AllRotatedPoints& all, AllowedRotatePoints& first) const;
    // The allowed rotation of the hinge about one axis at a step, with the
    // forces and yield values of the analysis into point; 0 when the
    // analysis gives none.
    double CalcAllowedRotation(int stage, const CString& hinge, bool aboutZ, int step, AllowedRotatePoint& point);
    // The step at which the rotation reaches the allowed one (of all steps
    // when step is 0 or less), its rotation into rotation; -1 when none.
    int FindReachStep(bool trace, const CString& hinge, bool aboutZ, double allowed, double& rotation, int step);

    CString m_strCaseName;
    unsigned m_nStepCount = 0;
    unsigned m_nStage = 0;
    CVnResultHub* m_pResultHub = nullptr;
    // Switches: the trace of every step, and the allowed rotations of every
    // step under that step's axial force (else once, under the last step's).
    bool m_bTrace = false;
    bool m_bStepAxialForce = false;
    // The case whose step data lists the yielded elements.
    CString m_strStepCase;
    Queries m_Queries;

private:
    double Rotation(const CString& hinge, int step, bool aboutZ);
    const PushStepData* StepData(int step);
    void FillQueries();
};

}  // namespace VnData
