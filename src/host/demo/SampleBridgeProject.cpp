#include "host/demo/SampleBridgeProject.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <json/json.h>

#include "host/project/AddComponentJob.h"
#include "host/project/AddModelJob.h"
#include "host/project/AddSectionJob.h"
#include "host/project/ProjectJobs.h"
#include "host/rebar/ScriptJobs.h"
#include "host/stages/StageJobs.h"
#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

CString SampleText(const Json::Value& value) { return value.isString() ? JsonText(value) : CString(); }

bool SampleMissing(const CString& sample, const char* key) {
    vn_print_info(hostlink::kMessageError, "样例桥梁文件\"%s\"缺少\"%s\"", sample.GetString(), key);
    return false;
}

// Writes the part under its own name and runs the job on it.
bool RunOnPart(const CString& file, const Json::Value& part, bool (*job)(const std::vector<CString>&),
               std::vector<CString> arguments) {
    if (!WriteJobJsonFile(file, part)) return false;
    arguments.push_back(file);
    return job(arguments);
}

}  // namespace

bool WriteJobJsonFile(const CString& path, const Json::Value& value) {
    std::ofstream out(codepage::ToFsPath(path), std::ios::binary | std::ios::trunc);
    out << Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
    out.close();
    if (!out) vn_print_info(hostlink::kMessageError, "文件\"%s\"写入失败", path.GetString());
    return static_cast<bool>(out);
}

bool BuildSampleBridgeProject(const CString& sample, const CString& folder, CString& project) {
    Json::Value root;
    CString reason;
    if (ReadJsonFile(sample, root, reason) != JsonFileRead::kRead || !root.isObject()) {
        vn_print_info(hostlink::kMessageError, "无法读取样例桥梁文件\"%s\": %s", sample.GetString(),
                      reason.IsEmpty() ? "不是JSON对象" : reason.GetString());
        return false;
    }
    const CString model = SampleText(root["model"]);
    const CString code = SampleText(root["code"]);
    if (model.IsEmpty()) return SampleMissing(sample, "model");
    if (code.IsEmpty()) return SampleMissing(sample, "code");
    for (const char* key : {"sections", "components", "stages"})
        if (!root[key].isArray() || root[key].empty()) return SampleMissing(sample, key);
    if (!root["operation"].isObject()) return SampleMissing(sample, "operation");
    project = folder + "/" + model + ".vnr";
    const CString prefix = folder + "/" + model + "-";
    if (!RunNewJob({project}) || !RunAddModelJob({project, model, code})) return false;
    int number = 0;
    for (const Json::Value& section : root["sections"]) {
        CString file;
        file.Format("%s截面%d.json", prefix.GetString(), ++number);
        if (!RunOnPart(file, section, RunAddSectionJob, {project, model})) return false;
    }
    number = 0;
    for (const Json::Value& component : root["components"]) {
        CString file;
        file.Format("%s构件%d.json", prefix.GetString(), ++number);
        if (!RunOnPart(file, component, RunAddComponentJob, {project, model})) return false;
    }
    if (root.isMember("script") && !RunOnPart(prefix + "钢筋钢束.json", root["script"], RunImportScriptJob, {project, model}))
        return false;
    number = 0;
    for (const Json::Value& stage : root["stages"]) {
        const CString name = SampleText(stage["name"]);
        if (name.IsEmpty() || !stage["stage"].isObject()) return SampleMissing(sample, "stages: name, stage");
        CString file;
        file.Format("%s施工阶段%d.json", prefix.GetString(), ++number);
        if (!RunOnPart(file, stage["stage"], RunAddStageJob, {project, model, name})) return false;
    }
    return RunOnPart(prefix + "运营阶段.json", root["operation"], RunAddStageJob, {project, model, "--operation"});
}

}  // namespace host
