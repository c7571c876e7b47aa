#pragma once
// The support disengaging of one support: the combinations of its largest
// and smallest vertical reaction, those reactions (N) and the factor
// -max / min that the support-uplift check compares with its limit.
#include "platform/afx/CString.h"

class CVnBlockFile;

namespace VnData {

struct VnSupportDisEngaging {
    // Both names, the id (unsigned 32-bit), the two reactions, the factor.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    CString m_strMaxComb;
    CString m_strMinComb;
    int m_nSupportID = 0;
    double m_dMax = 0.0;
    double m_dMin = 0.0;
    double m_dFactor = 0.0;
};

}  // namespace VnData
