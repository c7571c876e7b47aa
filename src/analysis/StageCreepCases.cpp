/*
 * Carries shrinkage and creep from stage to stage on a running day count that each solve moves on
 * by the stage's duration. For a stage, the concrete of newly met elements is read once, the
 * sustained results are handed to the time-step solver, and the increments come back paired with
 * their load cases. Stages must therefore be solved in order, each once, on the same object.
 * Frames may be started ahead of a solve, which uses them only for the same stage. One refusal
 * stops the time cases for good, while the day count still advances.
 */
#include "analysis/StageCreepCases.h"

#include <algorithm>

#include "analysis/SelfStrainFile.h"
#include "modelkeeper/fem/design/CVND_SynModelGeneral.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/stages/CVNM_OperationStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "platform/actions/CSecSelfStrainPvd.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/outcomeplus/CVerTendon.h"
#include "codes/rules/CGuiFanP0.h"

namespace solver {

namespace {

const CVND_SynModelGeneral& StageCreepGeneral(const CVNM_SynModel& model) {
    return model.GetSynModelGeneral().GetVND_SynModelGeneral();
}

// A permanent case whose effects creep on, as the design code's table of
// static loads marks its load type; of the prestress, the total effect
// alone (its primary and secondary parts would count it twice).
bool IsStageCreepSustained(const Vn::LoadCase& loadCase) {
    // Shrinkage and creep cases are left out because the time-step solver adds the forces they
    // raise to its own history; taking them here would count them twice.
    if (loadCase.m_bStageCreep == 0 || StageCreepCases::IsCreepCase(loadCase)) return false;
    return loadCase.m_eLoadProp != Vn::LOAD_PRESTRESS_PRIMARY && loadCase.m_eLoadProp != Vn::LOAD_PRESTRESS_SECONDARY;
}

}  // namespace

// The model is held by reference, so it must outlive this object.
StageCreepCases::StageCreepCases(const CVNM_SynModel& model) : m_model(model), m_creep(CodeCreepLaws()) {}

bool StageCreepCases::IsCreepCase(const Vn::LoadCase& loadCase) {
    return loadCase.m_eLoadProp == Vn::LOAD_SHRINKAGE || loadCase.m_eLoadProp == Vn::LOAD_CREEP;
}

int StageCreepCases::Duration(const CVNF_Model& stage) const {
    const FemModelIndex& index = stage.GetFemModelIndex();
    if (index.m_eStageType != Vn::STAGE_CONSTRUCTION)
        return m_model.m_Operation.GetVNDOperStage().m_General.m_nCSDuration;
    // The stage index counts from 1 and the table from 0: index 3 reads row 2. A missing row gives
    // a duration of 0, over which nothing creeps.
    const CVNM_ConstructStage* entry = m_model.m_ConsStageTable.GetConstructStageAt(static_cast<int>(index.m_nIndex) - 1);
    return entry ? entry->GetVNDConstructStage().m_General.m_nDurationDay : 0;
}

const CVND_Concrete* ReadCreepConcrete(const CVNF_Model& stage, int member, CreepConcrete& data, double& loadAge) {
    CVNM_SynModel* model = stage.GetModel();
    const CVNF_Element* element = stage.GetFemElement(static_cast<unsigned>(member));
    const CVND_SectionInst* left = element ? element->GetSectionInst(1) : nullptr;
    const CVND_SectionInst* right = element ? element->GetSectionInst(0) : nullptr;
    const CVND_SubSection* leftMain = left ? left->GetMainSubSection() : nullptr;
    const CVND_SubSection* rightMain = right ? right->GetMainSubSection() : nullptr;
    const auto* concrete = leftMain ? dynamic_cast<const CVND_Concrete*>(leftMain->GetMaterial(model)) : nullptr;
    // Nothing has been written to `data` or `loadAge` yet, so both keep the caller's values on a
    // null return.
    if (!concrete || !rightMain || !model) return nullptr;
    data.gradeStrength = concrete->m_fR;
    // The material comes from the left end alone, but the thickness is averaged: ends of 200 mm
    // and 300 mm give 250 mm. The casting day is not set here, as it needs the stage's start day,
    // which the caller knows.
    data.thicknessMm = (leftMain->GetTheoryThickness() + rightMain->GetTheoryThickness()) / 2.0;
    data.shrinkAge = leftMain->GetShrinkAge();
    data.humidity = StageCreepGeneral(*model).m_dRH;
    loadAge = (leftMain->GetLoadAge(false) + rightMain->GetLoadAge(true)) / 2.0;
    return concrete;
}

// The concrete of the frame's elements that an earlier stage did not
// hold; the element was cast its loading age before the stage began.
bool StageCreepCases::Concrete(const CVNF_Model& stage, const FrameModel& frame) {
    const CVND_SynModelGeneral& general = StageCreepGeneral(m_model);
    const CString stagePrefix = stage.GetFemModelIndex().GetLoadCasePrefix();
    const char* prefix = stagePrefix.GetString();
    const CGuiFanP0* code = m_model.GetGuiFan();
    if (code && CCodeSettings::IsRailwayCode(code->m_eCalType)) {
        vn_print_info(hostlink::kMessageWarning, "%s: 铁路规范的混凝土收缩徐变, 本规范的该项计算未收录", prefix);
        return false;
    }
    if (!VerTendonHumidityCarried(general.m_dRH)) {
        vn_print_info(hostlink::kMessageWarning, "环境相对湿度 %g 不在 0.40 至 0.99 之间, 混凝土收缩徐变: 本规范的该项计算未收录",
                      general.m_dRH);
        return false;
    }
    for (const FrameElement& member : frame.elements) {
        // Marked as seen before it is read, so an element that is not concrete is not looked up
        // again, and a concrete one keeps the casting day of its first stage.
        if (!m_seen.insert(member.id).second) continue;
        CreepConcrete data;
        double loadAge = 0.0;
        const CVND_Concrete* concrete = ReadCreepConcrete(stage, member.id, data, loadAge);
        // An element without concrete is simply passed over; the checks below refuse the whole
        // calculation instead.
        if (!concrete) continue;
        if (!VerTendonTimeFunctionsCarry(data.gradeStrength)) {
            vn_print_info(hostlink::kMessageWarning, "%s单元 %d: C%d 混凝土的收缩徐变, 本规范的该项计算未收录", prefix,
                          member.id, concrete->m_fR);
            return false;
        }
        // Written as a negated comparison so that a value that is not a number is refused too.
        if (!(data.thicknessMm > 0.0) || !(loadAge > 0.0)) {
            vn_print_info(hostlink::kMessageWarning, "%s单元 %d: 截面理论厚度 %g mm 或加载龄期 %g 天不大于 0, 无法计算收缩徐变",
                          prefix, member.id, data.thicknessMm, loadAge);
            return false;
        }
        // `m_day` must still be the stage's start here: a start on day 30 with a loading age of 7
        // gives casting day 23, so the concrete is 17 days old on day 40.
        data.castDay = m_day - loadAge;
        m_creep.SetConcrete(member.id, data);
    }
    return true;
}

// The pointers point into `cases`, which must stay unchanged while they are used. Either is null
// when the model switches that effect off or the list has no such case for this kind of stage; of
// several, the last is taken.
std::pair<const Vn::LoadCase*, const Vn::LoadCase*> StageCreepCases::TimeCases(
    const CVNF_Model& stage, const std::vector<Vn::LoadCase>& cases) const {
    const CVND_SynModelGeneral& general = StageCreepGeneral(m_model);
    const Vn::STAGE_TYPE kind = stage.GetFemModelIndex().m_eStageType;
    const Vn::LoadCase* shrinkage = nullptr;
    const Vn::LoadCase* creep = nullptr;
    for (const Vn::LoadCase& loadCase : cases) {
        if (loadCase.m_eStageType != kind) continue;
        if (loadCase.m_eLoadProp == Vn::LOAD_SHRINKAGE && general.m_bShrink != 0) shrinkage = &loadCase;
        if (loadCase.m_eLoadProp == Vn::LOAD_CREEP && general.m_bCreep != 0) creep = &loadCase;
    }
    return {shrinkage, creep};
}

void StageCreepCases::StartFrames(const CVNF_Model& stage, const FrameModel& frame,
                                  const std::vector<Vn::LoadCase>& cases) {
    // Cleared before the early return, so that Solve cannot take an earlier stage's reading for
    // this one.
    m_readStage = nullptr;
    m_creep.DropFrames();
    const auto [shrinkage, creep] = TimeCases(stage, cases);
    if (m_refused || (!shrinkage && !creep)) return;
    m_refused = !Concrete(stage, frame);
    m_readStage = &stage;
    // The days must be computed exactly as in Solve: the started frames are used only if the frame
    // object and both days match, and are otherwise dropped. Shrinkage alone needs no effective
    // frames.
    if (!m_refused && creep) m_creep.StartFrames(frame, m_day, m_day + std::max(Duration(stage), 0));
}

bool StageCreepCases::Solve(const CVNF_Model& stage, const FrameModel& frame, const std::vector<Vn::LoadCase>& cases,
                            const std::vector<SolvedCase>& solved, std::vector<const Vn::LoadCase*>& timeCases,
                            std::vector<LoadCaseResult>& timeResults, const FrameCaseSolver* elastic) {
    timeCases.clear();
    timeResults.clear();
    const auto [shrinkage, creep] = TimeCases(stage, cases);
    const double from = m_day;
    const double to = m_day + std::max(Duration(stage), 0);
    const bool read = m_readStage == &stage;
    m_readStage = nullptr;
    // Frames still being built read the concrete data in the background, so they are dropped,
    // which waits for them, before Concrete adds more elements.
    if (!read) m_creep.DropFrames();
    if (!m_refused && !read && (shrinkage || creep)) m_refused = !Concrete(stage, frame);
    if (!m_refused && creep) {
        for (const auto& [loadCase, result] : solved) {
            // Added before the time steps run, so that these forces creep from the stage's first
            // day.
            if (loadCase && result && IsStageCreepSustained(*loadCase)) m_creep.AddSustained(frame, *result, from);
        }
    }
    // The clock moves even when no time case follows, since later casting days are counted from
    // it: stages of 7 and 20 days start on days 0 and 7, and the next on day 27.
    m_day = to;
    if (m_refused || (!shrinkage && !creep)) return true;
    LoadCaseResult shrunk, crept;
    if (!m_creep.Solve(frame, from, to, shrinkage != nullptr, creep != nullptr, shrunk, crept, elastic)) return false;
    // Set only after a successful solve and never cleared; they decide which self-strain files are
    // written at the end.
    m_shrinkageSolved = m_shrinkageSolved || shrinkage;
    m_creepSolved = m_creepSolved || creep;
    if (shrinkage) {
        shrunk.name = shrinkage->m_strName.str();
        // Both lists grow together, so an entry of `timeResults` belongs to the case at the same
        // position in `timeCases`.
        timeCases.push_back(shrinkage);
        timeResults.push_back(shrunk);
    }
    if (creep) {
        crept.name = creep->m_strName.str();
        timeCases.push_back(creep);
        timeResults.push_back(crept);
    }
    return true;
}

void StageCreepCases::WriteSelfStrains(const CString& modelFolder, std::vector<std::string>& notWritten) const {
    struct CaseFile {
        bool solved;
        const char* file;
        const char* named;
    };
    const CaseFile files[] = {{m_shrinkageSolved, "selfstrain_shk", "收缩的自应变"},
                                    {m_creepSolved, "selfstrain_crp", "徐变的自应变"}};
    const CString folder = modelFolder + "/out";
    for (const CaseFile& entry : files) {
        if (!entry.solved) continue;
        file_tools::create_directory_nested(folder);
        CString file;
        file.Format("%s/%s.slfs", folder.GetString(), entry.file);
        CSecSelfStrainPvd provider;
        if (!WriteSelfStrainFile(file, "CSecSelfStrainPvd", provider)) {
            vn_print_info(hostlink::kMessageError, "自应变文件\"%s\"写入失败", file.GetString());
            // A failure is only recorded, and the loop goes on to the other file.
            notWritten.push_back(entry.named);
        }
    }
}

}  // namespace solver
