#pragma once
// One influence surface of the model's influence data: the two ids and the
// quantity code it was stored under, and its values point by point.
#include <vector>

#include "platform/owndata/InfVal_Node.h"

struct InfSurf_Vrnl3d {
    int m_nFirstID = 0;
    int m_nSecondID = 0;
    int m_nSymbol = 0;
    std::vector<InfVal_Node> m_vecValue;

    friend bool operator==(const InfSurf_Vrnl3d&, const InfSurf_Vrnl3d&) = default;
};
