// Cracked-section stresses of combinations, merged into stage envelopes.
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/stresses/VnSubStageCrackStress.h"
#include "resulthub/results/file/CVnDataIndex.h"

namespace {

const VnData::VnSubStageCrackStress* ReadCrackStresses(const CVnResultFile& file, const Vn::CombCase& comb) {
    CVnDataIndex path;
    path.SetElementCrackStress(comb.m_eStageType, comb.m_strName, static_cast<unsigned>(comb.m_nStageNo));
    return dynamic_cast<const VnData::VnSubStageCrackStress*>(file.ReadResult(path, -1));
}

}  // namespace

bool CMechanicsResult::IsCrackStressComb(const Vn::CombCase& comb) const {
    return ReadCrackStresses(m_ResultFile, comb) != nullptr;
}

bool CMechanicsResult::GetElementCombCrackStageStress(unsigned element, const Vn::CombCase& comb, int subSection,
                                                      const CString& point, bool left,
                                                      VnData::VnEnvelopCrackStressPair& out,
                                                      const VnData::VnSubStageCrackStress* block) const {
    if (!block) block = ReadCrackStresses(m_ResultFile, comb);
    VnData::VnElementCrackStress stresses;
    if (!block || !block->Find(comb.m_strName, element, stresses)) return false;
    // The sub-section at the height of its centroid is not read by this
    // reader yet: "ALL" finds nothing rather than a made-up stress.
    if (point == "ALL") return false;
    CString name = point;
    if (point == "TOP" || point == "BOT") {
        CString top, bottom;
        int topId = 0, bottomId = 0;
        if (GetBotAndTopStressPoint(element, left, static_cast<unsigned>(comb.m_nStageNo), top, bottom, topId,
                                    bottomId, subSection)) {
            name = point == "TOP" ? top : bottom;
        }
    }
    double maximum = 0.0, minimum = 0.0;
    if (!stresses.Find(left, name, subSection, maximum, minimum)) return false;
    out.Update(minimum, comb.m_nStageNo, name);
    out.Update(maximum, comb.m_nStageNo, name);
    return true;
}

bool CMechanicsResult::GetElementCombCrackStress(unsigned element, const Vn::CombCase& comb, bool left,
                                                 int subSection, const CString& point,
                                                 VnData::VnEnvelopCrackStressPair& out, Vn::PointType) const {
    // The stage envelope of cracked-section stresses is not read by this
    // reader yet; its combination has no stage block to stand in for it.
    if (IsStageEnvelope(comb)) return out.IsValid();
    GetElementCombCrackStageStress(element, comb, subSection, point, left, out, nullptr);
    return out.IsValid();
}
