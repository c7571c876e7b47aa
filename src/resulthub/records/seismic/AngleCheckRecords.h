#pragma once
// The rotation check of plastic hinges under nonlinear time-history cases,
// and the horizontal displacement (ductility) check of a pier. The seismic
// checks fill, store and report them.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

namespace VnData {

class Displace;

// The rotation of one hinge about one axis at one moment of the history.
struct AngleCheckItem {
    // The time step (Tick ID).
    int m_nTick = 0;
    // θ reached, θu allowed, the yield curvature φy and the yield moment My.
    double m_dTheta = 0.0;
    double m_dThetaU = 0.0;
    double m_dPhaiY = 0.0;
    double m_dMy = 0.0;
};

// About Y, then about Z.
struct AngleCheckItemPair {
    AngleCheckItem m_Y;
    AngleCheckItem m_Z;
};

// The check of one hinge over one history: the pairs at the governing
// moments (<时刻>; the report lists them when there are exactly four) and
// the governing pair over the whole history (<包络>).
struct AngleCheckItems {
    std::vector<AngleCheckItemPair> m_vecMoment;
    AngleCheckItemPair m_Envelope;
    // <塑性铰单元 ID>
    int m_nHingeElementID = 0;
};

// Hinge name to its check, for one time-history case.
struct NoneLinearTimeHistoryAngleCheck {
    bool IsValid() const { return !m_mapHinge.empty(); }

    std::map<CString, AngleCheckItems> m_mapHinge;
};

// The demand and yield displacements of the ductility check of one pier in
// two horizontal components; a component's ductility is its demand over its
// yield displacement.
struct HorizontalDisplaceCheck {
    // Stores two components of the displacement, Dx and Dy with xy set, else
    // Dy and Dz: as the yield (push-over) pair when yield is set, else as
    // the demand (seismic) pair.
    void SetDisplace(bool yield, const Displace& displace, bool xy);

    // Set by the caller: 0 checks the x displacement, any other the y one.
    int m_nDirection = 0;
    double m_dDemand1 = 0.0;
    double m_dYield1 = 0.0;
    double m_dDemand2 = 0.0;
    double m_dYield2 = 0.0;
};

}  // namespace VnData
