#include "host/analysis/PostProcessJob.h"

#include "host/JobMessages.h"

#include <future>
#include <memory>

#include "host/reports/CalculationBook.h"
#include "host/reports/ConstructionStressReport.h"
#include "host/reports/OperationCheckReport.h"
#include "host/reports/ReportBlocks.h"
#include "host/analysis/RecalcJob.h"
#include "host/analysis/ResultFileCheck.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/component/curve/HoopingPartsHold.h"
#include "modelkeeper/model/tables/CVNM_ModelTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CVnResultHubBase.h"
#include "modelkeeper/cases/VnMsgHold.h"
#include "platform/hostlink/MessageBuffer.h"
#include "platform/blockstore/CVnDataFile.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/settings/CVnTestConfigure.h"

namespace host {

namespace {

// The project's models in table order, or the one named; empty, reported,
// when the name is not a model of the project.
std::vector<CVNM_SynModel*> ChosenModels(const CVnManager& project, const std::vector<CString>& arguments) {
    std::vector<CVNM_SynModel*> models;
    if (arguments.size() > 1) {
        CVNM_SynModel* model = project.GetModelByName(arguments[1]);
        if (model) {
            models.push_back(model);
        } else {
            vn_print_info(hostlink::kMessageError, "项目中没有模型\"%s\"", arguments[1].GetString());
        }
        return models;
    }
    const CVNM_ModelTable& table = project.GetModelTable();
    for (int position = 0; position < table.size(); ++position) {
        CVNMObject* entry = table[position];
        if (entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) models.push_back(static_cast<CVNM_SynModel*>(entry));
    }
    return models;
}

// Checks judged on a result file that refused some of its blocks would
// judge without them: no report is written then.
bool ReportedOnWholeResults(const CVNM_SynModel& model, int refusedBefore) {
    if (CVnDataFile::GetRefusedBlockCount() == refusedBefore) return true;
    vn_print_info(hostlink::kMessageError, "结果文件\"%s\"有不能读取的结果块, 验算报告未写出",
                  model.GetResultFileName().GetString());
    return false;
}

// A calculation whose results could not all be stored (on a full disk, for
// one) has checks missing: their summary would read as the verdicts of a
// run that succeeded, so none is printed.
bool StoredWhole(const CVNM_SynModel& model, int failedWritesBefore) {
    if (CVnDataFile::GetFailedWriteCount() == failedWritesBefore) return true;
    vn_print_info(hostlink::kMessageError, "模型\"%s\"的后处理结果未能全部写入结果文件\"%s\", 验算汇总和计算书未输出",
                  model.GetName().GetString(), model.GetResultFileName().GetString());
    return false;
}

// The summaries and the calculation book. The operation stage's
// connections open while the construction stages are summarised, and the
// construction stages' blocks are freed while the operation stage's are
// read, which the book's appendix prints again: the freeing runs ahead of
// the reading, so a run holds little more than the larger set. False,
// reported, when the result file does not open or refuses a block, or a
// report cannot be written.
bool WriteReports(CVNM_SynModel& model, bool utf8) {
    const int threads = CVnTestConfigure::GetCpuCoreCount();
    ReportBlocks blocks(model.GetResultFileName(), threads);
    // What the early opening says is held, and told only where the
    // construction stages did not fail first, as when it opened after them.
    VnHeldMessages openingHeld;
    hostlink::MessageBuffer openingTold;
    std::future<bool> opened = std::async(std::launch::async, [&] {
        const VnMsgHold hold(openingHeld);
        const hostlink::MessageBufferScope buffer(openingTold);
        return blocks.Open();
    });
    CalculationBook construction;
    auto constructionBlocks = std::make_unique<ReportBlocks>(model.GetResultFileName(), threads);
    const int refused = CVnDataFile::GetRefusedBlockCount();
    const bool summarised = constructionBlocks->Open() &&
                            constructionBlocks->Read(ConstructionStressPaths(model, constructionBlocks->Paths())) &&
                            ReportedOnWholeResults(model, refused);
    if (summarised) SummariseConstructionStresses(model, *constructionBlocks, construction);
    constructionBlocks->ReleaseMeanwhile();
    const bool open = opened.get();
    if (!summarised) return false;
    openingHeld.Release();
    openingTold.Emit();
    if (!open) return false;
    const int refusedBefore = CVnDataFile::GetRefusedBlockCount();
    if (!blocks.Read(OperationCheckPaths(model, blocks.Paths())) || !ReportedOnWholeResults(model, refusedBefore))
        return false;
    constructionBlocks.reset();
    CalculationBook book;
    ReportOperationChecks(model, blocks, book);
    ReportConstructionStresses(construction, book);
    return WriteCalculationBook(model, book, blocks, utf8);
}

}  // namespace

bool RunPostProcessJob(const std::vector<CString>& given) {
    // --utf8 writes a UTF-8 copy of each calculation book beside it.
    std::vector<CString> arguments;
    bool utf8 = false;
    for (const CString& argument : given) {
        if (argument == "--utf8") {
            utf8 = true;
        } else {
            arguments.push_back(argument);
        }
    }
    if (arguments.empty() || arguments.size() > 2) {
        vn_print_info(hostlink::kMessageError, "varnel postprocess FILE.vnr [MODEL] [--utf8]");
        return false;
    }
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(arguments[0]) != 1) return false;
    const std::vector<CVNM_SynModel*> models = ChosenModels(*db->DirectGetProject(), arguments);
    if (models.empty()) return arguments.size() == 1;
    bool done = true;
    for (CVNM_SynModel* model : models) {
        LogBesideResults(model->GetResultFileName());
        vn_print_info(hostlink::kMessageInformation, "模型\"%s\"后处理计算", model->GetName().GetString());
        if (!EnsureStageModels(*model)) {
            if (vn_global_parameters::need_stop_calculate()) return false;
            done = false;
            continue;
        }
        if (!CheckResultFileForPostProcess(*model)) {
            done = false;
            continue;
        }
        CVnResultHubBase* hub = model->GetResultHubBase();
        // The command line asks for what the later checks read: the check
        // sections, the combined forces, displacements and reactions, the
        // elastic stresses of single cases and combinations in the
        // construction and operation stages with their principal stresses,
        // the service stresses of the members the design code checks by the
        // cracked section, the stresses and checks of the steel and
        // composite sections, the normal-section, shear and torsion
        // strength, the crack widths, the reinforcement ratios, the uplift
        // of the supports, the connectors and longitudinal shear of
        // composite girders and the deflections.
        if (hub) {
            ResultHubCalcFlag& flag = hub->m_CalcFlag;
            flag.m_nCheckSection = 1;
            flag.m_nForceDispComb = 1;
            flag.m_nElasticStress = 1;
            for (int family = 0; family < 2; ++family) {
                flag.m_nConsElasticStress[family] = 1;
                flag.m_nOperElasticStress[family] = 1;
            }
            flag.m_nCrackStress = 1;
            flag.m_nNeutralShear = 1;
            flag.m_nStressExtra[0] = 1;
            flag.m_nNormalStrength = 1;
            flag.m_nShearStrength = 1;
            flag.m_nTorsionStrength = 1;
            flag.m_nCrackWidth = 1;
            flag.m_nSteelRate = 1;
            flag.m_nSupportUplift = 1;
            flag.m_nConnector = 1;
            flag.m_nDeflection = 1;
            flag.m_nSubstructure = 1;
        }
        // From here on the model is only read: the stirrup queries of the
        // checks read each component's stirrup parts found once.
        const HoopingPartsHold hooping(model->GetComponentTable());
        const int refused = CVnDataFile::GetRefusedBlockCount();
        const int failedWrites = CVnDataFile::GetFailedWriteCount();
        if (!hub || !hub->ReloadResult(true) || !ReportedOnWholeResults(*model, refused) ||
            !StoredWhole(*model, failedWrites) || !WriteReports(*model, utf8))
            done = false;
        if (vn_global_parameters::need_stop_calculate()) return false;
    }
    return done;
}

}  // namespace host
