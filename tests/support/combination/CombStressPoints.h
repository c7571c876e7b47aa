#pragma once
// A combined-stress point record with only its σx extremes, for hand-built
// combined-stress blocks.
#include "resulthub/stress/VnPointElasticCombStress.h"

inline VnData::VnPointElasticCombStress* CombPoint(double maximum, double minimum) {
    auto* point = new VnData::VnPointElasticCombStress;
    point->m_mapExtreme[1] = {maximum, minimum};
    return point;
}
