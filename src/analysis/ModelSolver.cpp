#include "analysis/ModelSolver.h"

#include "analysis/ModelSolverRun.h"

namespace solver {

namespace model_solver_run {

bool ModelSolverRun::SolveConstruction(const CVNF_Model& stage, const CVNF_Model* previous, SolvedStage& solved) {
    std::vector<Vn::LoadCase> cases;
    m_model.GetLoadCaseList(stage.GetFemModelIndex(), cases);
    FrameModel frame;
    std::vector<LoadCaseResult> results;
    std::vector<const Vn::LoadCase*> own;
    if (!MakeStageFrame(stage, frame) || !OwnCases(stage, previous, cases, frame, own)) return false;
    const size_t loaded = frame.loadCases.size();
    m_anchors = {};
    std::vector<StageReleaseItem> items;
    std::vector<std::string> released;
    AddReleaseLoads(frame, items, released);
    FrameCaseSolver stageSolver;
    if (!stageSolver.Build(frame) || !stageSolver.Solve(frame.loadCases, results)) return false;
    std::vector<LoadCaseResult> itemResults;
    TakeReleaseResults(frame, loaded, items, released, own, results, itemResults);
    ModelSolverCaseEffects sum;
    // A stage whose cases are all left out of its sum still sums to zero on
    // every element and support, never to nothing.
    if (!results.empty()) sum.increment = ModelSolverZeroLike(ModelSolverMergeSupports(results.front()));
    for (size_t i = 0; i < own.size(); ++i) {
        if (!AddConstructionCase(*own[i], results[i], sum, solved)) return false;
    }
    const size_t elastic = own.size();
    TakeSelfWeight(own, results);
    m_creep.StartFrames(stage, frame, cases);
    if (!SolvePrestress(stage, cases, frame, &stageSolver, own, sum.increment, solved)) return false;
    const auto add = [&](const Vn::LoadCase& loadCase, const LoadCaseResult& increment) {
        return AddConstructionCase(loadCase, increment, sum, solved);
    };
    if (!SolveCreep(stage, frame, &stageSolver, cases, results, elastic, own, add)) return false;
    // The cases this stage does not list are released all the same: their
    // totals go on into the stage sum and, were they listed again, later.
    for (auto& [name, release] : m_release) {
        AccumulateResult(m_totals[name], release);
        if (m_kinds[name].entersSum) AccumulateResult(sum.increment, release);
    }
    m_release.clear();
    if (!WriteReleaseCases(stage, items, itemResults, solved)) return false;
    for (const Vn::LoadCase& loadCase : cases) {
        if (std::find(own.begin(), own.end(), &loadCase) != own.end()) continue;
        if (loadCase.m_strName != ModelSolverStageSum) {
            ReportNotComputed(loadCase);
            continue;
        }
        LoadCaseResult& total = m_totals[ModelSolverStageSum];
        AccumulateResult(total, sum.increment);
        sum.total = total;
        if (!WriteCase(loadCase, sum)) return false;
        Record(loadCase, sum, solved);
    }
    KeepSystem(stage, frame, loaded, own);
    return true;
}

void ModelSolverRun::AddReleaseLoads(FrameModel& frame, std::vector<StageReleaseItem>& items,
                                     std::vector<std::string>& released) {
    m_release.clear();
    m_releasedPrestress.reset();
    if (!m_lastFrame) return;
    items = FindStageReleases(*m_lastFrame, frame, m_lastNames);
    if (items.empty()) return;
    const LoadCaseResult none;
    for (const auto& [name, total] : m_totals) {
        if (name == ModelSolverStageSum || !IsModelSolverReleased(m_kinds[name])) continue;
        LoadCase release = StageReleaseLoads(items, *m_lastFrame, frame, total, m_applied[name]);
        release.name = name;
        frame.loadCases.push_back(release);
        released.push_back(name);
    }
    const auto sum = m_totals.find(ModelSolverStageSum);
    for (const StageReleaseItem& item : items) {
        LoadCase release = StageReleaseLoads({item}, *m_lastFrame, frame, sum == m_totals.end() ? none : sum->second,
                                             m_applied[ModelSolverStageSum]);
        release.name = item.name;
        frame.loadCases.push_back(release);
    }
}

void ModelSolverRun::TakeReleaseResults(FrameModel& frame, size_t loaded, const std::vector<StageReleaseItem>& items,
                                        const std::vector<std::string>& released,
                                        const std::vector<const Vn::LoadCase*>& own,
                                        std::vector<LoadCaseResult>& results,
                                        std::vector<LoadCaseResult>& itemResults) {
    if (items.empty()) return;
    for (size_t k = 0; k < released.size(); ++k) {
        LoadCaseResult release = ModelSolverMergeSupports(results[loaded + k]);
        AccumulateResult(release, StageReleaseCancel(items, m_totals[released[k]]));
        m_release[released[k]] = release;
    }
    const LoadCaseResult none;
    const auto sum = m_totals.find(ModelSolverStageSum);
    for (size_t j = 0; j < items.size(); ++j) {
        LoadCaseResult release = ModelSolverMergeSupports(results[loaded + released.size() + j]);
        AccumulateResult(release, StageReleaseCancel({items[j]}, sum == m_totals.end() ? none : sum->second));
        itemResults.push_back(release);
    }
    results.resize(loaded);
    frame.loadCases.resize(loaded);
    // The own cases' releases at once, so that the prestress and the creep
    // that follow take them among the stage's loads.
    for (size_t i = 0; i < own.size() && i < results.size(); ++i) {
        const auto found = m_release.find(own[i]->m_strName.str());
        if (found == m_release.end()) continue;
        results[i] = ModelSolverMergeSupports(results[i]);
        AccumulateResult(results[i], found->second);
        m_release.erase(found);
    }
}

bool ModelSolverRun::TakeRelease(const std::string& name, LoadCaseResult& increment) {
    const auto found = m_release.find(name);
    if (found == m_release.end()) return false;
    AccumulateResult(increment, found->second);
    m_release.erase(found);
    return true;
}

bool ModelSolverRun::WriteReleaseCases(const CVNF_Model& stage, const std::vector<StageReleaseItem>& items,
                                       const std::vector<LoadCaseResult>& itemResults, SolvedStage& solved) {
    for (size_t j = 0; j < items.size() && j < itemResults.size(); ++j) {
        Vn::LoadCase release(CString(items[j].name.c_str()), Vn::STAGE_CONSTRUCTION);
        release.m_nStageNo = stage.GetFemModelIndex().m_nIndex;
        release.m_eLoadProp = Vn::LOAD_OTHER;
        release.m_bSystemName = 1;
        // A release acts once, in its own stage: its total is its increment.
        const ModelSolverCaseEffects effects{itemResults[j], itemResults[j]};
        if (!WriteCase(release, effects)) return false;
        Record(release, effects, solved);
    }
    return true;
}

void ModelSolverRun::KeepSystem(const CVNF_Model& stage, const FrameModel& frame, size_t loaded,
                                const std::vector<const Vn::LoadCase*>& own) {
    for (size_t i = 0; i < loaded && i < own.size(); ++i) {
        ModelSolverAddNodalLoads(frame.loadCases[i], m_applied[frame.loadCases[i].name]);
        if (loadcase_tools::EntersStageSum(*own[i], m_staticLoads))
            ModelSolverAddNodalLoads(frame.loadCases[i], m_applied[ModelSolverStageSum]);
    }
    if (!m_anchors.name.empty()) {
        ModelSolverAddNodalLoads(m_anchors, m_applied[m_anchors.name]);
        if (m_anchorsEnterSum) ModelSolverAddNodalLoads(m_anchors, m_applied[ModelSolverStageSum]);
    }
    m_lastFrame = std::make_unique<FrameModel>(frame);
    m_lastFrame->loadCases.clear();
    m_lastNames = StageFrameReleaseNames(stage);
}

bool ModelSolverRun::AddOperationCase(const Vn::LoadCase& loadCase, const LoadCaseResult& increment,
                                      LoadCaseResult& ownSum, SolvedStage& solved) {
    const LoadCaseResult result = ModelSolverMergeSupports(increment);
    if (loadcase_tools::EntersStageSum(loadCase, m_staticLoads)) AccumulateResult(ownSum, result);
    // A case that the construction stages solve too goes on from their
    // total; its increment is what the operation stage adds.
    LoadCaseResult total;
    const auto carried = m_totals.find(loadCase.m_strName.str());
    if (carried != m_totals.end()) total = carried->second;
    AccumulateResult(total, result);
    const ModelSolverCaseEffects effects{result, total};
    if (!WriteCase(loadCase, effects)) return false;
    Record(loadCase, effects, solved);
    return true;
}

bool ModelSolverRun::SolveOperation(const CVNF_Model& stage, SolvedStage& solved) {
    std::vector<Vn::LoadCase> cases;
    m_model.GetLoadCaseList(stage.GetFemModelIndex(), cases);
    // The operation stage's own loads, solved on its model.
    FrameModel frame;
    std::vector<LoadCaseResult> results;
    std::vector<const Vn::LoadCase*> own;
    if (!MakeStageFrame(stage, frame) || !OwnCases(stage, nullptr, cases, frame, own)) return false;
    FrameCaseSolver stageSolver;
    if (!own.empty() && (!stageSolver.Build(frame) || !stageSolver.Solve(frame.loadCases, results))) return false;
    const FrameCaseSolver* elasticFrame = own.empty() ? nullptr : &stageSolver;
    LoadCaseResult ownSum;
    for (const Vn::LoadCase& loadCase : cases) {
        const auto mine = std::find(own.begin(), own.end(), &loadCase);
        if (mine != own.end() &&
            !AddOperationCase(loadCase, results[static_cast<size_t>(mine - own.begin())], ownSum, solved))
            return false;
    }
    const size_t elastic = own.size();
    TakeSelfWeight(own, results);
    m_creep.StartFrames(stage, frame, cases);
    if (!SolvePrestress(stage, cases, frame, elasticFrame, own, ownSum, solved)) return false;
    const auto add = [&](const Vn::LoadCase& loadCase, const LoadCaseResult& increment) {
        return AddOperationCase(loadCase, increment, ownSum, solved);
    };
    if (!SolveCreep(stage, frame, elasticFrame, cases, results, elastic, own, add)) return false;
    for (const Vn::LoadCase& loadCase : cases) {
        if (std::find(own.begin(), own.end(), &loadCase) != own.end()) continue;
        // The construction stages' cases carry their last total into the
        // operation stage, which adds nothing to them (as a later
        // construction stage that installs nothing): their increment is
        // zero. Readers that add the operation increment to the last
        // construction stage's total (the stage accumulation of stresses)
        // would otherwise count the construction loads twice. The stage
        // sum adds the operation stage's own permanent cases to it.
        // The live-load solve answers for the live-load cases.
        if (loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT || loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT) continue;
        const auto carried = m_totals.find(loadCase.m_strName.str());
        if (carried == m_totals.end()) {
            ReportNotComputed(loadCase);
            continue;
        }
        LoadCaseResult total = carried->second;
        LoadCaseResult increment = ModelSolverZeroLike(total);
        if (loadCase.m_strName == ModelSolverStageSum) {
            AccumulateResult(total, ownSum);
            AccumulateResult(increment, ownSum);
        }
        const ModelSolverCaseEffects effects{increment, total};
        // A case the list keeps as the last construction stage's is read
        // from that stage's blocks: written again, its increment would be
        // lost.
        if (loadCase.m_eStageType != Vn::STAGE_CONSTRUCTION && !WriteCase(loadCase, effects)) return false;
        Record(loadCase, effects, solved);
    }
    if (m_progress) m_progress->Show("活载");
    if (!SolveLiveLoads(m_model, stage, frame, *m_writer, solved.liveLoads, m_otherNotComputed)) return false;
    // The live-load solve names what of the live loads it left out.
    for (const Vn::LoadCase& loadCase : cases) {
        if (loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT || loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT)
            m_held.push_back({CString(solved.prefix.c_str()), loadCase.m_strName});
    }
    return true;
}

SolveOutcome ModelSolverRun::Run(std::vector<SolvedStage>& stages) {
    stages.clear();
    if (!CollectModels()) return SolveOutcome::Failed;
    FrameModel whole;
    if (!MakeStageFrame(*m_whole, whole)) return SolveOutcome::Failed;
    if (const CGuiFanP0* code = m_model.GetGuiFan()) m_staticLoads = &code->m_JingZai;
    m_model.CreateModelCalcFolder();
    const CString path = m_model.GetResultFileName();
    m_writer = std::make_unique<SolverResultWriter>(path);
    // The results are made from what the stage models were made from.
    if (const std::optional<std::uint64_t> source = m_model.GetStageModelsSource()) m_writer->SetSource(*source);
    bool written = m_writer->IsOpen() && m_writer->WriteStructure(SolverResultWriter::MakeStructure(whole));
    bool solvedAll = true;
    const CVNF_Model* previous = nullptr;
    m_progress.emplace(m_model.GetName().str(), static_cast<int>(m_construction.size()) + (m_operation ? 1 : 0));
    for (const CVNF_Model* stage : m_construction) {
        if (!written || vn_global_parameters::need_stop_calculate()) break;
        SolvedStage solved;
        solved.prefix = stage->GetFemModelIndex().GetLoadCasePrefix().str();
        m_progress->BeginStage(solved.prefix);
        // A stage that cannot be solved leaves the totals as the stage
        // before left them.
        const std::map<std::string, LoadCaseResult> before = m_totals;
        const size_t heldBefore = m_held.size();
        m_stageSelfStrains.clear();
        if (!SolveConstruction(*stage, previous, solved)) {
            m_totals = before;
            m_held.resize(heldBefore);
            solvedAll = false;
            m_failedStages.push_back(solved.prefix + ": 结构无法求解");
            vn_print_info(hostlink::kMessageError, "%s: 结构无法求解", solved.prefix.c_str());
        } else {
            stages.push_back(solved);
            KeepSelfStrains(static_cast<int>(stage->GetFemModelIndex().m_nIndex));
        }
        previous = stage;
    }
    if (written && m_operation) {
        SolvedStage solved;
        solved.prefix = m_operation->GetFemModelIndex().GetLoadCasePrefix().str();
        m_progress->BeginStage(solved.prefix);
        m_stageSelfStrains.clear();
        written = SolveOperation(*m_operation, solved);
        stages.push_back(solved);
        // The post-processor numbers the operation stage after the last
        // construction stage.
        KeepSelfStrains(static_cast<int>(m_model.m_ConsStageTable.size()) + 1);
    }
    // The bar leaves the line before what the end of the solve prints.
    m_progress.reset();
    if (!written) {
        m_writer->Abandon();
        vn_print_info(hostlink::kMessageError, "计算结果文件\"%s\"写入失败, 原有结果未改动", path.GetString());
        return SolveOutcome::Failed;
    }
    // A solve stopped part way keeps the results of the one before.
    if (vn_global_parameters::need_stop_calculate()) {
        m_writer->Abandon();
        vn_print_info(hostlink::kMessageWarning, "计算已中止, 结果文件\"%s\"保持原样", path.GetString());
        return SolveOutcome::Failed;
    }
    if (!FinishResults()) return SolveOutcome::Failed;
    if (!solvedAll) return SolveOutcome::Failed;
    return ReportIncomplete() ? SolveOutcome::Incomplete : SolveOutcome::Complete;
}

}  // namespace model_solver_run

SolveOutcome SolveSynModel(const CVNM_SynModel& model, std::vector<SolvedStage>& stages) {
    model_solver_run::ModelSolverRun run(model);
    return run.Run(stages);
}

}  // namespace solver
