#include "resulthub/stress/VnSubStageElasticStress.h"

#include <algorithm>
#include <map>
#include <memory>

#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/synmodel/LoadCaseTools.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/cases/VnLoadCaseNames.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/checks/items/_FemModelFilter.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/results/file/OrderedBlockWriter.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

// The check type of the principal stresses, and the one railway codes add.
constexpr int SubStageMainStressCheckType = 6;
constexpr int SubStageRailwayMainStressCheckType = 28;
// The assist combinations that count as principal-stress combinations.
constexpr int SubStageMainStressAssistKind = 3;
// The filter's selector of the design code's assist combinations of kind 3,
// which count as related to every component.
constexpr int SubStageCombAssistSelector = 4;
// The load type under which the stage sum's assist stresses are stored.
constexpr Vn::VN_LOAD_PROP SubStageSumLoadProp = Vn::LOAD_OTHER;

bool SubStageIsPrestressEffect(const Vn::LoadCase& loadCase) {
    return loadCase.m_eLoadProp == Vn::LOAD_PRESTRESS_PRIMARY || loadCase.m_eLoadProp == Vn::LOAD_PRESTRESS_SECONDARY;
}

// The stage sum takes the stage's permanent cases alone, as the solver's
// sum of forces does.
bool SubStageAccumulates(const CVnResultHub* hub, const Vn::LoadCase& loadCase) {
    const CGuiFanJingZai* table = hub->GetGuiFan() ? &hub->GetGuiFan()->m_JingZai : nullptr;
    return !SubStageIsPrestressEffect(loadCase) && loadCase.m_nOption == 1 &&
           loadcase_tools::EntersStageSum(loadCase, table);
}

CVnDataIndex SubStageSinglePath(const Vn::LoadCase& loadCase, int increment) {
    Vn::LoadCase keyed = loadCase;
    keyed.m_nSubIndex = increment;
    CVnDataIndex path;
    path.SetSingleStress(keyed);
    return path;
}

// The stage sum's accumulators.
struct SubStageSums {
    VnStructElasticSingleStress total;
    VnStructElasticSingleStress increment;
    StructAssistStressAll totalAssist;
    StructAssistStressAll incrementAssist;
};

// What one case of the stage gave: its blocks and assist stresses, null
// where it gave none.
struct SubStageCaseResult {
    std::unique_ptr<VnStructElasticSingleStress> total;
    std::unique_ptr<VnStructElasticSingleStress> increment;
    std::unique_ptr<StructAssistStressAll> totalAssist;
    std::unique_ptr<StructAssistStressAll> incrementAssist;
};

// The stage sum is stored also when no case added to it, so that a stage
// that lists it always has it.
void SubStageWriteSum(CVnResultHub* hub, const CVnDataIndex& path, VnStructElasticSingleStress& block) {
    if (block.IsDataValid()) {
        hub->WriteObject(path, &block);
    } else {
        hub->GetResultFile()->CVnDataFile::WriteResult(path, &block, CVnDataFile::writeCopy);
    }
}

// Hands a block to the writer for the hub's file, which keeps it; a block
// it refuses is deleted in its turn.
void SubStageHandOver(OrderedBlockWriter& writer, const CVnDataIndex& path,
                      std::unique_ptr<VnStructElasticSingleStress> block) {
    if (!block || !block->IsValid()) return;
    VnStructElasticSingleStress* handed = block.release();
    writer.Hand(path, handed, [handed](bool kept) {
        if (!kept) delete handed;
    });
}

// The stresses of a case of the stage kind; runs in the parallel groups.
void SubStageCalcCase(CVNM_SynModel* model, CVnResultHub* hub, const Vn::LoadCase& loadCase, Vn::STAGE_TYPE kind,
                      const std::map<CString, _CompFemModel>& components, SubStageCaseResult& out) {
    if (loadCase.m_eStageType != kind) return;
    auto total = std::make_unique<VnStructElasticSingleStress>();
    auto increment = std::make_unique<VnStructElasticSingleStress>();
    auto incrementAssist = std::make_unique<StructAssistStressAll>();
    auto totalAssist = std::make_unique<StructAssistStressAll>();
    if (!total->CalcData_Single(model, hub, loadCase, loadCase.m_nOption == 1, components, increment.get(),
                                incrementAssist.get(), totalAssist.get())) {
        return;
    }
    out = {std::move(total), std::move(increment), std::move(totalAssist), std::move(incrementAssist)};
}

// Files one case in list order: its share of the stage sum, its blocks and
// its assist stresses. A case of another stage kind adds its stored blocks.
void SubStageFileCase(CVnResultHub* hub, OrderedBlockWriter& writer, const Vn::LoadCase& loadCase, Vn::STAGE_TYPE kind,
                      SubStageCaseResult& result, SubStageSums& sums) {
    if (loadCase.m_eStageType != kind) {
        if (!SubStageAccumulates(hub, loadCase)) return;
        const auto* total = dynamic_cast<const VnStructElasticSingleStress*>(
            hub->GetResultFile()->ReadResult(SubStageSinglePath(loadCase, 0), -1));
        if (total) sums.total.Add(*total);
        const auto* increment = dynamic_cast<const VnStructElasticSingleStress*>(
            hub->GetResultFile()->ReadResult(SubStageSinglePath(loadCase, 1), -1));
        if (increment) sums.increment.Add(*increment);
        return;
    }
    if (!result.total) return;
    if (SubStageAccumulates(hub, loadCase)) {
        sums.total.Add(*result.total);
        sums.increment.Add(*result.increment);
        sums.totalAssist.Add(*result.totalAssist);
        sums.incrementAssist.Add(*result.incrementAssist);
    }
    if (loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT) {
        // A live load's total is its increment.
        SubStageHandOver(writer, SubStageSinglePath(loadCase, 0), std::move(result.increment));
    } else {
        SubStageHandOver(writer, SubStageSinglePath(loadCase, 0), std::move(result.total));
        SubStageHandOver(writer, SubStageSinglePath(loadCase, 1), std::move(result.increment));
    }
    Vn::LoadCase keyed = loadCase;
    keyed.m_nSubIndex = 1;
    result.incrementAssist->Save(keyed, hub->GetResultFile());
    keyed.m_nSubIndex = 0;
    result.totalAssist->Save(keyed, hub->GetResultFile());
    result = SubStageCaseResult();
}

}  // namespace

bool VnSubStageElasticStress::CalcSubStageStress_Single(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage,
                                                        Vn::STAGE_TYPE kind, VnStageEnvelopStress* envelope) {
    if (!hub) return false;
    std::vector<Vn::LoadCase> cases;
    hub->GetLoadCaseList(FemModelIndex(kind, stage, 0), cases, CString());
    if (cases.empty()) return false;
    _FemModelFilter filter;
    filter.m_nStageType = kind;
    filter.m_nStage = static_cast<int>(stage);
    filter.m_bMainElementOnly = false;
    std::map<CString, _CompFemModel> components;
    if (!hub->FilterGetFemModel(filter, components, false) || components.empty()) return false;

    std::vector<Vn::LoadCase> work;
    const Vn::LoadCase* stageSum = nullptr;
    for (const Vn::LoadCase& loadCase : cases) {
        if (loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT) continue;
        if (loadCase.m_strName == Vn::StageSumCaseName) {
            stageSum = &loadCase;
            continue;
        }
        work.push_back(loadCase);
    }
    // The groups compute in parallel, each taking the next case no group
    // has taken (the cases differ much in cost), and a group that finds no
    // case left joins the elements of a case still running; the sums are
    // then formed and the blocks filed in list order, so that they do not
    // hang on the parallel count; what a case prints arrives in list order
    // too.
    std::vector<SubStageCaseResult> results(work.size());
    hub->BeginTasks();
    VnData::RunUntitledPositionGroups(static_cast<int>(work.size()), hub->GetTestConfigure().GetParallelNum(),
                                      [&](int position) {
                                          SubStageCalcCase(model, hub, work[position], kind, components,
                                                           results[position]);
                                      });
    SubStageSums sums;
    {
        // The cases' blocks are serialized side by side while the sums are
        // formed, and stored in list order; the file keeps them anyway.
        OrderedBlockWriter writer(*hub, 2 * work.size());
        for (std::size_t i = 0; i < work.size(); ++i) SubStageFileCase(hub, writer, work[i], kind, results[i], sums);
        writer.Finish();
    }

    if (stageSum) {
        SubStageWriteSum(hub, SubStageSinglePath(*stageSum, 0), sums.total);
        SubStageWriteSum(hub, SubStageSinglePath(*stageSum, 1), sums.increment);
        if (envelope) envelope->Add(stage, &sums.total, hub);
    }
    Vn::LoadCase sumCase;
    sumCase.m_strName = Vn::StageSumCaseName;
    sumCase.m_eLoadProp = SubStageSumLoadProp;
    sumCase.m_eStageType = kind;
    sumCase.m_nStageNo = stage;
    sumCase.m_nSubIndex = 1;
    sums.incrementAssist.Save(sumCase, hub->GetResultFile());
    sumCase.m_nSubIndex = 0;
    sums.totalAssist.Save(sumCase, hub->GetResultFile());
    return true;
}

bool VnSubStageElasticStress::CalcSubStageStress_Comb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage,
                                                      Vn::STAGE_TYPE kind, const std::vector<CString>& combinations,
                                                      VnStageEnvelopStress* envelope) {
    if (!hub) return false;
    // Each combination's block is stored while the next one is computed.
    OrderedBlockWriter writer(*hub, 1);
    for (const CString& comb : combinations) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        auto block = std::make_unique<VnStructElasticCombStress>();
        block->Init(static_cast<int>(hub->GetMaxElementID()));
        _FemModelFilter filter;
        filter.m_nStageType = kind;
        filter.m_nStage = static_cast<int>(stage);
        filter.m_strComb = comb;
        filter.m_bMainElementOnly = false;
        filter.SetExcludeFlag(true);
        filter.m_nAssistComb = SubStageCombAssistSelector;
        std::map<CString, _CompFemModel> components;
        if (!hub->FilterGetFemModel(filter, components, false) || components.empty()) continue;
        if (!block->CalcData_Comb(model, hub, static_cast<int>(stage), kind, comb, envelope, components)) continue;
        CVnDataIndex path;
        path.SetCombStress(comb, stage);
        writer.Write(path, std::move(block));
    }
    writer.Finish();
    return true;
}

bool VnSubStageElasticStress::GetMainStressCombList(CVnResultHub* hub, Vn::STAGE_TYPE kind, std::vector<CString>& out) {
    out.clear();
    const CCodeSettings* settings = hub ? hub->GetCodeSetting() : nullptr;
    if (!settings) return false;
    std::vector<CombNamePair> pairs;
    settings->FindComb(kind, CString(), static_cast<GuiFanConst::EYansuanType>(SubStageMainStressCheckType), pairs);
    for (const CombNamePair& pair : pairs) {
        if (!pair.m_strFirst.IsEmpty()) out.push_back(pair.m_strFirst);
        if (!pair.m_strSecond.IsEmpty()) out.push_back(pair.m_strSecond);
    }
    std::vector<CString> assist;
    settings->GetAssistCombList(kind, SubStageMainStressAssistKind, assist);
    out.insert(out.end(), assist.begin(), assist.end());
    return !out.empty();
}

bool VnSubStageElasticStress::CalcSubStageStress_MainComb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage,
                                                          Vn::STAGE_TYPE kind) {
    if (!hub || !hub->GetCodeSetting() || !hub->GetGuiFan()) return false;
    std::vector<CString> combs;
    GetMainStressCombList(hub, kind, combs);
    if (!combs.empty()) hub->PrepareOutsideCombinationEngine();
    const bool railway = CCodeSettings::IsRailwayCode(hub->GetGuiFan()->m_eCalType);
    // Each combination's block is stored while the next one is computed.
    OrderedBlockWriter writer(*hub, 1);
    for (const CString& comb : combs) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        _FemModelFilter filter;
        filter.m_bMainElementOnly = true;
        filter.m_nStage = static_cast<int>(stage);
        filter.m_nStageType = kind;
        filter.m_strComb = comb;
        filter.m_vecCalcType.push_back(static_cast<GuiFanConst::EYansuanType>(SubStageMainStressCheckType));
        if (railway) {
            filter.m_vecCalcType.push_back(static_cast<GuiFanConst::EYansuanType>(SubStageRailwayMainStressCheckType));
        }
        std::map<CString, _CompFemModel> components;
        hub->FilterGetFemModel(filter, components, false);
        auto block = std::make_unique<VnStructElasticMainStress>();
        if (block->CalcData_MainComb(model, hub, stage, kind, comb, components)) {
            CVnDataIndex path;
            path.SetElementCombMainStressPath(comb, stage);
            writer.Write(path, std::move(block));
        }
    }
    writer.Finish();
    return true;
}

}  // namespace VnData
