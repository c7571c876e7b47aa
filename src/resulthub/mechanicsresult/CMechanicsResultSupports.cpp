// The reactions and displacements of supports.
#include <cstdlib>

#include "resulthub/log/CheckHelpers.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/results/effects/NodeEffectResults.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "resulthub/results/forces/ReactionRst.h"
#include "resulthub/results/forces/ReactionRsts.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "resulthub/results/structure/VnSupportDisEngaging.h"

namespace {

constexpr double kUnlimitedFactor = 100.0;

// The envelope component 0 to 5 that chooses a simulated support element:
// the case carries its envelope as a signed index (+k maximum, -k minimum
// of component k); -1 for none.
int EnvelopeComponent(const Vn::LoadCase& loadCase) { return std::abs(loadCase.m_nEnvelopeIndex) - 1; }

// Reactions from the blocks that hold them; a live load's at the envelope
// the case names, under the simulated element (0: any element ending at
// the support), and never its displacements.
bool BlockReaction(const DataBlock& block, const Vn::LoadCase& loadCase, bool force, unsigned simulatedElement,
                   int support, VnData::ReactionRst& reaction) {
    if (const auto* live = dynamic_cast<const VnData::LiveLoadResult*>(&block))
        return force && live->GetNodeEffect(simulatedElement, static_cast<unsigned>(support),
                                            loadCase.GetLiveLoadMaxIndex(), reaction);
    if (const auto* stage = dynamic_cast<const VnData::StgBasicRst*>(&block))
        return stage->GetNodeEffect(support, reaction);
    if (const auto* nodes = dynamic_cast<const VnData::NodeEffectResults*>(&block))
        return nodes->GetNodeEffect(support, reaction, CString());
    if (const auto* reactions = dynamic_cast<const VnData::ReactionRsts*>(&block))
        return reactions->Find(static_cast<unsigned>(support), reaction);
    return false;
}

}  // namespace

bool CMechanicsResult::GetSupportList(bool stageOnly, std::vector<unsigned>& supports, unsigned stage) {
    CVnDataIndex path;
    path.SetSelfWeightPath(0, stageOnly ? stage : 0, CString(), 0);
    if (const auto* results = dynamic_cast<const VnData::StgBasicRst*>(m_ResultFile.ReadResult(path, -1)))
        results->GetSupportList(supports);
    return !supports.empty();
}

bool CMechanicsResult::GetSupportEffect(int support, const Vn::LoadCase& loadCase, bool force,
                                        VnData::ReactionRst& reaction, unsigned simulatedElement) const {
    // Primary prestress has no support reactions.
    if (loadCase.m_eLoadProp == Vn::LOAD_PRESTRESS_PRIMARY) return true;
    Vn::LoadCase read = OperationRead(loadCase);
    if (simulatedElement == 0) {
        if (const VnData::FemStructure* structure = ReadFemStructure()) {
            const int found = structure->GetSimulatedElementID(static_cast<int>(loadCase.m_nStageNo), support,
                                                               EnvelopeComponent(loadCase));
            if (found != 0) simulatedElement = static_cast<unsigned>(found);
        }
    }
    // The reaction of the secondary effect is that of the whole prestress.
    if (read.m_eLoadProp == Vn::LOAD_PRESTRESS_SECONDARY) read.m_eLoadProp = Vn::LOAD_PRESTRESS_TOTAL;
    CVnDataIndex path;
    DataIndexString(read, path, force, false);
    CString type;
    const DataBlock* block = nullptr;
    if (!ReadTypedBlock(path, type, block, true)) return false;
    VnData::ReactionRst found = reaction;
    if (!BlockReaction(*block, loadCase, force, simulatedElement, support, found)) return false;
    if (loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT) {
        double positive = 1.0;
        double negative = 1.0;
        GetTrafficImpactFactor(loadCase, positive, negative);
        // A support takes the positive-moment factor whatever its sign.
        for (double& value : found.m_dForce) value *= positive;
    }
    reaction = found;
    return true;
}

bool CMechanicsResult::GetSupportEffect(int support, const Vn::LoadCase& loadCase, bool force,
                                        VnData::NodeEffect& effect, unsigned simulatedElement) const {
    if (const VnData::FemStructure* structure = ReadFemStructure()) {
        simulatedElement = static_cast<unsigned>(structure->GetSimulatedElementID(
            static_cast<int>(loadCase.m_nStageNo), support, EnvelopeComponent(loadCase)));
    }
    VnData::ReactionRst reaction;
    if (!GetSupportEffect(support, loadCase, force, reaction, simulatedElement)) return false;
    effect.SetEffect(force, reaction);
    return true;
}

bool CMechanicsResult::GetSupportForce(int support, const Vn::LoadCase& loadCase, VnData::Force& force,
                                       unsigned simulatedElement) const {
    VnData::ReactionRst reaction;
    if (!GetSupportEffect(support, loadCase, true, reaction, simulatedElement)) return false;
    reaction.GetForce(force);
    return true;
}

bool CMechanicsResult::GetSupportDisplace(int support, const Vn::LoadCase& loadCase, VnData::Displace& displace,
                                          unsigned simulatedElement) const {
    VnData::ReactionRst reaction;
    if (!GetSupportEffect(support, loadCase, false, reaction, simulatedElement)) return false;
    reaction.GetDisplace(displace);
    return true;
}

bool CMechanicsResult::GetSupportCombEffect(int support, const Vn::CombCase& comb, bool force,
                                            VnData::NodeEffect& effect) const {
    CVnDataIndex path;
    path.SetSupportCombEffectPath(comb.GetStageTypeName(), comb.m_strName, force ? 1 : 0,
                                  static_cast<unsigned>(comb.m_nStageNo));
    CString type;
    const DataBlock* block = nullptr;
    if (!ReadTypedBlock(path, type, block, false)) return false;
    const auto* nodes = dynamic_cast<const VnData::NodeEffectResults*>(block);
    return nodes && nodes->Find(support, effect, CString());
}

bool CMechanicsResult::GetSupportCombForce(int support, const Vn::CombCase& comb, VnData::Force& force) const {
    VnData::NodeEffect effect;
    VnData::NodeSimpleEffect simple;
    return GetSupportCombEffect(support, comb, true, effect) &&
           effect.GetEffect(Vn::TransferMaxIndex(comb.m_nEnvelopeIndex), simple) && simple.ToForce(force, 6);
}

bool CMechanicsResult::GetSupportCombDisplace(int support, const Vn::CombCase& comb,
                                              VnData::Displace& displace) const {
    VnData::NodeEffect effect;
    VnData::NodeSimpleEffect simple;
    return GetSupportCombEffect(support, comb, false, effect) &&
           effect.GetEffect(Vn::TransferMaxIndex(comb.m_nEnvelopeIndex), simple) && simple.ToDisplace(displace);
}

bool CMechanicsResult::GetSupportDisEngagingForce(int support, const Vn::CombCase& comb, double& value) const {
    VnData::Force force;
    if (!GetSupportCombForce(support, comb, force)) return false;
    value = force[2];
    return true;
}

bool CMechanicsResult::CalcSupportDisEngagingFactor(int support, unsigned stage, const CString& maxComb,
                                                    const CString& minComb,
                                                    VnData::VnSupportDisEngaging& result) const {
    Vn::CombCase maximum;
    maximum.m_eStageType = stage != 0 ? Vn::STAGE_CONSTRUCTION : Vn::STAGE_OPERATION;
    maximum.m_nStageNo = static_cast<int>(stage);
    Vn::CombCase minimum = maximum;
    maximum.m_strName = maxComb;
    maximum.m_nEnvelopeIndex = Vn::MAX_QZ;
    minimum.m_strName = minComb;
    minimum.m_nEnvelopeIndex = Vn::MIN_QZ;
    double qMax = 0.0;
    double qMin = 0.0;
    const bool foundMax = GetSupportDisEngagingForce(support, maximum, qMax);
    const bool foundMin = GetSupportDisEngagingForce(support, minimum, qMin);
    result.m_strMaxComb = maxComb;
    result.m_strMinComb = minComb;
    result.m_dMax = qMax;
    result.m_dMin = qMin;
    result.m_nSupportID = support;
    result.m_dFactor = LimitRatio(qMax, qMin, kUnlimitedFactor);
    return foundMax && foundMin;
}
