// The path of the staged cases: girders built by the host's jobs as a user
// builds them (new, add-model, add-section, add-component, add-stage,
// solve), each in stages that take a bearing, a strut or a restraint away,
// the case's value read back from the result file the solve wrote.
//
// Every girder is the shipped 1000 × 2000 C50 end section (γ 26 kN/m³, so
// w = 52 kN/m) along X with a node every 7.5 m; shrinkage and creep are
// left out. The models ("model" "kind" of a row):
// - "bearing": 2 × 30 m continuous on nodes 1, 5 and 9, then the middle
//   bearing taken away;
// - "strut": 60 m on its end bearings, propped at mid-span by "临时支撑", a
//   10 m column of the same section standing on its own bearing and tied
//   to girder node 5 in all six directions by restraint "撑顶", then the
//   strut, its bearing and the tie taken away;
// - "restraint": "左跨" (nodes 1-5) and "右跨" (6-10) of 30 m on their own
//   bearings, 右跨's first node turning with 左跨's last through restraint
//   "R1", then the restraint taken away;
// - "cantilever": two T-cantilevers "左T" (0 to 60 m, nodes 1-9) and "右T"
//   (60 to 120 m, nodes 10-18), each clamped on its pier at its node 5,
//   then closed at mid-span by restraint "合龙" (all six directions, no
//   weight of its own), their clamps turned into bearings and the end
//   bearings added;
// - "prestressed": 30 m with a node every 3 m on bearings at its ends and
//   at mid-span (node 6), the shipped tendon script's SW1 tensioned in the
//   first stage, then the middle bearing taken away;
// - "clamp": "T构", arms of 22.5 m (nodes 1-4) and 30 m (nodes 4-8) either
//   side of its pier at node 4, clamped there, then the clamp turned into a
//   bearing and a bearing added at its shorter arm's end.
#include <json/reader.h>
#include <json/writer.h>

#include <map>
#include <memory>

#include "host/HostRun.h"
#include "host/SolveJobModels.h"
#include "modelkeeper/fem/design/CVND_Restrain.h"
#include "modelkeeper/stage/records/CVND_TendonGroup.h"
#include "platform/afx/CodePage.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"
#include "support/TempFolder.h"
#include "support/models/GirderSampleProject.h"
#include "verification/VerificationCases.h"

namespace verification {

namespace {

using host_test::HostRun;
using host_test::kDone;
using host_test::SolveJobStage;
using host_test::SolveJobSupport;
using host_test::Utf8;

class StagedCaseReader : public CMechanicsResult {};

struct StagedCaseModel {
    TempFolder folder;
    std::string failure;
    StagedCaseReader reader;
};

std::string StagedCaseJobFailure(const std::string& job, const HostRun& run) {
    std::string text = job + " exit " + std::to_string(run.status) + ": " + run.err.substr(0, 300);
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

// A component along the line from (x0, 0, z0) to (x1, 0, z1) mm, nodes every
// spacing mm.
std::string StagedCaseComponent(const std::string& name, const char8_t* line, double x0, double z0, double x1, double z1,
                                double spacing) {
    Json::Value component;
    const double length = std::hypot(x1 - x0, z1 - z0);
    Json::Reader().parse(host_test::SolveJobGirderJson(length, name, 0, spacing), component);
    component["m_CtrlLine.m_strName"] = Utf8(line);
    Json::Value& points = component["m_CtrlLine.m_Curve"]["m_vecPoint"];
    const double ends[2][2] = {{x0, z0}, {x1, z1}};
    for (Json::ArrayIndex end = 0; end < 2; ++end) {
        points[end]["m_point"]["x"] = ends[end][0];
        points[end]["m_point"]["z"] = ends[end][1];
    }
    return Json::writeString(Json::StreamWriterBuilder(), component);
}

CVND_Restrain StagedCaseRestraint(const char* name, const char* master, const char* masterNode, const char* slave,
                                  const char* slaveNode, bool allSix) {
    CVND_Restrain restraint;
    restraint.m_name = name;
    restraint.m_nMasterNode.SetExpression(master, "", masterNode, 0, 0);
    restraint.m_nSlaveNode.SetExpression(slave, "", slaveNode, 0, 0);
    restraint.m_bMy = 1;
    if (allSix) restraint.m_bFx = restraint.m_bFy = restraint.m_bFz = restraint.m_bMx = restraint.m_bMz = 1;
    return restraint;
}

// The components and the two stages of the model kind.
bool StagedCaseParts(const std::string& kind, std::vector<std::string>& components, CVND_ConstructStage& first,
                     CVND_ConstructStage& second) {
    if (kind == "bearing") {
        components = {StagedCaseComponent(Utf8(u8"主梁"), u8"路线1", 0, 0, 60000, 0, 7500)};
        first = SolveJobStage({{"1", true}, {"5", false}, {"9", false}});
        second = SolveJobStage({{"1", true}, {"9", false}}, "");
        return true;
    }
    if (kind == "strut") {
        components = {StagedCaseComponent(Utf8(u8"主梁"), u8"路线1", 0, 0, 60000, 0, 7500),
                      StagedCaseComponent(Utf8(u8"临时支撑"), u8"路线2", 30000, -10000, 30000, 0, 10000)};
        first = SolveJobStage({{"1", true}, {"9", false}, {"1", true, "临时支撑"}});
        first.m_vecInstalledComp.emplace_back().SetExpression("临时支撑", "", "", 1);
        first.m_vecRestrainConstrian.push_back(StagedCaseRestraint("撑顶", "主梁", "5", "临时支撑", "2", true));
        second = SolveJobStage({{"1", true}, {"9", false}}, "");
        second.m_vecUnInstalledComp.emplace_back().SetExpression("临时支撑", "", "", 1);
        return true;
    }
    if (kind == "restraint") {
        components = {StagedCaseComponent(Utf8(u8"左跨"), u8"路线1", 0, 0, 30000, 0, 7500),
                      StagedCaseComponent(Utf8(u8"右跨"), u8"路线2", 30000, 0, 60000, 0, 7500)};
        const std::vector<SolveJobSupport> bearings = {
            {"1", true, "左跨"}, {"5", false, "左跨"}, {"1", false, "右跨"}, {"5", true, "右跨"}};
        first = SolveJobStage(bearings, "左跨");
        first.m_vecInstalledComp.emplace_back().SetExpression("右跨", "", "", 1);
        first.m_vecRestrainConstrian.push_back(StagedCaseRestraint("R1", "左跨", "5", "右跨", "1", false));
        second = SolveJobStage(bearings, "");
        return true;
    }
    if (kind == "cantilever") {
        components = {StagedCaseComponent(Utf8(u8"左T"), u8"路线1", 0, 0, 60000, 0, 7500),
                      StagedCaseComponent(Utf8(u8"右T"), u8"路线2", 60000, 0, 120000, 0, 7500)};
        first = SolveJobStage({{"5", true, "左T"}, {"5", true, "右T"}}, "左T");
        first.m_vecInstalledComp.emplace_back().SetExpression("右T", "", "", 1);
        // The temporary clamps hold the piers' rotations too.
        for (CVND_Support& clamp : first.m_vecSupportConstrian) clamp.m_bMy = clamp.m_bMz = 1;
        second = SolveJobStage({{"1", false, "左T"}, {"5", true, "左T"}, {"5", false, "右T"}, {"9", false, "右T"}}, "");
        second.m_vecRestrainConstrian.push_back(StagedCaseRestraint("合龙", "左T", "9", "右T", "1", true));
        return true;
    }
    if (kind == "prestressed") {
        components = {StagedCaseComponent(Utf8(u8"主梁"), u8"路线1", 0, 0, 30000, 0, 3000)};
        first = SolveJobStage({{"1", true}, {"6", false}, {"11", false}});
        CVND_TendonGroup& group = first.m_vecTensiledTendon.emplace_back();
        group.m_strTendon = "主梁";
        group.m_strTendonGroup = "B1";
        second = SolveJobStage({{"1", true}, {"11", false}}, "");
        return true;
    }
    if (kind == "clamp") {
        components = {StagedCaseComponent(Utf8(u8"T构"), u8"路线1", 0, 0, 52500, 0, 7500)};
        first = SolveJobStage({{"4", true, "T构"}}, "T构");
        first.m_vecSupportConstrian.front().m_bMy = first.m_vecSupportConstrian.front().m_bMz = 1;
        second = SolveJobStage({{"1", false, "T构"}, {"4", true, "T构"}}, "");
        return true;
    }
    return false;
}

std::string StagedCaseBuild(StagedCaseModel& model, const std::string& kind) {
    std::vector<std::string> components;
    CVND_ConstructStage first, second;
    if (!StagedCaseParts(kind, components, first, second)) return "unknown model " + kind;
    const std::filesystem::path& at = model.folder.path();
    const auto run = [&](const std::vector<std::string>& arguments) { return host_test::RunHost(at, arguments); };
    const std::string name = host_test::kSampleModel;
    std::vector<std::vector<std::string>> jobs = {{"new", "g.vnr"}, {"add-model", "g.vnr", name}};
    for (const std::vector<std::string>& job : jobs) {
        const HostRun done = run(job);
        if (done.status != kDone) return StagedCaseJobFailure(job.front(), done);
    }
    if (!host_test::SolveJobLeaveOutTimeEffects(at / "g.vnr", "主桥")) return "cannot leave shrinkage and creep out";
    jobs = {{"add-section", "g.vnr", name, (host_test::kSamples / "girder-end-section.json").string()}};
    for (size_t i = 0; i < components.size(); ++i) {
        const std::string file = "component" + std::to_string(i) + ".json";
        WriteBytes(at / file, components[i]);
        jobs.push_back({"add-component", "g.vnr", name, file});
    }
    if (kind == "prestressed") {
        // The shipped tendon script's SW1, without its bars.
        Json::Value script;
        if (!Json::Reader().parse(ReadBytes(host_test::kSamples / "girder-steel.json"), script))
            return "cannot read the tendon script";
        script.removeMember("steelBars");
        WriteBytes(at / "tendon.json", Json::writeString(Json::StreamWriterBuilder(), script));
        jobs.push_back({"import-script", "g.vnr", name, "tendon.json"});
    }
    WriteBytes(at / "first.json", host_test::SolveJobJsonText(first));
    WriteBytes(at / "second.json", host_test::SolveJobJsonText(second));
    jobs.push_back({"add-stage", "g.vnr", name, Utf8(u8"一"), "first.json"});
    jobs.push_back({"add-stage", "g.vnr", name, Utf8(u8"二"), "second.json"});
    jobs.push_back({"solve", "g.vnr"});
    for (const std::vector<std::string>& job : jobs) {
        const HostRun done = run(job);
        if (done.status != kDone) return StagedCaseJobFailure(job.front(), done);
    }
    if (!host_test::SolveJobOpenResults(model.reader, at)) return "no result file";
    return {};
}

StagedCaseModel& StagedCaseModelOf(const std::string& kind) {
    static std::map<std::string, std::unique_ptr<StagedCaseModel>> models;
    auto found = models.find(kind);
    if (found != models.end()) return *found->second;
    auto model = std::make_unique<StagedCaseModel>();
    model->failure = StagedCaseBuild(*model, kind);
    return *models.emplace(kind, std::move(model)).first->second;
}

}  // namespace

// A row's "read": of construction stage "stage", the total of case "case"
// ("结构重力" or "阶段累计"): "kind" "moment" My (N·m) at element
// "element"'s "end", "axial" its N (N), or "reaction" the vertical reaction
// Fz (N) at node "node".
Computed StagedGirder(const Json::Value&, const Json::Value& row) {
    StagedCaseModel& model = StagedCaseModelOf(row["model"]["kind"].asString());
    if (!model.failure.empty()) return {false, 0.0, model.failure};
    const Json::Value& read = row["read"];
    const std::string caseName = codepage::Utf8ToGbk(read["case"].asString());
    Vn::VN_LOAD_PROP property = Vn::LOAD_OTHER;
    if (caseName == "结构重力") property = Vn::LOAD_STRUCTURE_WEIGHT;
    if (caseName == "预应力总效应_施工阶段") property = Vn::LOAD_PRESTRESS_TOTAL;
    if (caseName == "预应力主效应_施工阶段") property = Vn::LOAD_PRESTRESS_PRIMARY;
    if (caseName == "预应力次效应_施工阶段") property = Vn::LOAD_PRESTRESS_SECONDARY;
    const Vn::LoadCase loadCase = host_test::SolveJobCase(caseName.c_str(), property, read["stage"].asUInt(), 0);
    const std::string kind = read["kind"].asString();
    if (kind == "reaction") {
        VnData::Force force;
        if (!model.reader.GetSupportForce(read["node"].asInt(), loadCase, force)) return {false, 0.0, "no reaction there"};
        return {true, force[2], {}};
    }
    if (kind == "moment" || kind == "axial") {
        VnData::ForcePair pair;
        if (!model.reader.GetElementForce(read["element"].asUInt(), loadCase, pair))
            return {false, 0.0, "no forces of the element"};
        const auto& end = read["end"].asString() == "left" ? pair.first : pair.second;
        return {true, end[kind == "moment" ? 4 : 0], {}};
    }
    return {false, 0.0, "unknown kind " + kind};
}

}  // namespace verification
