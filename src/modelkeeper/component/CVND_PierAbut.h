#pragma once
// The piers and abutments of a model as the load-case lists read them: their
// horizontal loads and their temperature data. The arrangement itself and
// the stored form come with the substructure tables.
#include <vector>

#include "platform/afx/CString.h"

// A horizontal load on the piers and abutments, acting "正向", "负向" or
// "双向".
class CVND_PierAbutLoad {
public:
    CString m_strLoadName;
    CString m_strLoadType;
    CString m_strDirection;
};

class CVND_PierAbutTemperature {
public:
    double m_dLinearExpansion = 0.0;
    double m_dIncreTempDiff = 0.0;
    double m_dDecreTempDiff = 0.0;
    // The temperature fall equivalent to shrinkage and creep.
    double m_dShrinkCreepTemp = 0.0;
};

class CVND_PierAbut {
public:
    std::vector<CVND_PierAbutLoad> m_vecLoad;
    CVND_PierAbutTemperature m_Temperature;
};
