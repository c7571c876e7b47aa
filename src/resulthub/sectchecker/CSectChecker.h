#pragma once
// The section checker through which the checks of a run reach the design
// code's section engines. A check makes one on its stack for the
// post-processor, sets its switches, runs one check and lets it go.
#include "platform/afx/CString.h"
#include "resulthub/sectchecker/CSectCheckerBase.h"

class CVNF_Element;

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

    // The finite-element element the check runs for, and whether it writes
    // its detail output.
    void SetElement(const CVNF_Element* element) { m_pElement = element; }
    void SetDumpFlag(bool dump) { m_bDump = dump; }
    bool IsDump() const { return m_bDump; }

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

private:
    const CVNF_Element* m_pElement = nullptr;
    bool m_bDump = false;
};
