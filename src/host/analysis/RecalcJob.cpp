#include "host/analysis/RecalcJob.h"

#include "host/JobMessages.h"
#include <cstdio>
#include <optional>

#include "host/analysis/EarthQuakeModelLines.h"
#include "host/analysis/FemModelCounts.h"
#include "host/ProjectModel.h"

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_ModelTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/LineOutput.h"
#include "platform/hostlink/command_line_interface.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace host {

namespace {

// What the host does after a calculation: every tendon entry keeps a
// calculated copy of its tendons, which the post-processor reads by
// instance id.
void RecalcJobPostCalc(CVNM_SynModel& model) {
    CVNM_TendonTable& table = model.m_TendonTable;
    for (int position = 0; position < table.size(); ++position)
        if (auto* entry = dynamic_cast<CVNM_Tendon*>(table[position])) entry->PostCalc();
}

// Complete stage models record the design they were made from, once the
// whole recalculation (the tendons' calculated copies included) is done.
void StampStageModels(CVNM_SynModel& model) {
    model.SetStageModelsSource(model.AreStageModelsComplete() ? std::optional(model.GetDesignDigest()) : std::nullopt);
}

}  // namespace

CalculatingScope::CalculatingScope() : m_previous(vn_global_parameters::is_calculating()) {
    vn_global_parameters::set_calculating(true);
}

CalculatingScope::~CalculatingScope() { vn_global_parameters::set_calculating(m_previous); }

bool RecalcStageModels(CVNM_SynModel& model, const VnModelPreprocessingOptions& options) {
    const command_line_interface* commandLine = GetCommandLineInterface();
    const int errors = commandLine ? commandLine->get_total_error_count() : 0;
    model.SetStageModelsComplete(false);
    {
        const CalculatingScope calculating;
        model.Recalc(options);
        // A model without construction stages cannot be analysed, but its
        // components are still laid out, so that their nodes, elements and
        // sections can be listed and checked.
        if (model.GetConsStageTable().empty()) model.ReInstall(options);
    }
    const bool complete = !vn_global_parameters::need_stop_calculate() &&
                          (!commandLine || commandLine->get_total_error_count() == errors);
    model.SetStageModelsComplete(complete);
    return complete;
}

bool EnsureStageModels(CVNM_SynModel& model) {
    std::vector<CVNF_Model*> stageModels;
    model.GetFModel(stageModels);
    if (!stageModels.empty()) {
        if (!model.AreStageModelsComplete()) {
            vn_print_info(hostlink::kMessageError,
                          "模型\"%s\"的阶段模型不是一次完成的重新计算生成的, 请先重新计算 (recalc)",
                          model.GetName().GetString());
            return false;
        }
        if (model.AreStageModelsCurrent()) return true;
        // Stage models of a cache that records no design were made from a
        // model unknown: they are not solved either.
        vn_print_info(hostlink::kMessageError,
                      model.GetStageModelsSource()
                          ? "模型\"%s\"在上次重新计算之后已修改, 阶段模型已过时, 请先运行 recalc"
                          : "模型\"%s\"的阶段模型没有记录由哪一版模型生成 (由较早的版本保存), 请先运行 recalc",
                      model.GetName().GetString());
        return false;
    }
    VnModelPreprocessingOptions options;
    options.Set(true);
    // The same steps as the recalculation job's, so that what is rebuilt
    // here is what the cache of that job holds.
    if (RecalcStageModels(model, options)) {
        RecalcJobPostCalc(model);
        StampStageModels(model);
        return true;
    }
    if (!vn_global_parameters::need_stop_calculate())
        vn_print_info(hostlink::kMessageError, "模型\"%s\"的重新计算有错误, 请修改后重新计算 (recalc)",
                      model.GetName().GetString());
    return false;
}

bool RunRecalcJob(const std::vector<CString>& arguments) {
    const CString& path = arguments[0];
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(path) != 1) return false;
    VnModelPreprocessingOptions options;
    options.Set(true);
    const CVNM_ModelTable& models = db->DirectGetProject()->GetModelTable();
    bool stageModelsFailed = false;
    for (int position = 0; position < models.size(); ++position) {
        CVNMObject* entry = models[position];
        if (!entry || !entry->IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) continue;
        auto* model = static_cast<CVNM_SynModel*>(entry);
        LogBesideResults(model->GetResultFileName());
        const bool complete = RecalcStageModels(*model, options);
        if (!complete && !model->GetConsStageTable().empty()) stageModelsFailed = true;
        RecalcJobPostCalc(*model);
        StampStageModels(*model);
        if (vn_global_parameters::need_stop_calculate()) return false;
        std::vector<CVNF_Model*> stageModels;
        model->GetFModel(stageModels);
        std::printf("%s: %zu\n", hostlink::ShownControls(codepage::GbkToUtf8(model->GetName().str())).c_str(),
                    stageModels.size());
        PrintFemModelCounts(*model);
        PrintEarthQuakeModelLines(*model);
    }
    // A recalculation of stage models that reported an error saves nothing:
    // the project and its cache stay as the last good run left them. A
    // model without construction stages has no stage model to solve; its
    // layout is kept for the jobs that list it, and the job still fails on
    // the errors it reported.
    if (stageModelsFailed) return SaveUnlessFailed(path);
    return db->SaveFile(path, false, true) == 1;
}

}  // namespace host
