#include "host/analysis/RecalcJob.h"

#include <cstdio>

#include "host/analysis/EarthQuakeModelLines.h"
#include "host/analysis/FemModelCounts.h"

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_ModelTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "platform/afx/CodePage.h"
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

}  // namespace

CalculatingScope::CalculatingScope() : m_previous(vn_global_parameters::is_calculating()) {
    vn_global_parameters::set_calculating(true);
}

CalculatingScope::~CalculatingScope() { vn_global_parameters::set_calculating(m_previous); }

void EnsureStageModels(CVNM_SynModel& model) {
    std::vector<CVNF_Model*> stageModels;
    model.GetFModel(stageModels);
    if (!stageModels.empty()) return;
    VnModelPreprocessingOptions options;
    options.Set(true);
    const CalculatingScope calculating;
    model.Recalc(options);
    // The same steps as the recalculation job's, so that what is rebuilt
    // here is what the cache of that job holds.
    RecalcJobPostCalc(model);
}

bool RunRecalcJob(const std::vector<CString>& arguments) {
    const CString& path = arguments[0];
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(path) != 1) return false;
    VnModelPreprocessingOptions options;
    options.Set(true);
    const CVNM_ModelTable& models = db->DirectGetProject()->GetModelTable();
    for (int position = 0; position < models.size(); ++position) {
        CVNMObject* entry = models[position];
        if (!entry || !entry->IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) continue;
        auto* model = static_cast<CVNM_SynModel*>(entry);
        {
            const CalculatingScope calculating;
            model->Recalc(options);
            // A model without construction stages cannot be analysed, but
            // its components are still laid out, so that their nodes,
            // elements and sections can be listed and checked.
            if (model->GetConsStageTable().empty()) model->ReInstall(options);
        }
        RecalcJobPostCalc(*model);
        if (vn_global_parameters::need_stop_calculate()) return false;
        std::vector<CVNF_Model*> stageModels;
        model->GetFModel(stageModels);
        std::printf("%s: %zu\n", codepage::GbkToUtf8(model->GetName().str()).c_str(), stageModels.size());
        PrintFemModelCounts(*model);
        PrintEarthQuakeModelLines(*model);
    }
    return db->SaveFile(path, false, true) == 1;
}

}  // namespace host
