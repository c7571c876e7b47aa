#include "analysis/ModelSolver.h"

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

namespace solver {

namespace {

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
LoadCaseResult ModelSolverZeroLike(const LoadCaseResult& shape) {
    LoadCaseResult zero = shape;
    for (ElementResult& element : zero.elements) element.left = element.right = ElementEnd{};
    for (SupportResult& support : zero.supports) support.force = support.displacement = Six{};
    return zero;
}

// One result per support node: the solver gives each support the whole
// reaction of its node, so a node that several supports hold (or a support
// and the global constraints) is kept once.
LoadCaseResult ModelSolverMergeSupports(const LoadCaseResult& result) {
    LoadCaseResult merged = result;
    merged.supports.clear();
    std::set<int> held;
    for (const SupportResult& support : result.supports) {
        if (held.insert(support.node).second) merged.supports.push_back(support);
    }
    return merged;
}

// A uniform temperature change of every element of the frame (°C).
LoadCase ModelSolverTemperatureCase(const std::string& name, double change, const FrameModel& frame) {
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
bool IsModelSolverPrestress(const Vn::LoadCase& loadCase) {
    const int kind = static_cast<int>(loadCase.m_eLoadProp);
    return loadCase.m_bSystemName != 0 && kind >= Vn::LOAD_PRESTRESS_TOTAL && kind <= Vn::LOAD_PRESTRESS_SECONDARY;
}

// The structure's own weight, which the system names; a user's load of the
// same load type is a case of its own.
bool IsModelSolverSelfWeight(const Vn::LoadCase& loadCase) {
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
bool IsModelSolverReleased(const ModelSolverCaseKind& kind) {
    return kind.property != Vn::LOAD_PRESTRESS_PRIMARY && kind.property != Vn::LOAD_PRESTRESS_SECONDARY;
}

void ModelSolverAddNodalLoads(const LoadCase& loadCase, std::map<int, Six>& applied) {
    for (const NodalLoad& load : loadCase.nodalLoads) {
        Six& at = applied[load.node];
        for (size_t k = 0; k < 6; ++k) at[k] += load.values[k];
    }
}

double ModelSolverVerticalReaction(const LoadCaseResult& result) {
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
    // from, with the nodal loads its own cases applied.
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
    bool SolvePrestress(const CVNF_Model& stage, const std::vector<Vn::LoadCase>& cases, const FrameModel& frame,
                        std::vector<const Vn::LoadCase*>& done, LoadCaseResult& sum, SolvedStage& solved);
    // Solves the stage's shrinkage and creep cases, hands each to add and
    // counts it among the stage's own cases: the first elastic of own are
    // the elastic cases solved into results, the prestress cases follow.
    bool SolveCreep(const CVNF_Model& stage, const FrameModel& frame, const std::vector<Vn::LoadCase>& cases,
                    const std::vector<LoadCaseResult>& results, size_t elastic, std::vector<const Vn::LoadCase*>& own,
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
    std::map<std::string, ModelSolverCaseKind> m_kinds;
    std::map<std::string, LoadCaseResult> m_release;
    // The stage's prestress increment with its release, when it had one.
    std::optional<LoadCaseResult> m_releasedPrestress;
    // Where the solve is, from the first stage on.
    std::optional<SolveProgress> m_progress;
};

bool ModelSolverRun::CollectModels() {
    std::vector<CVNF_Model*> models;
    m_model.GetFModel(models);
    for (const CVNF_Model* model : models) {
        if (!model) continue;
        switch (static_cast<int>(model->GetFemModelIndex().m_eStageType)) {
        case Vn::STAGE_MODEL: m_whole = model; break;
        case Vn::STAGE_OPERATION: m_operation = model; break;
        case Vn::STAGE_CONSTRUCTION: m_construction.push_back(model); break;
        default: break;
        }
    }
    std::sort(m_construction.begin(), m_construction.end(), [](const CVNF_Model* a, const CVNF_Model* b) {
        return a->GetFemModelIndex().m_nIndex < b->GetFemModelIndex().m_nIndex;
    });
    if (m_construction.empty() || !m_whole) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"没有施工阶段模型, 无法计算", m_model.GetName().GetString());
        return false;
    }
    return true;
}

void ModelSolverRun::ReportNotComputed(const Vn::LoadCase& loadCase) {
    if (!m_reported.insert(loadCase.m_strName.str()).second) return;
    m_notComputed.push_back(loadCase.m_strName.str());
    vn_print_info(hostlink::kMessageWarning, "荷载工况\"%s\"未计算", loadCase.m_strName.GetString());
}

std::vector<std::string> ModelSolverRun::LeftOut() const {
    std::vector<std::string> groups = m_failedStages;
    std::string cases;
    for (const std::string& name : m_notComputed) cases += (cases.empty() ? "荷载工况\"" : "、\"") + name + "\"";
    if (!cases.empty()) groups.push_back(cases);
    groups.insert(groups.end(), m_otherNotComputed.begin(), m_otherNotComputed.end());
    // The tendons' losses left out, those of the same tendons in one group.
    std::vector<std::pair<std::set<int>, std::string>> losses;
    for (const auto& [name, tendons] : m_prestress.LossesLeftOut()) {
        if (tendons.empty()) continue;
        if (!losses.empty() && losses.back().first == tendons)
            losses.back().second += std::string("、") + name;
        else
            losses.emplace_back(tendons, name);
    }
    for (const auto& [tendons, names] : losses) {
        std::string steel;
        for (int tendon : tendons) steel += (steel.empty() ? "钢束 " : "、") + std::to_string(tendon);
        groups.push_back(steel + " 的" + names);
    }
    return groups;
}

bool ModelSolverRun::ReportIncomplete() const {
    std::vector<std::string> groups = LeftOut();
    groups.erase(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(m_failedStages.size()));
    if (groups.empty()) return false;
    // The groups in one sentence, the last after "及".
    std::string missing = groups.front();
    for (size_t i = 1; i < groups.size(); ++i) missing += (i + 1 == groups.size() ? "及" : "、") + groups[i];
    vn_print_info(hostlink::kMessageError, "模型\"%s\"计算未完成: %s未计算, 其余结果已写入", m_model.GetName().GetString(),
                  missing.c_str());
    return true;
}

void ModelSolverRun::KeepSelfStrains(int stage) {
    for (const auto& [name, ends] : m_stageSelfStrains) m_selfStrains.Add(name, stage, ends);
    m_stageSelfStrains.clear();
}

bool ModelSolverRun::WriteCase(const Vn::LoadCase& loadCase, const ModelSolverCaseEffects& effects) {
    if (m_progress) m_progress->Show(loadCase.m_strName.str());
    const std::pair<int, const LoadCaseResult*> fields[] = {{ModelSolverTotalField, &effects.total},
                                                            {ModelSolverIncrementField, &effects.increment}};
    for (const auto& [field, result] : fields) {
        CVnDataIndex path;
        LoadCaseResultPath(loadCase, field, true, true, path);
        if (!m_writer->Write(path, SolverResultWriter::MakeStageResults(*result))) return false;
    }
    return true;
}

void ModelSolverRun::Record(const Vn::LoadCase& loadCase, const ModelSolverCaseEffects& effects, SolvedStage& solved) {
    solved.cases.push_back({loadCase.m_strName.str(), ModelSolverVerticalReaction(effects.increment),
                            ModelSolverVerticalReaction(effects.total), effects.increment.supports, effects.total.supports});
    m_held.push_back({CString(solved.prefix.c_str()), loadCase.m_strName});
}

// The cases of a stage that its own loads make, with the loads: the
// weight of a construction stage's new elements, the uniform temperatures
// and the vertical gradients, the user's loads and forced displacements; in
// a construction stage, a case of an earlier stage that this stage lists
// without loads of its own adds nothing to its total.
bool ModelSolverRun::OwnCases(const CVNF_Model& stage, const CVNF_Model* previous, const std::vector<Vn::LoadCase>& cases,
                              FrameModel& frame, std::vector<const Vn::LoadCase*>& solved) {
    const FemModelIndex& index = stage.GetFemModelIndex();
    const bool construction = index.m_eStageType == Vn::STAGE_CONSTRUCTION;
    double rise = 0.0, fall = 0.0;
    ModelSolverUserGroups groups;
    static const std::vector<CVND_GradientTemperature> noGradients;
    const std::vector<CVND_GradientTemperature>* gradients = &noGradients;
    if (construction) {
        if (const CVNM_ConstructStage* entry = m_model.m_ConsStageTable.GetConstructStageAt(static_cast<int>(index.m_nIndex) - 1)) {
            const CVND_ConstructStage& given = entry->GetVNDConstructStage();
            rise = given.m_General.m_dIncreTemp;
            fall = given.m_General.m_dDecreTemp;
            given.GetConcLinearUniLoad(groups.loads);
            given.GetConcForcedDisplace(groups.displacements);
            gradients = &given.m_vecGradientTemperature;
        }
    } else {
        const CVND_OperStage& given = m_model.m_Operation.GetVNDOperStage();
        rise = given.m_General.m_dIncreTemp;
        fall = given.m_General.m_dDecreTemp;
        given.GetConcLinearUniLoad(groups.loads);
        given.GetConcForcedDisplace(groups.displacements);
        gradients = &given.m_vecGradientTemperature;
    }
    for (const Vn::LoadCase& loadCase : cases) {
        double change = 0.0;
        // Shrinkage and creep follow the stage's own loads.
        if (StageCreepCases::IsCreepCase(loadCase)) continue;
        // The operation stage carries the construction stages' cases on.
        if (!construction && loadCase.m_eStageType == Vn::STAGE_CONSTRUCTION) continue;
        if (construction && IsModelSolverSelfWeight(loadCase)) {
            LoadCase weight = StageSelfWeight(stage, previous, frame);
            weight.name = loadCase.m_strName.str();
            frame.loadCases.push_back(weight);
        } else if (construction ? ModelSolverTemperatureChange(loadCase, "阶段升温", "阶段降温", rise, fall, change)
                                : ModelSolverTemperatureChange(loadCase, "整体升温", "整体降温", rise, fall, change)) {
            frame.loadCases.push_back(ModelSolverTemperatureCase(loadCase.m_strName.str(), change, frame));
        } else if (loadCase.m_eLoadProp == Vn::LOAD_GRADIENT_TEMPERATURE) {
            // A gradient that cannot be evaluated is named and left
            // unsolved, never written as a zero result.
            LoadCase gradient;
            gradient.name = loadCase.m_strName.str();
            std::vector<GradientEndSelfStrain> self;
            const std::vector<const CVND_GradientTemperature*> named = ModelSolverGradients(*gradients, loadCase);
            if (!StageGradientCase(stage, frame, named, gradient, self)) continue;
            // A gradient of an earlier stage that this stage carries on adds
            // nothing, yet its self strain stays with its carried forces: the
            // post-processor reads a temperature case's self strain by the
            // stage that lists it.
            if (named.empty()) {
                if (const std::vector<GradientEndSelfStrain>* earlier = m_selfStrains.Last(gradient.name)) self = *earlier;
            }
            frame.loadCases.push_back(gradient);
            m_stageSelfStrains.emplace_back(gradient.name, std::move(self));
        } else if (const ConcLinearUniLoad* loads = groups.Loads(loadCase)) {
            frame.loadCases.push_back(StageUserLoadCase(stage, frame, *loads));
        } else if (const ConcForcedDisplace* displacements = groups.Displacements(loadCase)) {
            frame.loadCases.push_back(StageForcedDisplacementCase(stage, *displacements));
        } else if (construction && loadCase.m_strName != ModelSolverStageSum && !IsModelSolverPrestress(loadCase) &&
                   m_totals.count(loadCase.m_strName.str()) != 0) {
            LoadCase carried;
            carried.name = loadCase.m_strName.str();
            frame.loadCases.push_back(carried);
        } else {
            continue;
        }
        solved.push_back(&loadCase);
    }
    return true;
}

// The tendon blocks of the stage: its total and increment, under the
// stage's tendon-effect path and as the primary prestress case.
bool ModelSolverRun::WriteTendonBlocks(const Vn::LoadCase* primary, unsigned stage) {
    for (const auto& [field, increment] : {std::pair{ModelSolverTotalField, false}, std::pair{ModelSolverIncrementField, true}}) {
        const VnData::StageTendonResult block = m_prestress.TendonBlock(increment);
        CVnDataIndex path;
        path.SetTendonEffectPath(stage, field, 0);
        if (!m_writer->Write(path, block)) return false;
        if (!primary) continue;
        LoadCaseResultPath(*primary, field, true, true, path);
        if (!m_writer->Write(path, block)) return false;
    }
    // The check sections take their tendons' σp0 and effective prestress
    // from the stresses at the element ends.
    CVnDataIndex path;
    path.SetTendonEleStressPath(stage, 0);
    return m_writer->Write(path, m_prestress.ElementStresses());
}

void ModelSolverRun::TakeSelfWeight(const std::vector<const Vn::LoadCase*>& own,
                                   const std::vector<LoadCaseResult>& results) {
    for (size_t i = 0; i < own.size() && i < results.size(); ++i) {
        if (own[i]->m_eLoadProp == Vn::LOAD_STRUCTURE_WEIGHT) m_prestress.AddSelfWeight(results[i]);
    }
}

// The stage's own prestress cases: the total effect of its tendons solved on
// its frame, the primary effect of the tendon forces in the sections and the
// secondary effect, the total less the primary; each with its increment and
// its total over the stages so far (the operation stage's cases are its
// long-term change alone, the construction stages' totals going on as they
// are).
bool ModelSolverRun::SolvePrestress(const CVNF_Model& stage, const std::vector<Vn::LoadCase>& cases,
                                    const FrameModel& frame, std::vector<const Vn::LoadCase*>& done,
                                    LoadCaseResult& sum, SolvedStage& solved) {
    const FemModelIndex& index = stage.GetFemModelIndex();
    const bool construction = index.m_eStageType == Vn::STAGE_CONSTRUCTION;
    // A case the list holds twice is solved once.
    const Vn::LoadCase* kinds[3] = {nullptr, nullptr, nullptr};
    for (const Vn::LoadCase& loadCase : cases) {
        if (!IsModelSolverPrestress(loadCase) || loadCase.m_eStageType != index.m_eStageType) continue;
        const Vn::LoadCase*& kind = kinds[loadCase.m_eLoadProp - Vn::LOAD_PRESTRESS_TOTAL];
        if (kind) done.push_back(&loadCase);
        else kind = &loadCase;
    }
    if (!kinds[0]) return true;
    if (m_progress) m_progress->Show(kinds[0]->m_strName.str());
    const unsigned number = construction ? index.m_nIndex : 0;
    if (!(construction ? m_prestress.SolveConstruction(stage, number, frame) : m_prestress.SolveOperation(frame)))
        return false;
    ModelSolverCaseEffects total;
    total.increment = ModelSolverMergeSupports(m_prestress.TotalIncrement());
    // The release of a change of system in the prestress total; the
    // secondary effect, the total less the primary, takes it with it.
    m_releasedPrestress.reset();
    if (construction && TakeRelease(kinds[0]->m_strName.str(), total.increment)) m_releasedPrestress = total.increment;
    for (const Vn::LoadCase* kind : kinds) {
        if (construction && kind)
            m_kinds[kind->m_strName.str()] = {kind->m_eLoadProp, loadcase_tools::EntersStageSum(*kind, m_staticLoads)};
    }
    ModelSolverCaseEffects primary{m_prestress.PrimaryIncrement(), m_prestress.PrimaryTotal()};
    ModelSolverCaseEffects secondary;
    secondary.increment = total.increment;
    LoadCaseResult negated = primary.increment;
    for (ElementResult& element : negated.elements) {
        for (size_t k = 0; k < 6; ++k) {
            element.left.force[k] = -element.left.force[k];
            element.right.force[k] = -element.right.force[k];
        }
    }
    AccumulateResult(secondary.increment, negated);
    const std::pair<const Vn::LoadCase*, ModelSolverCaseEffects*> written[] = {{kinds[0], &total}, {kinds[2], &secondary}};
    for (const auto& [loadCase, effects] : written) {
        if (!loadCase) continue;
        LoadCaseResult& accumulated = m_totals[loadCase->m_strName.str()];
        AccumulateResult(accumulated, effects->increment);
        effects->total = accumulated;
        if (!WriteCase(*loadCase, *effects)) return false;
        Record(*loadCase, *effects, solved);
        done.push_back(loadCase);
    }
    if (kinds[1]) {
        m_totals[kinds[1]->m_strName.str()] = primary.total;
        Record(*kinds[1], primary, solved);
        done.push_back(kinds[1]);
    }
    if (loadcase_tools::EntersStageSum(*kinds[0], m_staticLoads)) AccumulateResult(sum, total.increment);
    return WriteTendonBlocks(kinds[1], number);
}

bool ModelSolverRun::AddConstructionCase(const Vn::LoadCase& loadCase, const LoadCaseResult& increment,
                                         ModelSolverCaseEffects& sum, SolvedStage& solved) {
    ModelSolverCaseEffects effects;
    effects.increment = ModelSolverMergeSupports(increment);
    TakeRelease(loadCase.m_strName.str(), effects.increment);
    m_kinds[loadCase.m_strName.str()] = {loadCase.m_eLoadProp, loadcase_tools::EntersStageSum(loadCase, m_staticLoads)};
    LoadCaseResult& total = m_totals[loadCase.m_strName.str()];
    AccumulateResult(total, effects.increment);
    effects.total = total;
    if (!WriteCase(loadCase, effects)) return false;
    Record(loadCase, effects, solved);
    if (loadcase_tools::EntersStageSum(loadCase, m_staticLoads)) AccumulateResult(sum.increment, effects.increment);
    return true;
}

bool ModelSolverRun::SolveCreep(const CVNF_Model& stage, const FrameModel& frame,
                                const std::vector<Vn::LoadCase>& cases, const std::vector<LoadCaseResult>& results,
                                size_t elastic, std::vector<const Vn::LoadCase*>& own,
                                const std::function<bool(const Vn::LoadCase&, const LoadCaseResult&)>& add) {
    // Shrinkage and creep over the stage's duration, under the permanent
    // cases solved so far, the stage's prestress (or, in the operation
    // stage, the change of the prestress) among them.
    std::vector<StageCreepCases::SolvedCase> permanent;
    for (size_t i = 0; i < elastic; ++i) permanent.emplace_back(own[i], &results[i]);
    for (size_t i = elastic; i < own.size(); ++i) {
        if (own[i]->m_eLoadProp != Vn::LOAD_PRESTRESS_TOTAL) continue;
        // The released secondary reactions creep with the prestress.
        permanent.emplace_back(own[i], m_releasedPrestress ? &*m_releasedPrestress : &m_prestress.TotalIncrement());
    }
    std::vector<const Vn::LoadCase*> timeCases;
    std::vector<LoadCaseResult> timeResults;
    if (m_progress) m_progress->Show("收缩徐变");
    if (!m_creep.Solve(stage, frame, cases, permanent, timeCases, timeResults)) return false;
    for (size_t i = 0; i < timeCases.size(); ++i) {
        if (!add(*timeCases[i], timeResults[i])) return false;
        own.push_back(timeCases[i]);
    }
    return true;
}

bool ModelSolverRun::SolveConstruction(const CVNF_Model& stage, const CVNF_Model* previous, SolvedStage& solved) {
    std::vector<Vn::LoadCase> cases;
    m_model.GetLoadCaseList(stage.GetFemModelIndex(), cases);
    FrameModel frame;
    std::vector<LoadCaseResult> results;
    std::vector<const Vn::LoadCase*> own;
    if (!MakeStageFrame(stage, frame) || !OwnCases(stage, previous, cases, frame, own)) return false;
    const size_t loaded = frame.loadCases.size();
    std::vector<StageReleaseItem> items;
    std::vector<std::string> released;
    AddReleaseLoads(frame, items, released);
    if (!SolveFrame(frame, results)) return false;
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
    if (!SolvePrestress(stage, cases, frame, own, sum.increment, solved)) return false;
    const auto add = [&](const Vn::LoadCase& loadCase, const LoadCaseResult& increment) {
        return AddConstructionCase(loadCase, increment, sum, solved);
    };
    if (!SolveCreep(stage, frame, cases, results, elastic, own, add)) return false;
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
    if (!own.empty() && !SolveFrame(frame, results)) return false;
    LoadCaseResult ownSum;
    for (const Vn::LoadCase& loadCase : cases) {
        const auto mine = std::find(own.begin(), own.end(), &loadCase);
        if (mine != own.end() &&
            !AddOperationCase(loadCase, results[static_cast<size_t>(mine - own.begin())], ownSum, solved))
            return false;
    }
    const size_t elastic = own.size();
    TakeSelfWeight(own, results);
    if (!SolvePrestress(stage, cases, frame, own, ownSum, solved)) return false;
    const auto add = [&](const Vn::LoadCase& loadCase, const LoadCaseResult& increment) {
        return AddOperationCase(loadCase, increment, ownSum, solved);
    };
    if (!SolveCreep(stage, frame, cases, results, elastic, own, add)) return false;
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

bool ModelSolverRun::FinishResults() {
    // First the self strains, so that the record names those not written.
    m_selfStrains.Write(m_model.GetModelFullFolder(), m_otherNotComputed);
    m_creep.WriteSelfStrains(m_model.GetModelFullFolder(), m_otherNotComputed);
    std::vector<CString> leftOut;
    for (const std::string& text : LeftOut()) leftOut.emplace_back(text.c_str());
    if (m_writer->Finish(m_held, leftOut)) return true;
    vn_print_info(hostlink::kMessageError, "计算结果文件\"%s\"写入失败, 原有结果未改动",
                  m_model.GetResultFileName().GetString());
    return false;
}

}  // namespace

SolveOutcome SolveSynModel(const CVNM_SynModel& model, std::vector<SolvedStage>& stages) {
    ModelSolverRun run(model);
    return run.Run(stages);
}

}  // namespace solver
