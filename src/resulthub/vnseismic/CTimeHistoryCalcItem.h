#pragma once
// The rotation check of the plastic hinges of one nonlinear time-history
// case of an earthquake stage: per hinge and axis the governing ticks and
// the envelope of the ratio of rotation to allowed rotation.
#include <functional>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/seismic/AngleCheckRecords.h"
#include "resulthub/records/seismic/PushoverRecords.h"

class CVnResultHub;

namespace VnData {

class Displace;
struct MomentPhaiParams;

// The ticks of the largest and the smallest Ry, then of the largest and the
// smallest Rz, each the first of its value; empty for an empty history.
void FindExtremeTicks(const std::vector<Displace>& history, std::vector<int>& out);

class CTimeHistoryCalcItem {
public:
    // The whole check of the case; true when out holds a hinge. False
    // without a model, stage or stage model, or for a linear history.
    bool CalcAngleChecks(NoneLinearTimeHistoryAngleCheck& out);
    // θu, φy and My of out from the moment-curvature analysis at the tick
    // (0: under the largest axial force of the history); out stays as it
    // was without a check section.
    void CalcAllowedRotation(int tick, int stage, const CString& hinge, bool aboutZ, const HingeInfo& info,
                             AngleCheckItem& out);
    // θ of out: the hinge's rotation at the tick.
    void GetTickRotation(int stage, const CString& hinge, bool aboutZ, int tick, const HingeInfo& info,
                         AngleCheckItem& out);

    CString m_strCaseName;
    int m_nStage = 0;
    CVnResultHub* m_pResultHub = nullptr;
    // The moment-curvature analysis of the linked element's check section
    // under the parameters' axial force and angle; left empty it is the
    // section checker's.
    std::function<bool(const CString& hinge, const HingeInfo& info, MomentPhaiParams& params)> m_Analysis;
};

}  // namespace VnData
