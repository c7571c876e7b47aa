// The reader's modal, reinforcement-ratio and overturning queries.
#include "platform/common/CompareTools.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/seismic/ModalEffect.h"
#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/records/overturning/VnOverTurnCheckRes.h"
#include "resulthub/records/overturning/VnOverTurnStageRst.h"
#include "resulthub/results/file/CVnDataIndex.h"

namespace {

const VnData::ModalEffect* ReadMode(const CVnResultFile& file, int stage, int mode) {
    CVnDataIndex path;
    path.SetModalPath(mode, static_cast<unsigned>(stage));
    return dynamic_cast<const VnData::ModalEffect*>(file.ReadResult(path, -1));
}

// A smaller ratio of the new record replaces the kept one, together with the
// minimum required for it. A negative ratio is "not applicable": it never
// replaces a ratio, and a real ratio replaces it.
void KeepSmaller(double& kept, double& keptMinimum, double ratio, double minimum) {
    if (ratio < 0.0) return;
    if (kept >= 0.0 && !compare_tools::is_great(kept, ratio, compare_tools::m_precision)) return;
    kept = ratio;
    keptMinimum = minimum;
}

void KeepSmallerRatios(VnData::SteelRateCheck& kept, const VnData::SteelRateCheck& found) {
    KeepSmaller(kept.m_dTotalRate, kept.m_dMinTotalRate, found.m_dTotalRate, found.m_dMinTotalRate);
    KeepSmaller(kept.m_dTopRate, kept.m_dMinTopRate, found.m_dTopRate, found.m_dMinTopRate);
    KeepSmaller(kept.m_dBottomRate, kept.m_dMinBottomRate, found.m_dBottomRate, found.m_dMinBottomRate);
    KeepSmaller(kept.m_dTensionRate, kept.m_dMinTensionRate, found.m_dTensionRate, found.m_dMinTensionRate);
}

bool FindSteelRate(const VnData::OperaStageSteelRate& block, unsigned element, const Vn::CombCase& comb,
                   VnData::ElementSteelRate& rate) {
    if (comb.m_nEnvelopeIndex != 0) return block.Find(comb.m_strName, comb.m_nEnvelopeIndex, element, rate);
    // The envelope of all selectors: per end and ratio the smallest.
    VnData::ElementSteelRate kept;
    bool found = false;
    for (int selector = 0; selector <= 11; ++selector) {
        VnData::ElementSteelRate scratch;
        if (!block.Find(comb.m_strName, selector, element, scratch)) continue;
        if (!found) {
            kept = scratch;
            found = true;
            continue;
        }
        KeepSmallerRatios(kept.m_Left, scratch.m_Left);
        KeepSmallerRatios(kept.m_Right, scratch.m_Right);
    }
    rate = kept;
    return found;
}

}  // namespace

bool CMechanicsResult::GetModalPeriod(int stage, int mode, double& period) const {
    const VnData::ModalEffect* modal = ReadMode(m_ResultFile, stage, mode);
    period = modal ? modal->GetPeriod() : 0.0;
    return true;
}

bool CMechanicsResult::GetMassFactor(int stage, int mode, std::vector<double>& factors) const {
    factors.clear();
    if (const VnData::ModalEffect* modal = ReadMode(m_ResultFile, stage, mode))
        factors.assign(modal->m_dValue1.begin(), modal->m_dValue1.end());
    return true;
}

bool CMechanicsResult::GetSteelRate(unsigned element, const Vn::CombCase& comb, VnData::ElementSteelRate& rate) const {
    CVnDataIndex path;
    path.SetSteelRatePath(comb.m_eStageType, comb.m_nStageNo);
    const auto* block = dynamic_cast<const VnData::OperaStageSteelRate*>(m_ResultFile.ReadResult(path, -1));
    return block && FindSteelRate(*block, element, comb, rate);
}


bool CMechanicsResult::GetAntiOverTurnFactor(Vn::STAGE_TYPE type, unsigned stage, const CString& body,
                                             const CString& axis, VnData::VnOverAxisRst& result) const {
    CVnDataIndex path;
    path.SetOverTurnPath(type, stage);
    const auto* block = dynamic_cast<const VnData::VnOverTurnStageRst*>(m_ResultFile.ReadResult(path, -1));
    if (!block) return false;
    const VnData::VnOverTurnRst* axes = block->Find(body);
    return axes && axes->GetOverAxisRst(axis, result);
}

bool CMechanicsResult::GetAntiOverTurnFactor_1(Vn::STAGE_TYPE, unsigned stage,
                                               std::vector<VnData::VnOverTurnCof>& out) const {
    out.clear();
    // The stage number alone decides the stage kind.
    CVnDataIndex path;
    path.SetOverTurnPath(stage != 0 ? Vn::STAGE_CONSTRUCTION : Vn::STAGE_OPERATION, stage);
    const auto* block = dynamic_cast<const VnData::VnOverTurnCheckRes*>(m_ResultFile.ReadResult(path, -1));
    if (!block) return false;
    for (const VnData::VnOverTurnCheckResOne& body : block->m_vecBody) {
        for (const auto& results : body.m_mapResult) {
            const auto found = results.find(0);
            if (found != results.end()) out.push_back(found->second);
        }
    }
    return !out.empty();
}
