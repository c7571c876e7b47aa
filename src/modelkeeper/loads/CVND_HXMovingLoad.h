#pragma once
// A transverse moving live load of the operation stage: its name, its
// transverse-distribution groups, its impact factors for positive and
// negative moments (0 when unset) and the deck transverse lines that
// describe the deck across the bridge.
#include <vector>

#include "modelkeeper/loads/CVND_DeckTransLine.h"
#include "modelkeeper/loads/CVND_HxfbLive.h"
#include "platform/afx/CString.h"

class CVND_HXMovingLoad {
public:
    CString m_strName;
    std::vector<CVND_HxfbLive> m_vecHxfbLive;
    double m_dImpactFactor = 0.0;
    double m_dImpactFactor_Ne = 0.0;
    std::vector<CVND_DeckTransLine> m_vecTransInfo;
};
