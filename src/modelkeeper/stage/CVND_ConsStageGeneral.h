#pragma once
// The general data of a construction stage: its duration, its temperature
// rise and fall and its mean temperature.
#include "platform/afx/CString.h"

class CVND_ConsStageGeneral {
public:
    int m_nDurationDay = 0;
    double m_dIncreTemp = 0.0;
    double m_dDecreTemp = 0.0;
    double m_dAvarageTemp = 0.0;
    CString m_strRemarks;
};
