#include "host/SolveJob.h"

#include <cmath>

#include "host/PrintLine.h"
#include "host/RecalcJob.h"
#include "host/solver/ModelSolver.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/tables/CVNM_ModelTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace host {

namespace {

constexpr double SolveJobKilonewtons = 1e-3;

// A value that rounds to zero in the printed digits is shown as 0, not -0.
double SolveJobShown(double value) { return std::fabs(value) < 5e-4 ? 0.0 : value; }

bool SolveJobModel(CVNM_SynModel& model) {
    EnsureStageModels(model);
    if (vn_global_parameters::need_stop_calculate()) return false;
    std::vector<solver::SolvedStage> stages;
    const bool solved = solver::SolveSynModel(model, stages);
    PrintLine(model.GetName() + ":");
    for (const solver::SolvedStage& stage : stages) {
        for (const solver::SolvedCase& loadCase : stage.cases) {
            CString line;
            line.Format("  %s %s: 竖向反力 增量 %.3f kN  全量 %.3f kN", stage.prefix.c_str(), loadCase.name.c_str(),
                        loadCase.incrementFz * SolveJobKilonewtons, loadCase.totalFz * SolveJobKilonewtons);
            PrintLine(line);
        }
        for (const solver::SolvedLiveLoad& live : stage.liveLoads) {
            CString line;
            line.Format("  %s 活载\"%s\" %s: My 最大 %.3f kN·m (单元 %d)  最小 %.3f kN·m (单元 %d)",
                        stage.prefix.c_str(), live.name.c_str(), live.pattern.c_str(), SolveJobShown(live.maxMy * SolveJobKilonewtons),
                        live.maxElement, SolveJobShown(live.minMy * SolveJobKilonewtons), live.minElement);
            PrintLine(line);
        }
    }
    if (!solved) vn_print_info(hostlink::kMessageError, "模型\"%s\"无法计算", model.GetName().GetString());
    return solved;
}

}  // namespace

bool RunSolveJob(const std::vector<CString>& arguments) {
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
        solvedAll = SolveJobModel(*model) && solvedAll;
        if (vn_global_parameters::need_stop_calculate()) return false;
    }
    if (!found && arguments.size() > 1) {
        vn_print_info(hostlink::kMessageError, "项目中没有模型\"%s\"", arguments[1].GetString());
        return false;
    }
    return solvedAll;
}

}  // namespace host
