#pragma once
// The section checker through which the checks of a run reach the design
// code's section engines. A check makes one on its stack for the
// post-processor, sets its switches, runs one check and lets it go.
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/sectchecker/CSectCheckerBase.h"

namespace VnData {
struct MomentPhaiParams;
}

class CSectChecker : public CSectCheckerBase {
public:
    CSectChecker() = default;
    CSectChecker(CVnResultHub* resultHub, MessageFunction messageFunction)
        : CSectCheckerBase(resultHub, messageFunction) {}
    CSectChecker(const CSectChecker&) = default;
    CSectChecker& operator=(const CSectChecker&) = default;
    virtual ~CSectChecker();

    // The moment-curvature parameters of the section under the seismic key
    // and text. The moment-curvature analysis has no engine here yet: no
    // section gets parameters.
    bool GetMomPhaiParams(int key, const CString& text, const CVnCheckSection* section,
                          VnData::MomentPhaiParams& params) const;
    // The plastic coefficients S0 and W0 of a railway-code section with the
    // top and with the bottom in tension. The railway codes' plastic
    // analysis has no engine here yet: no section gets coefficients.
    bool GetPlaticFactor(const CVnCheckSection* section, double& s0Top, double& w0Top, double& s0Bottom,
                         double& w0Bottom) const;

    // Checks the curve and copies it into the material for the calculation
    // type (0 ultimate, 1 serviceability, 2 elastic, other seismic), five
    // doubles a point; a curve that fails is traced with the element and
    // material and leaves the material as it was.
    static bool SetStressCurve(int elementId, obj_mate* material, const std::vector<matPropPoint>& points,
                               unsigned id, int calType);
};
