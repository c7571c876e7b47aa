#pragma once
// An influence-surface live load of the operation stage: its name and its
// impact factors for positive and negative moments (0 when unset).
#include "platform/afx/CString.h"

class CVND_InfluenceSurface {
public:
    CString m_strName;
    double m_dImpactFactor = 0.0;
    double m_dImpactFactor_Ne = 0.0;
};
