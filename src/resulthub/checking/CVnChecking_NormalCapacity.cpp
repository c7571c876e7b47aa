#include "resulthub/checking/CVnChecking_NormalCapacity.h"

#include <vector>

#include "resulthub/records/strengths/StageNormalStrength.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

// The normal strength of the stage's combinations; an earthquake stage adds
// that of its strength push cases.
int CVnChecking_NormalCapacity::Run(int stageKind, int stageNumber) {
    if (!m_pHub || !m_pHub->GetCodeSetting() || stageNumber < 0) return false;
    const auto kind = static_cast<Vn::STAGE_TYPE>(stageKind);
    if (kind != Vn::STAGE_CONSTRUCTION && kind != Vn::STAGE_OPERATION && kind != Vn::STAGE_EARTHQUAKE) return false;
    std::vector<CString> combs;
    m_pHub->GetCombList(kind, combs);
    const int stage = kind == Vn::STAGE_OPERATION ? 0 : stageNumber;
    VnData::StageNormalStrength::CalcNormalStrength_Stage(m_pHub, kind, stage, combs);
    if (kind == Vn::STAGE_EARTHQUAKE) VnData::StageNormalStrength::CalcPushoverNStrength(m_pHub, stageNumber);
    return true;
}
