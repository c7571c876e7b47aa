#pragma once
// The three assist stresses of one stress point for one load case, as the
// checks take them together: warping, self and torsion.
#include "resulthub/records/VnStructSelfStress.h"
#include "resulthub/records/VnStructTorsionStress.h"
#include "resulthub/records/VnStructWrapStress.h"

namespace VnData {

struct VnPointAssistStressAll {
    VnPointWrapStress m_Wrap;
    VnPointSelfStress m_Self;
    VnPointTorsionStress m_Torsion;
};

}  // namespace VnData
