#pragma once
// A longitudinal moving live load of the operation stage: its name, its
// impact factor and its live-load factor records, each naming a design-code
// live-load pattern. Lanes, positions and factors come with the live-load
// records.
#include <vector>

#include "modelkeeper/loads/CVND_HxfbLive.h"
#include "platform/afx/CString.h"

class CVND_ZXfbLive {
public:
    CString m_strLiveName;
    CString m_strLiveGuiFan;
};

class CVND_ZXMovingLoad {
public:
    CString m_strName;
    // The impact factors for positive and negative moments; 0 when unset.
    double m_dImpactFactor = 0.0;
    double m_dImpactFactor_Ne = 0.0;
    std::vector<CVND_ZXfbLive> m_vecZxfbLive;
    std::vector<CVND_HxfbLive> m_vecHxfbLive;
};
