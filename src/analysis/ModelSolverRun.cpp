// Gathering a solve's models, and writing and recording what it solved.
#include "analysis/ModelSolverRun.h"

namespace solver::model_solver_run {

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
                                    const FrameModel& frame, const FrameCaseSolver* elastic,
                                    std::vector<const Vn::LoadCase*>& done, LoadCaseResult& sum,
                                    SolvedStage& solved) {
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
    if (!(construction ? m_prestress.SolveConstruction(stage, number, frame, elastic)
                       : m_prestress.SolveOperation(frame, elastic)))
        return false;
    if (construction) {
        m_anchors.name = kinds[0]->m_strName.str();
        m_anchors.nodalLoads = m_prestress.NodalLoadIncrement();
        m_anchorsEnterSum = loadcase_tools::EntersStageSum(*kinds[0], m_staticLoads);
    }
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
                                const FrameCaseSolver* elasticFrame, const std::vector<Vn::LoadCase>& cases,
                                const std::vector<LoadCaseResult>& results, size_t elastic,
                                std::vector<const Vn::LoadCase*>& own,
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
    if (!m_creep.Solve(stage, frame, cases, permanent, timeCases, timeResults, elasticFrame)) return false;
    for (size_t i = 0; i < timeCases.size(); ++i) {
        if (!add(*timeCases[i], timeResults[i])) return false;
        own.push_back(timeCases[i]);
    }
    return true;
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

}  // namespace solver::model_solver_run
