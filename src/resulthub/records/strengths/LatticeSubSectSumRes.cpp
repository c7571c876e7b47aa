#include "resulthub/records/strengths/LatticeSubSectSumRes.h"

namespace VnData {

namespace {

template <class Value>
bool TakeTube(const std::map<int, Value>& values, int tube, Value& out) {
    const auto found = values.find(tube);
    if (found == values.end()) return false;
    out = found->second;
    return true;
}

}  // namespace

bool LatticeSubSectSumRes::From(const NormalStrength& strength, int tube) {
    bool any = TakeTube(strength.m_mapCapacityNy, tube, m_Capacity.first);
    any = TakeTube(strength.m_mapCapacityNz, tube, m_Capacity.second) || any;
    any = TakeTube(strength.m_mapStableCapacityNy, tube, m_StableCapacity.first) || any;
    any = TakeTube(strength.m_mapStableCapacityNz, tube, m_StableCapacity.second) || any;
    any = TakeTube(strength.m_mapEccentricity, tube, m_Eccentricity) || any;
    any = TakeTube(strength.m_mapInitStress, tube, m_dInitStress) || any;
    return any;
}

}  // namespace VnData
