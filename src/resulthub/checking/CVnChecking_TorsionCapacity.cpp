#include "resulthub/checking/CVnChecking_TorsionCapacity.h"

#include <vector>

#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "resulthub/records/strengths/StageTorsionStrength.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

// The torsion strength of the stage's combinations; a combination that
// stored no side writes no block. Earthquake stages check shear instead,
// with the shear item.
int CVnChecking_TorsionCapacity::Run(int stageKind, int stageNumber) {
    if (!m_pHub || !m_pHub->GetCodeSetting() || stageNumber < 0) return false;
    const auto kind = static_cast<Vn::STAGE_TYPE>(stageKind);
    if (kind != Vn::STAGE_CONSTRUCTION && kind != Vn::STAGE_OPERATION) return false;
    const unsigned stage = kind == Vn::STAGE_OPERATION ? 0u : static_cast<unsigned>(stageNumber);
    const CString stageWord = Vn::GetStageName(kind);
    std::vector<CString> combs;
    m_pHub->GetCombList(kind, combs);
    for (const CString& comb : combs) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        VnData::StageTorsionStrength block;
        if (!block.Calc(kind, m_pHub, comb, stage)) continue;
        VnTrace("     组合: %s", comb.GetString());
        block.Save(m_pHub, stageWord, comb);
    }
    return true;
}

bool CVnChecking_TorsionCapacity::IsItemEnabled() const { return m_pHub && m_pHub->IsHaveTorsionSection(); }
