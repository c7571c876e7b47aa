#include "platform/pierbase/ResultJson.h"

#include <json/json.h>

#include "platform/afx/CodePage.h"
#include "platform/common/JsonFile.h"
#include "platform/win32/AtomicFile.h"

namespace vn_substructure {

namespace {

// The latest stage kind (overload).
constexpr int kLastStageType = 5;

// A text that is absent or not a string reads as empty.
CString Text(const Json::Value& value) {
    return value.isString() ? CString(codepage::Utf8ToGbk(value.asString())) : CString();
}
Json::Value Utf8(const CString& text) { return Json::Value(codepage::GbkToUtf8(text.str())); }

bool IsCount(const Json::Value& value) { return value.isInt() && value.asInt() >= 0; }

bool ReadForce(const Json::Value& value, ForceRecord& out, CString& fault) {
    const bool element = value.isObject() && value.isMember("element");
    const bool support = value.isObject() && value.isMember("support");
    if (element == support || !IsCount(value[element ? "element" : "support"])) {
        fault = "力记录须给出一个单元号(element)或一个支座号(support)";
        return false;
    }
    out.m_bSupport = support;
    (support ? out.m_nSupportID : out.m_nElementID) = value[support ? "support" : "element"].asInt();
    if (!value.isMember("values")) return true;
    const Json::Value& values = value["values"];
    if (!values.isArray() || values.size() != out.m_dForce.size()) {
        fault = "力记录的values须为6个数";
        return false;
    }
    for (Json::ArrayIndex i = 0; i < values.size(); ++i) {
        if (!values[i].isNumeric()) {
            fault = "力记录的values须为6个数";
            return false;
        }
        out.m_dForce[i] = values[i].asDouble();
    }
    return true;
}

bool ReadUserLoad(const Json::Value& value, UserLoad& out, CString& fault) {
    if (!value.isObject() || !value["forces"].isArray() || !value.get("type", 0).isInt()) {
        fault = "荷载须为对象, 其forces为数组, type为整数";
        return false;
    }
    out.m_nLoadType = value.get("type", 0).asInt();
    out.m_strLoadType = Text(value.get("type_text", ""));
    out.m_strName = Text(value.get("name", ""));
    out.m_strText = Text(value.get("text", ""));
    for (const Json::Value& force : value["forces"]) {
        if (!ReadForce(force, out.m_vecForce.emplace_back(), fault)) return false;
    }
    return true;
}

bool ReadGroup(const Json::Value& value, vn_substructure::Load& out, CString& fault) {
    if (!value.isObject() || !value["stage_type"].isInt() || !IsCount(value.get("stage", 0)) ||
        !value["loads"].isArray()) {
        fault = "荷载组须给出阶段类型(stage_type)、阶段号(stage)和荷载(loads)";
        return false;
    }
    out.m_nStageType = value["stage_type"].asInt();
    if (out.m_nStageType < 1 || out.m_nStageType > kLastStageType) {
        fault.Format("阶段类型%d不是1到%d", out.m_nStageType, kLastStageType);
        return false;
    }
    out.m_nStageID = value.get("stage", 0).asInt();
    out.m_strSubName = Text(value.get("sub_name", ""));
    for (const Json::Value& load : value["loads"]) {
        if (!ReadUserLoad(load, out.m_vecUserLoad.emplace_back(), fault)) return false;
    }
    return true;
}

bool ReadGroups(const Json::Value& value, std::vector<vn_substructure::Load>& out, CString& fault) {
    if (value.isNull()) return true;
    if (!value.isArray()) {
        fault = "vehicle_loads和stage_loads须为数组";
        return false;
    }
    for (const Json::Value& group : value) {
        if (!ReadGroup(group, out.emplace_back(), fault)) return false;
    }
    return true;
}

bool ReadComponentLoads(const Json::Value& value, Component& out, CString& fault) {
    if (!ReadGroups(value["vehicle_loads"], out.m_vecVehicleLoad, fault) ||
        !ReadGroups(value["stage_loads"], out.m_vecStageLoad, fault)) {
        fault = "构件[" + out.m_strName + "]: " + fault;
        return false;
    }
    return true;
}

Json::Value ForceJson(const ForceRecord& force) {
    Json::Value value;
    value[force.m_bSupport ? "support" : "element"] = force.m_bSupport ? force.m_nSupportID : force.m_nElementID;
    Json::Value& values = value["values"] = Json::Value(Json::arrayValue);
    for (double component : force.m_dForce) values.append(component);
    return value;
}

Json::Value GroupsJson(const std::vector<vn_substructure::Load>& groups) {
    Json::Value out(Json::arrayValue);
    for (const vn_substructure::Load& group : groups) {
        Json::Value& value = out.append(Json::Value(Json::objectValue));
        value["stage_type"] = group.m_nStageType;
        value["stage"] = group.m_nStageID;
        value["sub_name"] = Utf8(group.m_strSubName);
        Json::Value& loads = value["loads"] = Json::Value(Json::arrayValue);
        for (const UserLoad& load : group.m_vecUserLoad) {
            Json::Value& entry = loads.append(Json::Value(Json::objectValue));
            entry["type"] = load.m_nLoadType;
            entry["type_text"] = Utf8(load.m_strLoadType);
            entry["name"] = Utf8(load.m_strName);
            entry["text"] = Utf8(load.m_strText);
            Json::Value& forces = entry["forces"] = Json::Value(Json::arrayValue);
            for (const ForceRecord& force : load.m_vecForce) forces.append(ForceJson(force));
        }
    }
    return out;
}

}  // namespace

bool ReadSubstructureFile(const CString& file, std::vector<Component>& out, CString& fault) {
    Json::Value root;
    if (!file_tools::read_json_object_file(file, root, fault)) return false;
    if (!root["components"].isArray()) {
        fault = "缺少构件列表(components)";
        return false;
    }
    std::vector<Component> components;
    for (const Json::Value& value : root["components"]) {
        Component& component = components.emplace_back();
        component.m_strName = value.isObject() ? Text(value.get("name", "")).Trim() : CString();
        if (component.m_strName.IsEmpty()) {
            fault.Format("第%d个构件没有名称", static_cast<int>(components.size()));
            return false;
        }
        if (!ReadComponentLoads(value, component, fault)) return false;
    }
    out = std::move(components);
    return true;
}

bool WriteStoredResult(const CString& file, const Component& component, int stageType, int stageID,
                       const CString& subName) {
    Json::Value root;
    root["component"] = Utf8(component.m_strName);
    root["stage_type"] = stageType;
    root["stage"] = stageID;
    root["sub_name"] = Utf8(subName);
    root["checked"] = false;
    root["vehicle_loads"] = GroupsJson(component.m_vecVehicleLoad);
    root["stage_loads"] = GroupsJson(component.m_vecStageLoad);
    return win32::WriteFileAtomically(codepage::ToFsPath(file), Json::writeString(Json::StreamWriterBuilder(), root));
}

bool ReadStoredResult(const CString& file, const CString& name, int stageType, int stageID, const CString& subName,
                      Component& out, CString& fault) {
    Json::Value root;
    if (!file_tools::read_json_object_file(file, root, fault)) return false;
    const auto is = [&](const char* key, int value) { return root[key].isInt() && root[key].asInt() == value; };
    if (Text(root["component"]) != name || !is("stage_type", stageType) || !is("stage", stageID) ||
        Text(root["sub_name"]) != subName) {
        fault.Format("文件中不是构件[%s]第%d类阶段(%d)的结果", name.GetString(), stageType, stageID);
        return false;
    }
    Component component;
    component.m_strName = name;
    component.m_bChecked = root["checked"].isBool() && root["checked"].asBool();
    if (!ReadComponentLoads(root, component, fault)) return false;
    out = std::move(component);
    return true;
}

}  // namespace vn_substructure
