// The path of the cases that need a whole model: a simply supported
// prestressed girder built by the host's jobs as a user builds one (new,
// add-model, add-section, add-component, import-script, add-stage, solve,
// postprocess), the case's value read back from the result file the solve
// and the post-processor wrote.
//
// The girder: 30 m on supports at its ends, the shipped 1000 x 2000 C50
// end section with three stress points laid out by the section (bottom,
// centroid, top), a fully prestressed member, a node every 3 m; the
// shipped tendon script's SW1 (N1 and N2, 150 mm either side of the middle,
// from 600 mm above the soffit at the ends to 150 mm at mid-span, 7 strands
// each, jacked at both ends to 1395 MPa) tensioned in the stage that
// installs the girder, then an operation stage. Shrinkage and creep are left
// out (the girder carries no loading age).
#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <map>
#include <memory>

#include "host/HostRun.h"
#include "host/SolveJobModels.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/stage/records/CVND_TendonGroup.h"
#include "platform/afx/CodePage.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"
#include "support/models/GirderSampleProject.h"
#include "verification/VerificationCases.h"

namespace verification {

namespace {

using host_test::HostRun;
using host_test::kDone;
using host_test::Utf8;

class GirderCaseReader : public CMechanicsResult {};

// One built and solved girder: its folder, what went wrong (empty when
// solved and post-processed) and its opened result file.
struct GirderCaseModel {
    TempFolder folder;
    std::string failure;
    std::string postprocessErr;  // the post-processor's messages
    GirderCaseReader reader;
};

std::string GirderCaseJobFailure(const char* job, const HostRun& run) {
    std::string text = std::string(job) + " exit " + std::to_string(run.status) + ": " + run.err.substr(0, 300);
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

// The settings of a run whose shear is checked element end by element end:
// the installed ones in a home of the model's own, with the method set.
std::string GirderCaseElementEndHome(const std::filesystem::path& home) {
    std::error_code failed;
    std::filesystem::copy(test_paths::AppDir(), home, std::filesystem::copy_options::recursive, failed);
    if (failed) return "cannot copy the settings";
    const std::filesystem::path ini = home / "config" / "VnResultHub.ini";
    std::string text = ReadBytes(ini);
    const std::string section = Utf8(u8"[文件标记]");
    const std::size_t at = text.find(section);
    if (at == std::string::npos || text.find('\n', at) == std::string::npos) return "no [文件标记] in the settings";
    text.insert(text.find('\n', at) + 1, Utf8(u8"按单元截面位置验算抗剪=1") + "\r\n");
    WriteBytes(ini, text);
    return {};
}

// The model's options: "batches" "split" puts N2 into a batch of its own
// tensioned after N1's, "relaxation" the tendon material's own relaxation
// ratio (0: the code's formula), "stageDays" the days of the tensioning
// stage, "bars" "keep" the script's bars and stirrups (left out otherwise),
// "tendonStart" the mm from the girder's start at which SW1 begins (0),
// "nodeSpacing" the mm between the girder's nodes (3000),
// "shear" "elementEnds" the shear checked at the element ends (at the
// check points otherwise).
std::string GirderCaseBuild(GirderCaseModel& model, const Json::Value& options) {
    const std::filesystem::path& at = model.folder.path();
    host_test::Options settings;
    if (options["shear"].asString() == "elementEnds") {
        const std::string failure = GirderCaseElementEndHome(at / "home");
        if (!failure.empty()) return failure;
        settings.home = (at / "home").string() + "/";
    }
    const auto run = [&](const std::vector<std::string>& arguments) {
        return host_test::RunHost(at, arguments, settings);
    };
    for (const std::vector<std::string>& job : {std::vector<std::string>{"new", "g.vnr"},
                                                 std::vector<std::string>{"add-model", "g.vnr", host_test::kSampleModel}}) {
        const HostRun done = run(job);
        if (done.status != kDone) return GirderCaseJobFailure(job.front().c_str(), done);
    }
    if (!host_test::SolveJobLeaveOutTimeEffects(at / "g.vnr", "主桥")) return "cannot leave shrinkage and creep out";
    Json::Value section;
    if (!Json::Reader().parse(ReadBytes(host_test::kSamples / "girder-end-section.json"), section))
        return "cannot read the end section";
    section["m_vecSubSection"][0]["m_nAutoStressPoint"] = 3;
    WriteBytes(at / "section.json", Json::writeString(Json::StreamWriterBuilder(), section));
    Json::Value girder;
    const double spacing = options.get("nodeSpacing", 3000).asDouble();
    if (!Json::Reader().parse(host_test::SolveJobGirderJson(30000, Utf8(u8"主梁"), 0, spacing), girder))
        return "cannot write the girder";
    girder["m_General"]["m_strCheckType"] = Utf8(u8"全预应力混凝土构件");
    WriteBytes(at / "girder.json", Json::writeString(Json::StreamWriterBuilder(), girder));
    Json::Value script;
    if (!Json::Reader().parse(ReadBytes(host_test::kSamples / "girder-steel.json"), script))
        return "cannot read the tendon script";
    if (options["bars"].asString() != "keep") script.removeMember("steelBars");
    script["tendons"][0]["verticalBends"][0]["points"][0]["offset1"] = options.get("tendonStart", 0).asDouble();
    const bool split = options["batches"].asString() == "split";
    if (split) script["tendons"][0]["verticalBends"][0]["items"][1]["stretchBatch"] = "B2";
    script["tendons"][0]["materials"][0]["relaxation"] = options.get("relaxation", 0.035).asDouble();
    WriteBytes(at / "tendon.json", Json::writeString(Json::StreamWriterBuilder(), script));
    CVND_ConstructStage tensioning = host_test::SolveJobStage({{"1", true}, {"11", false}});
    tensioning.m_General.m_nDurationDay = options.get("stageDays", 0).asInt();
    for (const char* batch : {"B1", "B2"}) {
        if (!split && batch == std::string("B2")) break;
        CVND_TendonGroup& group = tensioning.m_vecTensiledTendon.emplace_back();
        group.m_strTendon = "主梁";
        group.m_strTendonGroup = batch;
    }
    WriteBytes(at / "stage.json", host_test::SolveJobJsonText(tensioning));
    WriteBytes(at / "operation.json", host_test::SolveJobJsonText(CVND_OperStage()));
    const std::string name = host_test::kSampleModel;
    const std::vector<std::vector<std::string>> jobs = {
        {"add-section", "g.vnr", name, "section.json"},
        {"add-component", "g.vnr", name, "girder.json"},
        {"import-script", "g.vnr", name, "tendon.json"},
        {"add-stage", "g.vnr", name, Utf8(u8"张拉"), "stage.json"},
        {"add-stage", "g.vnr", name, "--operation", "operation.json"},
        {"solve", "g.vnr"},
        {"postprocess", "g.vnr"},
    };
    for (const std::vector<std::string>& job : jobs) {
        const HostRun done = run(job);
        if (done.status != kDone) return GirderCaseJobFailure(job.front().c_str(), done);
        if (job.front() == "postprocess") model.postprocessErr = done.err;
    }
    if (!host_test::SolveJobOpenResults(model.reader, at)) return "no result file";
    return {};
}

// The girder of the row's "model" options, built once per distinct options.
GirderCaseModel& GirderCaseModelOf(const Json::Value& options) {
    static std::map<std::string, std::unique_ptr<GirderCaseModel>> models;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    const std::string key = Json::writeString(writer, options);
    auto found = models.find(key);
    if (found != models.end()) return *found->second;
    auto model = std::make_unique<GirderCaseModel>();
    model->failure = GirderCaseBuild(*model, options);
    return *models.emplace(key, std::move(model)).first->second;
}

// A tendon's loss ("loss" 1 to 6) at "at" mm along it, of the stage
// ("stage": a construction stage from 1, 0 the operation stage) in Pa.
Computed GirderCaseLoss(GirderCaseModel& model, const Json::Value& read) {
    CVnDataIndex path;
    path.SetTendonEffectPath(read["stage"].asUInt(), 0, 0);
    const auto* block =
        dynamic_cast<const VnData::StageTendonResult*>(model.reader.GetResultFile()->ReadResult(path, -1));
    if (!block) return {false, 0.0, "no tendon block of the stage"};
    const auto tendon = block->m_mapTendon.find(read["tendon"].asInt());
    if (tendon == block->m_mapTendon.end()) return {false, 0.0, "no such tendon"};
    const auto& record = tendon->second;
    const std::vector<double>* losses[] = {&record.m_loss.m_vecLoss1, &record.m_loss.m_vecLoss2,
                                           &record.m_loss.m_vecLoss3, &record.m_loss.m_vecLoss4,
                                           &record.m_loss.m_vecLoss5, &record.m_loss.m_vecLoss6};
    const int which = read["loss"].asInt();
    if (which < 1 || which > 6) return {false, 0.0, "no such loss"};
    const std::vector<double>& values = *losses[which - 1];
    for (std::size_t k = 0; k < record.m_vecDistance.size() && k < values.size(); ++k) {
        if (std::fabs(record.m_vecDistance[k] - read["at"].asDouble()) < 1.0) return {true, values[k], {}};
    }
    return {false, 0.0, "no tendon point at that distance"};
}

// The tendon's effective stress (Pa) at "at" mm along it, in the stage.
Computed GirderCaseEffective(GirderCaseModel& model, const Json::Value& read) {
    double stress = 0.0;
    if (!model.reader.GetStressEffectEx(read["tendon"].asUInt(), read["stage"].asUInt(), read["at"].asDouble(), stress))
        return {false, 0.0, "no effective stress there"};
    return {true, stress, {}};
}

// The stress point of the element end farthest above ("top"), below
// ("bottom") or nearest to ("centroid") the centroid.
const Vn::VnStressPoint* GirderCasePoint(const CVnStressPointSection& section, const std::string& fibre) {
    const Vn::VnStressPoint* chosen = nullptr;
    for (const Vn::VnStressPoint& point : section.m_vecPoint) {
        if (point.GetPointType() != Vn::POINT_CONCRETE) continue;
        const double rank = fibre == "top" ? point.m_dZ : fibre == "bottom" ? -point.m_dZ : -std::fabs(point.m_dZ);
        const double best = !chosen ? 0.0
                            : fibre == "top" ? chosen->m_dZ
                            : fibre == "bottom" ? -chosen->m_dZ
                                                : -std::fabs(chosen->m_dZ);
        if (!chosen || rank > best) chosen = &point;
    }
    return chosen;
}

// A stress (Pa, compression positive) at the "fibre" point of element
// "element"'s "end" ("left" or "right"): kind "normal" the operation stage's
// combination "combination", its largest ("extreme" "max") or smallest
// normal stress; "principal" its principal stress ("extreme" "compressive"
// or "tensile"); "stageSum" the normal stress of construction stage
// "stage"'s sum of its cases (the stresses at transfer).
Computed GirderCaseNormal(GirderCaseModel& model, const Json::Value& read) {
    CVnResultFile* file = model.reader.GetResultFile();
    CVnDataIndex sectionPath;
    sectionPath.SetStressSectionPath(0);
    const auto* sections = dynamic_cast<const VnData::SubStageStressSection*>(file->ReadResult(sectionPath, -1));
    const unsigned element = read["element"].asUInt();
    const bool left = read["end"].asString() == "left";
    const CVnStressPointSection* section = sections ? sections->Find(element, left) : nullptr;
    if (!section) return {false, 0.0, "no stress-point section there"};
    const Vn::VnStressPoint* point = GirderCasePoint(*section, read["fibre"].asString());
    if (!point) return {false, 0.0, "no concrete point"};
    const std::string combination = codepage::Utf8ToGbk(read["combination"].asString());
    if (read["kind"].asString() == "principal") {
        CVnDataIndex path;
        path.SetElementCombMainStressPath(combination.c_str(), 0);
        const auto* block = dynamic_cast<const VnData::VnStructElasticMainStress*>(file->ReadResult(path, -1));
        const auto found = block ? block->m_mapElement.find(element) : decltype(block->m_mapElement.end()){};
        if (!block || found == block->m_mapElement.end()) return {false, 0.0, "no principal stresses of the element"};
        for (const auto& [sub, points] : left ? found->second.m_mapLeft : found->second.m_mapRight) {
            VnData::CMainStress stress;
            if (!points.Find(point->m_strName, stress)) continue;
            return {true, read["extreme"].asString() == "compressive" ? stress.m_dCompressive : stress.m_dTensile, {}};
        }
        return {false, 0.0, "no principal stresses of the point"};
    }
    CVnDataIndex path;
    if (read["kind"].asString() == "stageSum") {
        Vn::LoadCase sum;
        sum.m_strName = "阶段累计";
        sum.m_eStageType = Vn::STAGE_CONSTRUCTION;
        sum.m_nStageNo = read["stage"].asUInt();
        sum.m_nSubIndex = 0;
        path.SetSingleStress(sum);
        const auto* block = dynamic_cast<const VnData::VnStructElasticSingleStress*>(file->ReadResult(path, -1));
        double impact = 0.0;
        const auto* stress = block ? block->FindPointStress(element, point->m_nID, left, impact) : nullptr;
        if (!stress) return {false, 0.0, "no stage sum at the point"};
        return {true, stress->GetSigmaX(), {}};
    }
    path.SetCombStress(combination.c_str(), 0);
    const auto* block = dynamic_cast<const VnData::VnStructElasticCombStress*>(file->ReadResult(path, -1));
    if (!block) return {false, 0.0, "no stresses of the combination"};
    double unused = 0.0;
    const auto* stress = block->FindPointStress(element, point->m_nID, left, unused);
    double max = 0.0, min = 0.0;
    if (!stress || !stress->GetMaxAndMinSigmaX(max, min)) return {false, 0.0, "no stress of the point"};
    return {true, read["extreme"].asString() == "max" ? max : min, {}};
}

// "shear": the bent tendons' share Vpb (N) of the check point at "x" (mm)
// under the basic combination's largest shear, from its "end" ("left" or
// "right") inclined section.
Computed GirderCaseBentTendons(GirderCaseModel& model, const Json::Value& read) {
    const auto* block = dynamic_cast<const VnData::StageShearStrength*>(
        model.reader.GetResultFile()->ReadResult(CString("\\运营\\0\\斜截面强度\\基本组合"), -1));
    if (!block) return {false, 0.0, "no shear strengths of the basic combination"};
    const auto found = block->m_mapCheckPoint.find(CString(codepage::Utf8ToGbk(Utf8(u8"主梁")).c_str()));
    if (found == block->m_mapCheckPoint.end()) return {false, 0.0, "no check points of the girder"};
    for (const VnData::CheckPointShearStrength& point : found->second.m_vecXOZ[0]) {
        if (std::fabs(point.m_dXi - read["x"].asDouble()) > 1e-6) continue;
        const VnData::CheckSectShearStrength& side = read["end"].asString() == "left" ? point.m_Left : point.m_Right;
        if (!side.m_bValid) return {false, 0.0, "the check point's inclined section was not computed"};
        return {true, std::fabs(side.m_dBentTendon), {}};
    }
    return {false, 0.0, "no check point there"};
}

// "shearEnd": the bent tendons' share Vpb (N) of element "element"'s "end"
// ("left" or "right") under the basic combination's largest shear, checked
// element end by element end.
Computed GirderCaseEndBentTendons(GirderCaseModel& model, const Json::Value& read) {
    const auto* block = dynamic_cast<const VnData::StageShearStrength*>(
        model.reader.GetResultFile()->ReadResult(CString("\\运营\\0\\斜截面强度\\基本组合"), -1));
    if (!block) return {false, 0.0, "no shear strengths of the basic combination"};
    const auto found = block->m_mapXOZ[0].find(read["element"].asUInt());
    if (found == block->m_mapXOZ[0].end()) return {false, 0.0, "no shear strength of the element"};
    const VnData::SectShearStrength& side =
        read["end"].asString() == "left" ? found->second.m_Left : found->second.m_Right;
    if (!side.m_bValid) return {false, 0.0, "the element end's inclined section was not computed"};
    return {true, std::fabs(side.m_dBentTendon), {}};
}

}  // namespace

Computed PrestressedGirder(const Json::Value&, const Json::Value& row) {
    GirderCaseModel& model = GirderCaseModelOf(row["model"]);
    if (!model.failure.empty()) return {false, 0.0, model.failure};
    const Json::Value& read = row["read"];
    const std::string kind = read["kind"].asString();
    if (kind == "loss") return GirderCaseLoss(model, read);
    if (kind == "effective") return GirderCaseEffective(model, read);
    if (kind == "normal" || kind == "principal" || kind == "stageSum") return GirderCaseNormal(model, read);
    if (kind == "shear") return GirderCaseBentTendons(model, read);
    if (kind == "shearEnd") return GirderCaseEndBentTendons(model, read);
    // 1 when the post-processor told the user the message, else 0.
    if (kind == "message") {
        const std::string text = read["text"].asString();
        return {true, model.postprocessErr.find(text) == std::string::npos ? 0.0 : 1.0, {}};
    }
    return {false, 0.0, "unknown kind " + kind};
}

}  // namespace verification
