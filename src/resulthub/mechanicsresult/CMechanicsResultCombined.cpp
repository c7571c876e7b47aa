// Combined element effects, sub-section forces and elastic stresses of load
// combinations, as the combination and stress items stored them.
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/SubSectionCombForces.h"
#include "resulthub/results/combfactors/VnAdjustCombFactors.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticStressPair.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"

namespace {

// Component 0 to 5 and the maximum flag of a selector 1 to 12.
bool SelectedRow(int selector, int& component, bool& maximum) {
    return Vn::TransferIndex(static_cast<Vn::EnvelopeForceType>(selector), component, maximum);
}

bool IsTopOrBottom(const CString& point) { return point == "TOP" || point == "BOT"; }

}  // namespace

bool CMechanicsResult::IsStageEnvelope(const Vn::CombCase& comb) const {
    return comb.m_eStageType == Vn::STAGE_CONSTRUCTION && comb.m_nStageNo == 0;
}

const VnData::ElementResults* CMechanicsResult::ReadCombEffects(const Vn::CombCase& comb, bool force) const {
    CVnDataIndex path;
    path.SetElementCombEffectPath(comb.GetStageTypeName(), comb.m_strName, force ? 1 : 0,
                                  static_cast<unsigned>(comb.m_nStageNo));
    return dynamic_cast<const VnData::ElementResults*>(m_ResultFile.ReadResult(path, -1));
}

bool CMechanicsResult::GetCombEffect(unsigned element, const Vn::CombCase& comb, bool force,
                                     VnData::ElementEffect& out, const VnData::ElementResults* block) const {
    if (!block) block = ReadCombEffects(comb, force);
    return block && block->GetEffect(element, out, comb.m_strLoadType);
}

bool CMechanicsResult::GetCombForce(unsigned element, const Vn::CombCase& comb, VnData::ForcePair& out,
                                    const VnData::ElementResults*) const {
    if (IsStageEnvelope(comb) && GetModel()) {
        std::vector<unsigned> stages;
        if (!comb.GetStageRange(GetModel()->m_ConsStageTable.size(), stages)) return false;
        Vn::CombCase stageComb = comb;
        std::vector<VnData::ForcePair> collected;
        for (unsigned stage : stages) {
            // Stage 0 of a construction combination is the envelope itself.
            if (stage == 0) continue;
            stageComb.m_nStageNo = static_cast<int>(stage);
            VnData::ForcePair pair;
            if (GetCombForce(element, stageComb, pair)) collected.push_back(pair);
        }
        return !collected.empty() && out.FromEnvelop(collected, comb.m_nEnvelopeIndex);
    }
    VnData::ElementEffect effect;
    int component = 0;
    bool maximum = true;
    VnData::ElementSimpleEffect state;
    if (!GetCombEffect(element, comb, true, effect) || !SelectedRow(comb.m_nEnvelopeIndex, component, maximum) ||
        !effect.GetCombEffect(component, maximum, state)) {
        return false;
    }
    state.ToForcePair(out, 0);
    return true;
}

bool CMechanicsResult::GetCombDisplace(unsigned element, const Vn::CombCase& comb, VnData::DispPair& out) const {
    if (IsStageEnvelope(comb) && GetModel()) {
        std::vector<unsigned> stages;
        if (!comb.GetStageRange(GetModel()->m_ConsStageTable.size(), stages)) return false;
        Vn::CombCase stageComb = comb;
        std::vector<VnData::DispPair> collected;
        for (unsigned stage : stages) {
            if (stage == 0) continue;
            stageComb.m_nStageNo = static_cast<int>(stage);
            VnData::DispPair pair = out;
            if (GetCombDisplace(element, stageComb, pair)) collected.push_back(pair);
        }
        return !collected.empty() && out.FromEnvelop(collected, comb.m_nEnvelopeIndex);
    }
    VnData::ElementEffect effect;
    // The stage loop asks displacements of every element, also of those
    // the combination never stored: they answer true and stay as given.
    if (!GetCombEffect(element, comb, false, effect)) return true;
    int component = 0;
    bool maximum = true;
    VnData::ElementSimpleEffect state;
    if (!SelectedRow(comb.m_nEnvelopeIndex, component, maximum) ||
        !effect.GetCombEffect(component, maximum, state)) {
        return false;
    }
    state.ToDispPair(out);
    return true;
}

bool CMechanicsResult::GetSubSectCombForce(unsigned element, int subSection, const Vn::CombCase& comb,
                                           VnData::ForcePair& out) const {
    CVnDataIndex path;
    path.SetSubSectCombForcePath(comb.GetStageTypeName(), comb.m_strName, static_cast<unsigned>(comb.m_nStageNo));
    const auto* block = dynamic_cast<const VnData::SubSectionCombForces*>(m_ResultFile.ReadResult(path, -1));
    if (!block) return GetCombForce(element, comb, out);
    int component = 0;
    bool maximum = true;
    if (!SelectedRow(comb.m_nEnvelopeIndex, component, maximum)) return false;
    // The sub-section tables keep N, My and Mz only.
    if (component >= 3) component -= 3;
    return block->GetForce(static_cast<int>(element), subSection, maximum, component, out);
}

bool CMechanicsResult::GetCombEffectFactor(unsigned element, const Vn::CombCase& comb, bool force,
                                           VnData::VnAdjustCombFactors& out) const {
    const VnData::ElementResults* block = ReadCombEffects(comb, force);
    return block && block->GetEffectFactor(element, out);
}

bool CMechanicsResult::GetCombEffectSubItemList(unsigned element, const Vn::CombCase& comb, bool force,
                                                std::vector<CString>& names) const {
    names.clear();
    const VnData::ElementResults* block = ReadCombEffects(comb, force);
    return block && block->GetEffectSubItemList(element, names);
}

const VnData::VnStructElasticCombStress* CMechanicsResult::ReadCombStresses(const Vn::CombCase& comb) const {
    CVnDataIndex path;
    path.SetCombStress(comb.m_strName, static_cast<unsigned>(comb.m_nStageNo));
    return dynamic_cast<const VnData::VnStructElasticCombStress*>(m_ResultFile.ReadResult(path, -1));
}

const VnData::VnElementElasticCombStress* CMechanicsResult::GetElementCombStress(unsigned element,
                                                                                const Vn::CombCase& comb) const {
    const VnData::VnStructElasticCombStress* block = ReadCombStresses(comb);
    return block ? block->FindElementStress(element) : nullptr;
}

const VnData::VnPointElasticCombStress* CMechanicsResult::DirectGetElementCombStress(
    unsigned element, const Vn::CombCase& comb, int pointId, bool left,
    const VnData::VnStructElasticCombStress* block) const {
    if (!block) block = ReadCombStresses(comb);
    const VnData::VnElementElasticCombStress* stresses = block ? block->FindElementStress(element) : nullptr;
    return stresses ? stresses->Find(left, pointId) : nullptr;
}

void CMechanicsResult::ResolvePointNames(unsigned element, const Vn::CombCase& comb, int subSection,
                                         const CString& point, CString& left, CString& right) const {
    left = point;
    right = point;
    if (!IsTopOrBottom(point)) return;
    const bool top = point == "TOP";
    const unsigned stage = static_cast<unsigned>(comb.m_nStageNo);
    for (bool end : {true, false}) {
        CString topName, bottomName;
        int topId = 0, bottomId = 0;
        if (GetBotAndTopStressPoint(element, end, stage, topName, bottomName, topId, bottomId, subSection)) {
            (end ? left : right) = top ? topName : bottomName;
        }
    }
}

bool CMechanicsResult::GetElementCombStress(unsigned element, const Vn::CombCase& comb, int subSection,
                                            const CString& point, VnData::VnPointElasticStressPair& out,
                                            const VnData::VnStructElasticCombStress* block) const {
    // The stage envelope of point stresses is not read by this reader yet;
    // its combination has no stress block of its own to stand in for it.
    if (IsStageEnvelope(comb)) return false;
    if (!block) block = ReadCombStresses(comb);
    const VnData::VnElementElasticCombStress* stresses = block ? block->FindElementStress(element) : nullptr;
    if (!stresses) return false;
    const int stage = comb.m_nStageNo;
    if (point.IsEmpty() || point == "ALL") {
        const VnData::VnPointElasticStressPair* governing =
            stresses->GetElementAllPoint(comb.m_nEnvelopeIndex, subSection);
        if (!governing) return false;
        out = *governing;
        if (out.m_pLeft) GetStressPointName(element, true, out.m_nLeftID, stage, out.m_pLeft->m_strName);
        if (out.m_pRight) GetStressPointName(element, false, out.m_nRightID, stage, out.m_pRight->m_strName);
        return true;
    }
    CString leftName, rightName;
    ResolvePointNames(element, comb, subSection, point, leftName, rightName);
    // Owning copies carry the resolved names: records inside the shared
    // block are never renamed, whatever thread asks.
    VnData::VnPointElasticStressPair pair;
    pair.m_nLeftID = GetStressPointID(element, true, leftName, subSection, stage);
    pair.m_nRightID = GetStressPointID(element, false, rightName, subSection, stage);
    if (const VnData::VnPointElasticCombStress* found = stresses->Find(true, pair.m_nLeftID)) {
        pair.m_pLeft = std::make_unique<VnData::VnPointElasticCombStress>(*found);
        pair.m_pLeft->m_strName = leftName;
    }
    if (const VnData::VnPointElasticCombStress* found = stresses->Find(false, pair.m_nRightID)) {
        pair.m_pRight = std::make_unique<VnData::VnPointElasticCombStress>(*found);
        pair.m_pRight->m_strName = rightName;
    }
    const bool any = pair.m_pLeft || pair.m_pRight;
    out = std::move(pair);
    return any;
}

bool CMechanicsResult::GetElementCombStressSaftyFac(unsigned, const Vn::CombCase&, int, const CString&,
                                                    double& first, double& second) const {
    first = 0.0;
    second = 0.0;
    return false;
}

bool CMechanicsResult::GetElementCombStressSaftyFacv(unsigned element, Vn::CombCase& comb, int subSection,
                                                     const CString& point, std::vector<double>& values) const {
    values.reserve(values.size() + 4);
    bool any = false;
    for (int selector : {1, 2}) {
        comb.m_nEnvelopeIndex = selector;
        double first = 0.0;
        double second = 0.0;
        any = GetElementCombStressSaftyFac(element, comb, subSection, point, first, second) || any;
        values.push_back(first);
        values.push_back(second);
    }
    return any;
}
