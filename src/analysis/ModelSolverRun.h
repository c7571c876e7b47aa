#pragma once
// The run of one solve of a model, shared by its two sources: ModelSolver.cpp
// solves the stages in order, ModelSolverRun.cpp gathers the models and
// writes and records what was solved. Included by those two alone.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/FrameSolver.h"
#include "analysis/SolveProgress.h"
#include "analysis/SolverResultWriter.h"
#include "analysis/StageCreepCases.h"
#include "analysis/StageGradientTemperature.h"
#include "analysis/StageFrame.h"
#include "analysis/StageRelease.h"
#include "analysis/StagePrestress.h"
#include "analysis/StageUserLoads.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"
#include "modelkeeper/model/stages/CVNM_OperationStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/LoadCaseTools.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/stage/construction/StageLoadGroups.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/mechanicsresult/LoadCaseResultPath.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "resulthub/records/steel/TendonStageRst.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "resulthub/results/structure/FemStructure.h"
#include "resulthub/results/file/CVnDataIndex.h"

namespace solver::model_solver_run {


constexpr const char* ModelSolverStageSum = "阶段累计";
constexpr int ModelSolverTotalField = 0;
constexpr int ModelSolverIncrementField = 1;
constexpr int ModelSolverFz = 2;

// The effects of one case in one stage.
struct ModelSolverCaseEffects {
    LoadCaseResult increment;
    LoadCaseResult total;
};

// The same elements and supports as the given result, every force and
// displacement zero.
inline LoadCaseResult ModelSolverZeroLike(const LoadCaseResult& shape) {
    LoadCaseResult zero = shape;
    for (ElementResult& element : zero.elements) element.left = element.right = ElementEnd{};
    for (SupportResult& support : zero.supports) support.force = support.displacement = Six{};
    return zero;
}

// One result per support node: the solver gives each support the whole
// reaction of its node, so a node that several supports hold (or a support
// and the global constraints) is kept once.
inline LoadCaseResult ModelSolverMergeSupports(const LoadCaseResult& result) {
    LoadCaseResult merged = result;
    merged.supports.clear();
    std::set<int> held;
    for (const SupportResult& support : result.supports) {
        if (held.insert(support.node).second) merged.supports.push_back(support);
    }
    return merged;
}

// A uniform temperature change of every element of the frame (°C).
inline LoadCase ModelSolverTemperatureCase(const std::string& name, double change, const FrameModel& frame) {
    LoadCase temperature;
    temperature.name = name;
    for (const FrameElement& element : frame.elements) temperature.thermalStrains.push_back({element.id, element.alpha * change});
    return temperature;
}

// The temperature change a rise or fall case names: a rise warms by its
// value, a fall cools by it, whichever sign it was entered with.
bool ModelSolverTemperatureChange(const Vn::LoadCase& loadCase, const char* rise, const char* fall, double riseValue,
                       double fallValue, double& change) {
    if (loadCase.m_eLoadProp != Vn::LOAD_STAGE_TEMPERATURE) return false;
    if (loadCase.m_strName == rise) {
        change = std::abs(riseValue);
        return true;
    }
    if (loadCase.m_strName == fall) {
        change = -std::abs(fallValue);
        return true;
    }
    return false;
}

// The gradient loads of the stage that the case names (all loads of its
// name act together).
std::vector<const CVND_GradientTemperature*> ModelSolverGradients(const std::vector<CVND_GradientTemperature>& loads,
                                                                  const Vn::LoadCase& loadCase) {
    std::vector<const CVND_GradientTemperature*> named;
    for (const CVND_GradientTemperature& load : loads) {
        if (load.GetName() == loadCase.m_strName) named.push_back(&load);
    }
    return named;
}

// The system's prestress cases, total, primary and secondary, which the
// stage's tendons give.
inline bool IsModelSolverPrestress(const Vn::LoadCase& loadCase) {
    const int kind = static_cast<int>(loadCase.m_eLoadProp);
    return loadCase.m_bSystemName != 0 && kind >= Vn::LOAD_PRESTRESS_TOTAL && kind <= Vn::LOAD_PRESTRESS_SECONDARY;
}

// The structure's own weight, which the system names; a user's load of the
// same load type is a case of its own.
inline bool IsModelSolverSelfWeight(const Vn::LoadCase& loadCase) {
    return loadCase.m_eLoadProp == Vn::LOAD_STRUCTURE_WEIGHT && loadCase.m_bSystemName != 0;
}

// The user's loads and forced displacements of a stage, one group per case.
struct ModelSolverUserGroups {
    std::vector<ConcLinearUniLoad> loads;
    std::vector<ConcForcedDisplace> displacements;

    const ConcLinearUniLoad* Loads(const Vn::LoadCase& loadCase) const {
        for (const ConcLinearUniLoad& group : loads) {
            if (group.m_strLoadName == loadCase.m_strName && group.m_strTypeName == loadCase.m_strLoadType)
                return &group;
        }
        return nullptr;
    }
    const ConcForcedDisplace* Displacements(const Vn::LoadCase& loadCase) const {
        if (loadCase.m_eLoadProp != Vn::LOAD_FORCED_DISPLACEMENT) return nullptr;
        for (const ConcForcedDisplace& group : displacements) {
            if (group.m_strLoadName == loadCase.m_strName) return &group;
        }
        return nullptr;
    }
};

// What the run keeps of a case solved in the construction stages: its load
// property and whether the stage sum takes it.
struct ModelSolverCaseKind {
    Vn::VN_LOAD_PROP property = Vn::LOAD_OTHER;
    bool entersSum = false;
};

// The primary prestress is the tendons' own force in the sections, which no
// change of system alters, and the secondary is the total less it: both
// follow from the total's release.
inline bool IsModelSolverReleased(const ModelSolverCaseKind& kind) {
    return kind.property != Vn::LOAD_PRESTRESS_PRIMARY && kind.property != Vn::LOAD_PRESTRESS_SECONDARY;
}

inline void ModelSolverAddNodalLoads(const LoadCase& loadCase, std::map<int, Six>& applied) {
    for (const NodalLoad& load : loadCase.nodalLoads) {
        Six& at = applied[load.node];
        for (size_t k = 0; k < 6; ++k) at[k] += load.values[k];
    }
}

inline double ModelSolverVerticalReaction(const LoadCaseResult& result) {
    double sum = 0.0;
    for (const SupportResult& support : result.supports) sum += support.force[ModelSolverFz];
    return sum;
}

class ModelSolverRun {
public:
    explicit ModelSolverRun(const CVNM_SynModel& model) : m_model(model), m_prestress(model) {}
    SolveOutcome Run(std::vector<SolvedStage>& stages);

private:
    bool CollectModels();
    bool OwnCases(const CVNF_Model& stage, const CVNF_Model* previous, const std::vector<Vn::LoadCase>& cases,
                  FrameModel& frame, std::vector<const Vn::LoadCase*>& solved);
    bool SolveConstruction(const CVNF_Model& stage, const CVNF_Model* previous, SolvedStage& solved);
    // What the stage takes away from the system of the last stage solved:
    // appends to the frame, after its own loaded cases, the release loads
    // of each carried case and then those of each item from the stage
    // sum, naming the cases released.
    void AddReleaseLoads(FrameModel& frame, std::vector<StageReleaseItem>& items, std::vector<std::string>& released);
    // Takes the release results off the end of results (and their loads off
    // the frame): each case's release, with its removed items' own share
    // taken out, waits for the case to be solved; the own cases' is added
    // to theirs at once. itemResults are the items' release cases.
    void TakeReleaseResults(FrameModel& frame, size_t loaded, const std::vector<StageReleaseItem>& items,
                            const std::vector<std::string>& released, const std::vector<const Vn::LoadCase*>& own,
                            std::vector<LoadCaseResult>& results, std::vector<LoadCaseResult>& itemResults);
    // Adds the case's waiting release to its increment; false when it has
    // none.
    bool TakeRelease(const std::string& name, LoadCaseResult& increment);
    // Writes and records the items' release cases, which show each item's
    // share of the stage sum; the cases' own increments already hold it.
    bool WriteReleaseCases(const CVNF_Model& stage, const std::vector<StageReleaseItem>& items,
                           const std::vector<LoadCaseResult>& itemResults, SolvedStage& solved);
    // Keeps the stage just solved as the system the next stage is released
    // from, with the nodal loads its own cases and its prestress applied.
    void KeepSystem(const CVNF_Model& stage, const FrameModel& frame, size_t loaded,
                    const std::vector<const Vn::LoadCase*>& own);
    // Writes a case solved in a construction stage and adds it to its total
    // and, when the stage sum takes it, to the stage's sum.
    bool AddConstructionCase(const Vn::LoadCase& loadCase, const LoadCaseResult& increment, ModelSolverCaseEffects& sum,
                             SolvedStage& solved);
    bool SolveOperation(const CVNF_Model& stage, SolvedStage& solved);
    // Writes a case of the operation stage's own, going on from the
    // construction stages' total of a case they solve too, and adds it to
    // the stage's own sum when the stage sum takes it.
    bool AddOperationCase(const Vn::LoadCase& loadCase, const LoadCaseResult& increment, LoadCaseResult& ownSum,
                          SolvedStage& solved);
    // Hands the self-weight among the stage's own cases solved so far to
    // the prestress: with the prestress it compresses the concrete that
    // creeps at the tendons.
    void TakeSelfWeight(const std::vector<const Vn::LoadCase*>& own, const std::vector<LoadCaseResult>& results);
    // The stage's frame factorised once (null where the stage solved none
    // of its own loads) is handed on to the prestress and the creep, which
    // load the same stiffness.
    bool SolvePrestress(const CVNF_Model& stage, const std::vector<Vn::LoadCase>& cases, const FrameModel& frame,
                        const FrameCaseSolver* elastic, std::vector<const Vn::LoadCase*>& done, LoadCaseResult& sum,
                        SolvedStage& solved);
    // Solves the stage's shrinkage and creep cases, hands each to add and
    // counts it among the stage's own cases: the first elastic of own are
    // the elastic cases solved into results, the prestress cases follow.
    bool SolveCreep(const CVNF_Model& stage, const FrameModel& frame, const FrameCaseSolver* elasticFrame,
                    const std::vector<Vn::LoadCase>& cases, const std::vector<LoadCaseResult>& results, size_t elastic,
                    std::vector<const Vn::LoadCase*>& own,
                    const std::function<bool(const Vn::LoadCase&, const LoadCaseResult&)>& add);
    bool WriteTendonBlocks(const Vn::LoadCase* primary, unsigned stage);
    bool WriteCase(const Vn::LoadCase& loadCase, const ModelSolverCaseEffects& effects);
    void ReportNotComputed(const Vn::LoadCase& loadCase);
    // What the solve left out, in the system's words: the stages that
    // could not be solved, the load cases, live loads and self strains, and
    // the tendons' losses.
    std::vector<std::string> LeftOut() const;
    // Names in one error every load case and tendon loss left out, each
    // reported with its cause where it was met; false when none was.
    bool ReportIncomplete() const;
    // Writes the self strains beside the result file, then puts the file in
    // place with what it holds and lacks; false, reported, when it cannot be.
    bool FinishResults();
    void Record(const Vn::LoadCase& loadCase, const ModelSolverCaseEffects& effects, SolvedStage& solved);
    // Keeps the self strains of the stage just solved under its number.
    void KeepSelfStrains(int stage);

    const CVNM_SynModel& m_model;
    const CVNF_Model* m_whole = nullptr;
    const CVNF_Model* m_operation = nullptr;
    std::vector<const CVNF_Model*> m_construction;
    std::unique_ptr<SolverResultWriter> m_writer;
    // The load cases written, by their stage's load-case prefix, and the
    // stages that could not be solved, as the errors name them.
    std::vector<CVnDataFile::Action> m_held;
    std::vector<std::string> m_failedStages;
    // The design code's static-load table; null without a code.
    const CGuiFanJingZai* m_staticLoads = nullptr;
    // The construction stages' totals by case name, up to the last stage
    // solved.
    std::map<std::string, LoadCaseResult> m_totals;
    std::set<std::string> m_reported;
    // The load cases of the stages' lists left out, in the order met, then
    // the live loads' patterns and the gradients' self strains.
    std::vector<std::string> m_notComputed;
    std::vector<std::string> m_otherNotComputed;
    // The self strains of the gradient cases of the stage being solved, and
    // of the stages solved.
    std::vector<std::pair<std::string, std::vector<GradientEndSelfStrain>>> m_stageSelfStrains;
    GradientSelfStrains m_selfStrains;
    StagePrestress m_prestress;
    StageCreepCases m_creep{m_model};
    // The system of the last construction stage solved, its names, and per
    // case the nodal loads applied so far (N, N·m): what a later stage
    // releases. The cases' kinds, and the releases of the stage being
    // solved that wait for their case.
    std::unique_ptr<FrameModel> m_lastFrame;
    StageReleaseNames m_lastNames;
    std::map<std::string, std::map<int, Six>> m_applied;
    // The nodal loads the stage's prestress put on its nodes (the tendons'
    // anchor forces), under its total case's name and whether the stage
    // sum takes it: a later stage finds the force a released restraint
    // passed to its slave node beside them. Kept with the stage's system.
    LoadCase m_anchors;
    bool m_anchorsEnterSum = false;
    std::map<std::string, ModelSolverCaseKind> m_kinds;
    std::map<std::string, LoadCaseResult> m_release;
    // The stage's prestress increment with its release, when it had one.
    std::optional<LoadCaseResult> m_releasedPrestress;
    // Where the solve is, from the first stage on.
    std::optional<SolveProgress> m_progress;
};

}  // namespace solver::model_solver_run
