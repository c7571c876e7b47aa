#pragma once
// The normal-strength summary of one steel tube of a lattice section: its
// bearing capacities Ny and Nz, its stability capacities SNy and SNz, its
// eccentricity and its initial stress degree. The initial stress degree is
// found only for tubes whose strength holds one; the others keep 0.
#include "platform/afx/CString.h"
#include "platform/blockstore/VnDataPair.h"
#include "resulthub/records/strengths/NormalStrength.h"

namespace VnData {

struct LatticeSubSectSumRes {
    // The tube's values from the strength's tube maps, each only when the
    // map holds the tube; false when none does.
    bool From(const NormalStrength& strength, int tube);

    friend bool operator==(const LatticeSubSectSumRes&, const LatticeSubSectSumRes&) = default;

    CString m_strName;
    pair m_Capacity;
    pair m_StableCapacity;
    NormalStrength::Eccentricity m_Eccentricity;
    double m_dInitStress = 0.0;
};

}  // namespace VnData
