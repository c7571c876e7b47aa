#include "resulthub/stress/VnSubStageElasticStress.h"

#include <algorithm>
#include <map>
#include <memory>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/synmodel/LoadCaseTools.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/cases/VnLoadCaseNames.h"
#include "modelkeeper/cases/VnMsgHold.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/checks/items/_FemModelFilter.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnResultFile.h"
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

// Hands a block to the hub, which keeps it; a block it refuses is deleted.
void SubStageHandOver(CVnResultHub* hub, const CVnDataIndex& path, std::unique_ptr<VnStructElasticSingleStress> block) {
    if (!block || !block->IsValid()) return;
    if (hub->WritePointer(path, block.get(), -1) != 0) block.release();
}

// One element of one case of the stage kind: the groups take them case by
// case, each case's elements in its components' order.
struct SubStageElementTask {
    std::size_t caseAt = 0;
    const _CompFemModel* component = nullptr;
    CVNF_Element* element = nullptr;
};

// The elements of every case of the stage kind, in list order.
std::vector<SubStageElementTask> SubStageElementTasks(const std::vector<Vn::LoadCase>& work, Vn::STAGE_TYPE kind,
                                                      const std::map<CString, _CompFemModel>& components) {
    std::vector<SubStageElementTask> tasks;
    for (std::size_t at = 0; at < work.size(); ++at) {
        if (work[at].m_eStageType != kind) continue;
        for (const auto& [name, component] : components) {
            if (!VnStructElasticSingleStress::TakesComponent(component, work[at])) continue;
            for (CVNF_Element* element : component.m_vecElement)
                if (element) tasks.push_back({at, &component, element});
        }
    }
    return tasks;
}

// The stresses of every case of the stage kind, into results by case: the
// groups compute the elements of all cases side by side (a stage has few
// cases, of much different cost, and parallel cases alone left cores
// idle), then each case's blocks are gathered in its elements' order. A
// case none of whose elements got a stress gives no blocks.
//
// The first element of each case's component runs first, those of the
// cases side by side: it reads the blocks the component's elements need
// in that case (its forces, the earlier stage's stresses), so that the
// groups that follow do not all wait on the same block at once. What each
// element prints is held apart and sent on in the elements' order.
void SubStageCalcCases(CVNM_SynModel* model, CVnResultHub* hub, const std::vector<Vn::LoadCase>& work,
                       Vn::STAGE_TYPE kind, const std::map<CString, _CompFemModel>& components,
                       std::vector<SubStageCaseResult>& results) {
    if (!model || !hub->GetCodeSetting()) return;
    const std::vector<SubStageElementTask> tasks = SubStageElementTasks(work, kind, components);
    std::vector<VnStructElasticSingleStress::ElementShare> shares(tasks.size());
    std::vector<VnHeldMessages> held(tasks.size());
    const auto calc = [&](std::size_t at) {
        const VnMsgHold hold(held[at]);
        const SubStageElementTask& task = tasks[at];
        const Vn::LoadCase& loadCase = work[task.caseAt];
        VnStructElasticSingleStress::CalcElementShare(model, hub, loadCase, loadCase.m_nOption == 1, *task.component,
                                                      *task.element, shares[at]);
    };
    std::vector<std::size_t> firsts, rest;
    for (std::size_t at = 0; at < tasks.size(); ++at) {
        const bool first = at == 0 || tasks[at].caseAt != tasks[at - 1].caseAt ||
                           tasks[at].component != tasks[at - 1].component;
        (first ? firsts : rest).push_back(at);
    }
    const int groupCount = hub->GetTestConfigure().GetParallelNum();
    try {
        RunUntitledPositionGroups(static_cast<int>(firsts.size()), groupCount,
                                  [&](int position) { calc(firsts[static_cast<std::size_t>(position)]); });
        RunPositionGroupsWith(
            *hub, static_cast<int>(rest.size()), groupCount,
            [](int group) {
                CString title;
                title.Format("单项应力,第%d分组", group);
                return title;
            },
            [&](int) { return [&](int position) { calc(rest[static_cast<std::size_t>(position)]); }; });
    } catch (...) {
        for (VnHeldMessages& messages : held) messages.Release();
        throw;
    }
    for (VnHeldMessages& messages : held) messages.Release();
    // Where each case's elements begin among the tasks (none: past the
    // end); the cases gather side by side, each into its own blocks.
    std::vector<std::size_t> firstTask(work.size(), tasks.size());
    for (std::size_t at = tasks.size(); at-- > 0;) firstTask[tasks[at].caseAt] = at;
    RunUntitledPositionGroups(static_cast<int>(work.size()), groupCount, [&](int position) {
        const auto caseAt = static_cast<std::size_t>(position);
        if (work[caseAt].m_eStageType != kind) return;
        auto total = std::make_unique<VnStructElasticSingleStress>();
        auto increment = std::make_unique<VnStructElasticSingleStress>();
        auto incrementAssist = std::make_unique<StructAssistStressAll>();
        auto totalAssist = std::make_unique<StructAssistStressAll>();
        for (std::size_t at = firstTask[caseAt]; at < tasks.size() && tasks[at].caseAt == caseAt; ++at) {
            total->AddElementShare(tasks[at].element->GetFemID(), shares[at], increment.get(), incrementAssist.get(),
                                   totalAssist.get());
        }
        if (!total->IsValid() && !increment->IsValid()) return;
        results[caseAt] = {std::move(total), std::move(increment), std::move(totalAssist), std::move(incrementAssist)};
    });
}

// Files one case in list order: its share of the stage sum, its blocks and
// its assist stresses. A case of another stage kind adds its stored blocks.
void SubStageFileCase(CVnResultHub* hub, const Vn::LoadCase& loadCase, Vn::STAGE_TYPE kind, SubStageCaseResult& result,
                      SubStageSums& sums) {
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
        SubStageHandOver(hub, SubStageSinglePath(loadCase, 0), std::move(result.increment));
    } else {
        SubStageHandOver(hub, SubStageSinglePath(loadCase, 0), std::move(result.total));
        SubStageHandOver(hub, SubStageSinglePath(loadCase, 1), std::move(result.increment));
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
    // The sums are formed and the blocks filed in list order, so that they
    // do not hang on the parallel count; what an element prints arrives in
    // list order too.
    std::vector<SubStageCaseResult> results(work.size());
    SubStageCalcCases(model, hub, work, kind, components, results);
    SubStageSums sums;
    for (std::size_t i = 0; i < work.size(); ++i) SubStageFileCase(hub, work[i], kind, results[i], sums);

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
    for (const CString& comb : combinations) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        VnStructElasticCombStress block;
        block.Init(static_cast<int>(hub->GetMaxElementID()));
        _FemModelFilter filter;
        filter.m_nStageType = kind;
        filter.m_nStage = static_cast<int>(stage);
        filter.m_strComb = comb;
        filter.m_bMainElementOnly = false;
        filter.SetExcludeFlag(true);
        filter.m_nAssistComb = SubStageCombAssistSelector;
        std::map<CString, _CompFemModel> components;
        if (!hub->FilterGetFemModel(filter, components, false) || components.empty()) continue;
        if (!block.CalcData_Comb(model, hub, static_cast<int>(stage), kind, comb, envelope, components)) continue;
        CVnDataIndex path;
        path.SetCombStress(comb, stage);
        hub->WriteObject(path, &block);
    }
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
        VnStructElasticMainStress block;
        if (block.CalcData_MainComb(model, hub, stage, kind, comb, components)) {
            CVnDataIndex path;
            path.SetElementCombMainStressPath(comb, stage);
            hub->WriteObject(path, &block);
        }
    }
    return true;
}

}  // namespace VnData
