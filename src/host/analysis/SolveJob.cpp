#include "host/analysis/SolveJob.h"
#include "host/FigureText.h"

#include <sys/stat.h>

#include <cmath>
#include <optional>
#include <utility>

#include "host/Job.h"
#include "host/JobMessages.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "host/analysis/RecalcJob.h"
#include "host/analysis/SolveReactionTable.h"
#include "analysis/LiveLoadSolver.h"
#include "analysis/ModelSolver.h"
#include "analysis/StageFrame.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/model/stages/CVNM_OperationStage.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/tables/CVNM_ModelTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/StopOnInterrupt.h"
#include "platform/hostlink/ProgressSink.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace host {

namespace {

// Sets the impact factors of the model's longitudinal live loads on a
// simply supported deck from the deck's frequency; a continuous deck keeps
// its factors.
void SolveJobImpact(CVNM_SynModel& model) {
    std::vector<CVNF_Model*> models;
    model.GetFModel(models);
    const CVNF_Model* operation = nullptr;
    for (const CVNF_Model* stage : models) {
        if (stage && stage->GetFemModelIndex().m_eStageType == Vn::STAGE_OPERATION) operation = stage;
    }
    solver::FrameModel frame;
    if (!operation || !solver::MakeStageFrame(*operation, frame)) return;
    for (CVND_ZXMovingLoad& load : model.m_Operation.GetVNDOperStage().m_vecZxLiveLoad) {
        double frequency = 0.0, factor = 0.0;
        if (!solver::GetLiveLoadImpact(model, *operation, frame, load, frequency, factor)) continue;
        // The factor is μ itself: the impact case carries μ times the live
        // load and the combinations add it to the live load's own case.
        load.m_dImpactFactor = load.m_dImpactFactor_Ne = factor;
        CString line;
        line.Format("  活载\"%s\": 基频 %s Hz  冲击系数 %s", load.m_strName.GetString(), FixedText(frequency, 4).GetString(), FixedText(factor, 4).GetString());
        PrintLine(line);
    }
}

// A file on its disk: its device and inode.
using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> IdentityOf(const CString& file) {
    struct stat status {};
    if (::stat(codepage::ToFsPath(file).c_str(), &status) != 0) return std::nullopt;
    return FileIdentity(status.st_dev, status.st_ino);
}

bool SolveJobModel(CVNM_SynModel& model, bool impact) {
    if (!EnsureStageModels(model)) return false;
    PrintLine(model.GetName() + ":");
    if (impact) {
        SolveJobImpact(model);
        // The impact factors are read by the live-load cases and the
        // combinations, never by the stage models, which were made from the
        // model as it was a moment ago: they stay current.
        model.SetStageModelsSource(model.GetDesignDigest());
    }
    std::vector<solver::SolvedStage> stages;
    const CString results = model.GetResultFileName();
    const std::optional<FileIdentity> before = IdentityOf(results);
    const solver::SolveOutcome outcome = solver::SolveSynModel(model, stages);
    // The solver puts its finished file in the place of the old one, even
    // when some stage failed: a file new at the name is stored results.
    if (const std::optional<FileIdentity> after = IdentityOf(results); after && after != before) {
        NoteStoredByJob("结果文件\"" + results + "\"");
        hostlink::InterruptAtPoint("results-saved");
    }
    for (const solver::SolvedStage& stage : stages) PrintSolvedStage(model, stage);
    // An incomplete solve has named what it left out, a stopped one that
    // it kept the results before it.
    if (outcome == solver::SolveOutcome::Failed && !vn_global_parameters::need_stop_calculate())
        vn_print_info(hostlink::kMessageError, "模型\"%s\"无法计算", model.GetName().GetString());
    return outcome == solver::SolveOutcome::Complete;
}

}  // namespace

bool RunSolveJob(const std::vector<CString>& given) {
    std::vector<CString> arguments;
    bool impact = false;
    bool quiet = false;
    for (const CString& argument : given) {
        if (argument == "--impact") {
            impact = true;
        } else if (argument == "--quiet") {
            quiet = true;
        } else {
            arguments.push_back(argument);
        }
    }
    if (arguments.empty() || arguments.size() > 2) {
        vn_print_info(hostlink::kMessageError, "用法: varnel solve FILE.vnr [MODEL] [--impact] [--quiet]");
        FailUsage();
        return false;
    }
    // The stages and load cases go by on a terminal's progress line unless
    // asked not to.
    std::optional<hostlink::ProgressSinkScope> silent;
    if (quiet) silent.emplace(nullptr);
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(arguments[0]) != 1) return false;
    const CVNM_ModelTable& models = db->DirectGetProject()->GetModelTable();
    bool found = false;
    bool solvedAll = true;
    for (int position = 0; position < models.size(); ++position) {
        CVNMObject* entry = models[position];
        if (!entry || !entry->IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) continue;
        auto* model = static_cast<CVNM_SynModel*>(entry);
        if (arguments.size() > 1 && model->GetName() != arguments[1]) continue;
        found = true;
        // A stop ends the job before the next model: what the models before
        // stored stays, and a stop after the last one leaves the job done.
        if (vn_global_parameters::need_stop_calculate()) return false;
        LogBesideResults(model->GetResultFileName());
        solvedAll = SolveJobModel(*model, impact) && solvedAll;
    }
    if (!found && arguments.size() > 1) {
        vn_print_info(hostlink::kMessageError, "项目中没有模型\"%s\"", arguments[1].GetString());
        return false;
    }
    // The impact factors set are kept with the project, by a solve that
    // completed: a failed job saves nothing.
    if (found && impact && solvedAll && !SaveProject(arguments[0], false)) {
        if (!vn_global_parameters::need_stop_calculate())
            vn_print_info(hostlink::kMessageError, "项目\"%s\"保存失败", arguments[0].GetString());
        return false;
    }
    // The result files are in place, synced and closed, and a project saved
    // is saved: nothing the project still holds writes when it is freed.
    if (solvedAll) LeaveProjectToExit();
    return solvedAll;
}

}  // namespace host
