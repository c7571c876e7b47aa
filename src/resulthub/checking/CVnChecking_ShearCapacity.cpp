#include "resulthub/checking/CVnChecking_ShearCapacity.h"

#include <vector>

#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

// The shear strength of the stage's combinations.
int CVnChecking_ShearCapacity::Run(int stageKind, int stageNumber) {
    if (!m_pHub || !m_pHub->GetCodeSetting() || stageNumber < 0) return false;
    const auto kind = static_cast<Vn::STAGE_TYPE>(stageKind);
    if (kind != Vn::STAGE_CONSTRUCTION && kind != Vn::STAGE_OPERATION && kind != Vn::STAGE_EARTHQUAKE) return false;
    std::vector<CString> combs;
    m_pHub->GetCombList(kind, combs);
    const int stage = kind == Vn::STAGE_OPERATION ? 0 : stageNumber;
    VnData::StageShearStrength::CalcStage(m_pHub, kind, stage, combs, false);
    return true;
}
