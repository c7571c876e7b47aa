#pragma once
// The three assist stresses of one stress point for one load case, as the
// checks take them together: warping, self and torsion.
#include "resulthub/records/stresses/VnStructSelfStress.h"
#include "resulthub/records/stresses/VnStructTorsionStress.h"
#include "resulthub/records/stresses/VnStructWrapStress.h"

namespace VnData {

struct VnPointAssistStressAll {
    VnPointWrapStress m_Wrap;
    VnPointSelfStress m_Self;
    VnPointTorsionStress m_Torsion;
};

}  // namespace VnData
